#pragma once

// The message for a device of another product: a full-screen backdrop on the
// system layer holding the translated connection text. It stays until the
// program ends and takes every touch; later calls change nothing. Does nothing
// while the window has no system layer. UI thread only.
void refused_device_show();
