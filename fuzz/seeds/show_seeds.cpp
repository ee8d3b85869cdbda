// Seeds of the show file target: shows with and without scene contents, and
// the start of one cut short.
#include <cstring>
#include <string>

#include "core/show_file.h"
#include "seed_writer.h"

namespace {

Bytes bytes_of(const std::string& text) { return Bytes(text.begin(), text.end()); }

}  // namespace

void show_file_seeds(SeedWriter& w) {
    auto show = show_new();
    for (int s = 0; s < DC_SLOT_COUNT; ++s) show->values[s] = uint16_t(s);
    std::strcpy(show->channel_names[0], "Kick");
    std::strcpy(show->scene_names[0], "Song \"1\"");
    const std::string plain = show_file_build(*show);
    w.add(bytes_of(plain));
    w.add(bytes_of(plain.substr(0, 200)));
    show->has_scenes = true;
    std::strcpy(show->scenes[2].lines[5], "line");
    w.add(bytes_of(show_file_build(*show)));
}
