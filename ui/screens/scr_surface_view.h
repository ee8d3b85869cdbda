#pragma once
#include "core/surface.h"

// What the screen tree shows, as the surface's lamps need it.
SurfaceShown scr_surface_view();
