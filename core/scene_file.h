#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "scene_store.h"

// The JSON text of a scene file (before the XOR of scene_file_cipher.h): the
// product code and model with their check, and one scene with its name, its 60
// text lines and its 3413 values as hex groups with a check of their own.
// Qt-free; any thread, no shared state.

constexpr uint16_t SCENE_CHECK_INDEX = DC_SLOT_COUNT - 1;  // entry 3412 checks 0..3411

// CRC-16/MODBUS over entries 0..3411, each low byte first.
uint16_t scene_check_value(const uint16_t* values);
// Writes the check value into entry 3412.
void scene_set_check(SceneTransfer& scene);

// The text of scene n as exported: values (with the check recomputed), lines and name.
std::string scene_file_build(const SceneTransfer& scene, int n);

enum class SceneFileResult {
    OK,
    NOT_JSON,      // "WRONG SCENE FILE!"
    WRONG_DEVICE,  // "WRONG DEVICE CODE!"
    BROKEN,        // "IMPORT FAIL!": a member missing, a check or a type wrong
};

// Reads len bytes of text (not necessarily terminated). Only when the whole
// text passed does it replace into's values, lines and name, with entry 3412
// recomputed; the acknowledgement state of into is never touched.
SceneFileResult scene_file_parse(const char* text, size_t len, SceneTransfer& into);
