#pragma once

// The program: the start-up in its fixed order, then the Qt event loop until
// the window closes. Returns the process exit status: 0 normally (also after
// -mkdef and a chooser closed without OK), -1 when no window can be made,
// 1 for an unknown option.
int app_main(int argc, char** argv);
