#pragma once

// Outcome of every volume, directory and file operation.
enum class FatResult {
    ok,
    disk_error,      // the disk refused a read
    not_ready,       // the drive could not be initialised
    no_file,         // the last element of the path is missing (or is not what was asked for)
    no_path,         // a directory on the way is missing
    invalid_name,    // a forbidden character or an over-long element
    invalid_drive,   // a drive prefix that is not the volume's
    no_filesystem,   // no usable FAT12/FAT16 volume on the disk
    invalid_object,  // a closed or never opened file or directory, or a volume mounted again since
    corrupt,         // a cluster chain that loops, ends early or leaves the volume
};
