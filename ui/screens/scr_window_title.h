#pragma once
#include <string>

// The main window's title: the product, and while offline with local changes
// the mixer never saw, how many there are.
std::string scr_window_title();
