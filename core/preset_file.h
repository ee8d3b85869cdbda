#pragma once
#include <string>

// "preset.bin" in the temporary directory: 16 identical records of the built-in
// defaults. Checked at every start and rewritten when it differs.

constexpr int PRESET_RECORD_SIZE = 12288;
constexpr int PRESET_RECORD_COUNT = 16;

enum class PresetResult { unchanged, written, failed };

std::string preset_file_path();                   // $TMPDIR (else /tmp) + "/preset.bin"
void preset_build_record(unsigned char* record);  // PRESET_RECORD_SIZE bytes
PresetResult preset_check_and_write();
