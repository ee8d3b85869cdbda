// Reads decoded scene-file text and checks the promise of the import: a
// refused text leaves the transfer buffer exactly as it was, an accepted one
// leaves terminated lines and name and the recomputed check entry.
//
// Input: the JSON text as the open dialog hands it over, after the XOR.

#include <cstring>
#include <memory>

#include "core/scene_file.h"
#include "fuzz_check.h"

namespace {

bool terminated(const char* text) { return std::memchr(text, 0, DC_NAME_SIZE) != nullptr; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto buffer = std::make_unique<SceneTransfer>();
    static auto before = std::make_unique<SceneTransfer>();
    for (int i = 0; i < DC_SLOT_COUNT; ++i) buffer->values[i] = uint16_t(i ^ 0x5A5A);
    std::memset(buffer->lines, 'x', sizeof buffer->lines);  // unterminated until an import fills them
    std::memset(buffer->name, 'y', sizeof buffer->name);
    std::memcpy(before.get(), buffer.get(), sizeof(SceneTransfer));

    const SceneFileResult r = scene_file_parse(reinterpret_cast<const char*>(data), size, *buffer);
    if (r != SceneFileResult::OK) {
        fuzz_require(std::memcmp(before.get(), buffer.get(), sizeof(SceneTransfer)) == 0, "refused text changed the buffer");
        return 0;
    }
    fuzz_require(buffer->values[SCENE_CHECK_INDEX] == scene_check_value(buffer->values), "check entry not recomputed");
    fuzz_require(terminated(buffer->name), "name not terminated");
    for (const char* line : buffer->lines) fuzz_require(terminated(line), "line not terminated");
    return 0;
}
