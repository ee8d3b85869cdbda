#pragma once
#include <cstdint>

#include "fat/fat_volume.h"

// The cluster after `cluster` in its chain, from the first FAT: ok with a data
// cluster of the volume in next, or ok with next = 0 at the end of the chain.
// A free, reserved, bad or out-of-range entry is corrupt.
FatResult fat_next_cluster(FatVolume& volume, uint32_t cluster, uint32_t& next);

// Follows the whole chain from `first`: ok with its number of clusters when it
// ends properly within cluster_count steps; corrupt when it loops, leaves the
// volume or meets a free or bad cluster.
FatResult fat_chain_length(FatVolume& volume, uint32_t first, uint32_t& clusters);
