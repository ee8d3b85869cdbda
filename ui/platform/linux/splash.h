#pragma once
#include <QImage>

// The start-up picture, 480 × 160, carried in the program: the resource disk
// is not mounted yet when it shows.
QImage splash_picture();

// Shows the picture in a frameless window with rounded corners, fades it in
// for one second, holds it for two and returns when it has closed itself.
void splash_run();
