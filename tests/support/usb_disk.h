#pragma once
#include <string>

// A USB disk for the simulator, generated under a given folder (the build
// folder): folders × files_per_folder audio files, files sparse so that each
// plays seconds long; every fifth folder and file has a Chinese name and the
// first file of each folder a name of about 200 bytes. Returns the disk's
// folder, replaced if it was there, or "" when it could not be written.
struct UsbDiskShape {
    int folders = 10;
    int files_per_folder = 10;
    int seconds = 50;
};
std::string usb_disk_make(const std::string& parent, const std::string& name, const UsbDiskShape& shape);
