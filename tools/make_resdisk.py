#!/usr/bin/python3
"""Makes the resource disk: a 2,621,440-byte FAT12 image of the program's pictures and UI font.

Sector 0 is a master boot record with one FAT12 partition (type 0x01) from
sector 1, 5119 sectors long. The volume: OEM name "MSDOS5.0", 512-byte sectors,
2 sectors per cluster, 1 reserved sector, 2 FATs of 8 sectors, 512 root
entries, media byte 0xF8, no label. Each picture given goes to RES/ with its
folder path below the picture folder in upper case (res/common/x.png ->
RES/COMMON/x.png), the font to FONT/. With --source the image is also written as a C++ source
that defines kelvora_resdisk and kelvora_resdisk_size.

Outputs are left untouched when their content would not change; file times
on the disk come from SOURCE_DATE_EPOCH (a fixed date without it), so builds repeat.
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile

from build_files import write_if_changed

SECTOR = 512
DISK_SECTORS = 5120
PART_START = 1
PART_SECTORS = DISK_SECTORS - PART_START
PART_TYPE_FAT12 = 0x01
OEM_NAME = b"MSDOS5.0"
DEFAULT_EPOCH = "1704067200"  # 2024-01-01

# Fields of the boot sector that the volume must have: (offset, format, value).
EXPECTED_LAYOUT = [
    (11, "<H", SECTOR),
    (13, "<B", 2),
    (14, "<H", 1),
    (16, "<B", 2),
    (17, "<H", 512),
    (19, "<H", PART_SECTORS),
    (21, "<B", 0xF8),
    (22, "<H", 8),
    (28, "<I", PART_START),
]


def fail(message):
    print("make_resdisk: " + message, file=sys.stderr)
    sys.exit(1)


def tool(name):
    path = shutil.which(name, path=os.environ.get("PATH", "") + os.pathsep + "/usr/sbin:/sbin")
    if path is None:
        fail(name + " not found (Debian packages dosfstools and mtools)")
    return path


def run(args, env=None):
    result = subprocess.run(args, env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True)
    if result.returncode != 0:
        fail(" ".join(args) + " failed:\n" + result.stdout + result.stderr)


def pictures(res_dir, paths):
    """(disk directory, host file) of each picture, in a fixed order."""
    found = []
    for path in sorted(paths):
        rel = os.path.relpath(os.path.dirname(os.path.abspath(path)), os.path.abspath(res_dir))
        if rel.startswith(".."):
            fail(path + " is not below " + res_dir)
        disk_dir = "RES" if rel == "." else "RES/" + rel.replace(os.sep, "/").upper()
        found.append((disk_dir, path))
    return found


def chs(lba, heads, per_track):
    """The 3-byte cylinder/head/sector form of a sector number."""
    cylinder = min(lba // (heads * per_track), 1023)
    head = lba // per_track % heads
    sector = lba % per_track + 1
    return bytes([head, sector | (cylinder >> 2 & 0xC0), cylinder & 0xFF])


def master_boot_record(boot_sector):
    per_track, heads = struct.unpack_from("<HH", boot_sector, 24)
    entry = (bytes([0x00]) + chs(PART_START, heads, per_track) + bytes([PART_TYPE_FAT12])
             + chs(PART_START + PART_SECTORS - 1, heads, per_track) + struct.pack("<II", PART_START, PART_SECTORS))
    mbr = bytearray(SECTOR)
    mbr[446:462] = entry
    mbr[510:512] = b"\x55\xaa"
    return bytes(mbr)


def format_volume(path):
    with open(path, "wb") as f:
        f.truncate(PART_SECTORS * SECTOR)
    run([tool("mkfs.fat"), "-F", "12", "-s", "2", "-R", "1", "-f", "2", "-r", "512", "-h", str(PART_START),
         "-M", "0xF8", "-a", "--invariant", path])
    with open(path, "r+b") as f:
        boot = bytearray(f.read(SECTOR))
        boot[3:11] = OEM_NAME
        for offset, fmt, value in EXPECTED_LAYOUT:
            if struct.unpack_from(fmt, boot, offset)[0] != value:
                fail("mkfs.fat made an unexpected layout (byte %d of the boot sector)" % offset)
        f.seek(0)
        f.write(boot)
        return bytes(boot)


def fill(image, files):
    """Copies (disk directory, host file) pairs onto the partition of the image."""
    env = dict(os.environ, MTOOLS_SKIP_CHECK="1", MTOOLSRC=os.devnull)
    env.setdefault("SOURCE_DATE_EPOCH", DEFAULT_EPOCH)
    env.pop("MTOOLS_NO_VFAT", None)
    target = "%s@@%d" % (image, PART_START * SECTOR)
    made = set()
    for disk_dir, _ in files:
        parts = disk_dir.split("/")
        for depth in range(1, len(parts) + 1):
            d = "/".join(parts[:depth])
            if d not in made:
                run([tool("mmd"), "-i", target, "::/" + d], env)
                made.add(d)
    for disk_dir in sorted({d for d, _ in files}):
        sources = [host for d, host in files if d == disk_dir]
        run([tool("mcopy"), "-i", target] + sources + ["::/" + disk_dir + "/"], env)


def cpp_source(data):
    lines = ['"' + "".join("\\x%02x" % b for b in data[i:i + 64]) + '"' for i in range(0, len(data), 64)]
    return ("// Made by tools/make_resdisk.py: the resource disk image.\n"
            '#include "res/resdisk.h"\n\n'
            "// One more byte than the image for the literal's terminator.\n"
            "alignas(16) const unsigned char kelvora_resdisk[%d] =\n" % (len(data) + 1)
            + "\n".join(lines) + ";\n"
            "const size_t kelvora_resdisk_size = %d;\n" % len(data)).encode()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--res", required=True, help="folder of the pictures")
    parser.add_argument("--font", required=True, help="the UI font")
    parser.add_argument("--image", required=True, help="the disk image to write")
    parser.add_argument("--source", help="the C++ source to write")
    parser.add_argument("pictures", nargs="*", help="the pictures, below the picture folder")
    args = parser.parse_args()

    files = pictures(args.res, args.pictures) + [("FONT", args.font)]
    with tempfile.TemporaryDirectory(dir=os.path.dirname(os.path.abspath(args.image))) as work:
        volume = os.path.join(work, "volume.img")
        image = os.path.join(work, "disk.img")
        boot = format_volume(volume)
        with open(image, "wb") as out, open(volume, "rb") as part:
            out.write(master_boot_record(boot))
            out.write(part.read())
        fill(image, files)
        with open(image, "rb") as f:
            data = f.read()
    if len(data) != DISK_SECTORS * SECTOR:
        fail("the image has %d bytes" % len(data))
    write_if_changed(args.image, data)
    if args.source:
        write_if_changed(args.source, cpp_source(data))


if __name__ == "__main__":
    main()
