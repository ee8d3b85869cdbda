/*
 * Keeps one RAM disk and the FAT volume mounted on it for the whole process. A read asks for the
 * volume afresh, so it sees the image mounted last.
 */
#include "res_disk.h"

#include <vector>

#include "fat/fat_file.h"
#include "res/resdisk.h"

namespace {

struct ResDisk {
    std::vector<unsigned char> bytes;  // the RAM disk's memory: written only in memory
    RamDisk disk;
    FatVolume volume;
};

ResDisk& res_disk() {
    static ResDisk d;
    return d;
}

}  // namespace

bool res_disk_mount() { return res_disk_mount_image(kelvora_resdisk, kelvora_resdisk_size); }

bool res_disk_mount_image(const unsigned char* image, size_t size) {
    ResDisk& d = res_disk();
    d.bytes.assign(image, image + size);
    // Points into bytes, so it is set again after assign, which may have moved the memory.
    d.disk = RamDisk{d.bytes.data(), d.bytes.size()};
    return fat_mount(d.volume, d.disk, "0:") == FatResult::ok;
}

FatVolume* res_disk_volume() {
    ResDisk& d = res_disk();
    return d.volume.mounted ? &d.volume : nullptr;
}

QByteArray res_disk_read(const char* path) {
    FatVolume* volume = res_disk_volume();
    FatFile file;
    if (volume == nullptr || fat_open(file, *volume, path) != FatResult::ok) return {};
    const uint32_t size = fat_size(file);
    // Left unfilled because fat_read writes over it; the test of done against size keeps an
    // unfilled tail from reaching the caller.
    QByteArray data(qsizetype(size), Qt::Uninitialized);
    uint32_t done = 0;
    FatResult result = fat_read(file, data.data(), size, &done);
    fat_close(file);
    return result == FatResult::ok && done == size ? data : QByteArray();
}
