#pragma once
#include <string>
#include <string_view>

// Writing the language choice into nativecfg.ini: the first LANG line of the
// [app] section takes the new value; without one, a LANG line ends the
// section (a missing section is added). Every other line stays as it was.
std::string native_config_with_lang(std::string_view ini_text, std::string_view lang);

// The file the SYSTEM page reads and writes LANG in (nativecfg.ini in the
// working directory). False when the file cannot be written.
extern std::string native_config_path;
bool native_config_store_lang(const char* path, std::string_view lang);
