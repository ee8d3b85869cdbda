#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "dc_store.h"
#include "scene_store.h"

// A show: the whole mixer in one ".kshow" file. Every parameter slot, the 60
// channel names, the 16 scene names and, when they were read from a device,
// the 16 scenes' contents. The file is JSON text with a format name, a version,
// the product's code and model, and a CRC-32 over the decoded contents, so a
// damaged or truncated file is refused before anything is applied.

constexpr int SHOW_FILE_VERSION = 1;

struct ShowScene {
    uint16_t values[DC_SLOT_COUNT];
    char lines[SCENE_LINE_COUNT][DC_NAME_SIZE];
    char name[DC_NAME_SIZE];
};

struct Show {
    uint16_t values[DC_SLOT_COUNT];
    char channel_names[DC_NAME_COUNT][DC_NAME_SIZE];
    char scene_names[DC_SCENE_COUNT][DC_NAME_SIZE];
    bool has_scenes = false;
    ShowScene scenes[DC_SCENE_COUNT];
};

// A zeroed show on the heap (it is about 150 KB).
std::unique_ptr<Show> show_new();

enum class ShowError {
    none,
    damaged,        // not JSON, truncated, a field of the wrong form, a wrong checksum
    not_a_show,     // JSON of another kind
    newer_version,  // written by a later release
    wrong_device,   // another product's show
};

// The English text shown for an error (translated by the UI); "" for none.
const char* show_error_text(ShowError error);

// The CRC-32 of the decoded contents, as the file's "checksum" holds it.
uint32_t show_checksum(const Show& show);

// The file's JSON text.
std::string show_file_build(const Show& show);

// Checks the whole text and only then fills out; on an error out is untouched.
ShowError show_file_parse(std::string_view text, Show& out);
