#pragma once

// The resource disk as the program uses it: mounted as drive "0:", the UI font
// registered, and the widgets' pictures read from it. Call once after the
// QApplication exists. A disk that cannot be mounted leaves pictures empty and
// fonts at the default; that is not fatal.
bool host_resources_init();
