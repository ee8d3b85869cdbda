#pragma once

// Routes the core's announcements and the surface's screen actions to the
// screen tree: store changes, names and the encoder go to the root's current
// page (and from there down the visible branch only).
void scr_routing_install();
