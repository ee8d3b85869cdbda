/*
 * Maps a mode number to a name by its place in the table, so the order of the entries matters: 2
 * gives "u-disk", and a number outside 0 to 10 gives "unknown", as 5 does.
 */
#include "media.h"

const char* media_mode_name(int mode) {
    static const char* const names[] = {"none",
                                        "sd card",
                                        "u-disk",
                                        "fm",
                                        "linein",
                                        "unknown",
                                        "bluetooth",
                                        "linein to u-disk",
                                        "linein to sd card",
                                        "usb audio",
                                        "spdif"};
    return mode >= 0 && mode < int(sizeof names / sizeof names[0]) ? names[mode] : "unknown";
}
