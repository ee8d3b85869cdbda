#pragma once
#include <cstdint>

#include "media/media.h"

// Folder nodes of the scanner, counted so that leaks show and memory stays
// bounded by MEDIA_MAX_NODES whatever tree the device describes.

// A node with a copy of name, not yet linked into its parent; null when
// memory runs out or MEDIA_MAX_NODES are alive.
media_node* media_node_create(media_node* parent, const uint8_t id[4], uint16_t index, const char* name);
void media_node_free(media_node* node);
// Frees node, its following siblings and everything below them, without recursion.
void media_nodes_free_all(media_node* node);
