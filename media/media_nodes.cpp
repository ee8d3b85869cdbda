#include "media/media_nodes.h"

#include <cstdlib>
#include <cstring>

namespace {

int alive = 0;

}  // namespace

media_node* media_node_create(media_node* parent, const uint8_t id[4], uint16_t index, const char* name) {
    if (alive >= MEDIA_MAX_NODES) return nullptr;
    const size_t name_len = std::strlen(name);
    // The name lives in the same block, right behind the node.
    auto* node = static_cast<media_node*>(std::malloc(sizeof(media_node) + name_len + 1));
    if (!node) return nullptr;
    char* text = reinterpret_cast<char*>(node + 1);
    std::memcpy(text, name, name_len + 1);
    *node = media_node{parent, nullptr, nullptr, {id[0], id[1], id[2], id[3]}, index, text};
    ++alive;
    return node;
}

void media_node_free(media_node* node) {
    if (!node) return;
    std::free(node);
    --alive;
}

void media_nodes_free_all(media_node* node) {
    while (node) {
        // Children move in front of the following siblings, so the chain ends up flat.
        if (node->first_child) {
            media_node* last = node->first_child;
            while (last->next_sibling) last = last->next_sibling;
            last->next_sibling = node->next_sibling;
            node->next_sibling = node->first_child;
        }
        media_node* next = node->next_sibling;
        media_node_free(node);
        node = next;
    }
}

int media_node_count() { return alive; }
