// Parses any bytes as a show file. A refused text leaves the target as it was;
// an accepted one is a show that builds back into a text accepted again with
// the same contents, every name terminated within its buffer.
//
// Input: the file's bytes as they are.

#include <cstring>
#include <string_view>

#include "core/show_file.h"
#include "fuzz_check.h"

namespace {

bool names_terminated(const Show& show) {
    for (const auto& name : show.channel_names)
        if (!std::memchr(name, 0, DC_NAME_SIZE)) return false;
    for (const auto& name : show.scene_names)
        if (!std::memchr(name, 0, DC_NAME_SIZE)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto show = show_new();
    static auto back = show_new();
    std::memset(show.get(), 0x5A, sizeof(Show));
    show->has_scenes = false;
    const Show before = *show;
    const ShowError error = show_file_parse(std::string_view(reinterpret_cast<const char*>(data), size), *show);
    if (error != ShowError::none) {
        fuzz_require(std::memcmp(&before, show.get(), sizeof(Show)) == 0, "a refused file changed the show");
        return 0;
    }
    fuzz_require(names_terminated(*show), "an accepted name is not terminated");
    fuzz_require(show_file_parse(show_file_build(*show), *back) == ShowError::none, "a built show is refused");
    fuzz_require(show_checksum(*back) == show_checksum(*show), "a built show reads back otherwise");
    return 0;
}
