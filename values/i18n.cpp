#include "i18n.h"

#include <cstring>

namespace {

const I18nLanguage* languages = nullptr;  // first record = default language
const I18nLanguage* current = nullptr;

// The first present text for the key, or null when the table has none.
const char* table_text(const I18nPair* table, const char* key) {
    for (const I18nPair* pair = table; pair->key != nullptr; ++pair)
        if (pair->text != nullptr && std::strcmp(pair->key, key) == 0) return pair->text;
    return nullptr;
}

// A language without a table borrows the default's; a table never falls back.
const I18nPair* lookup_table() {
    if (current->table != nullptr) return current->table;
    if (current != languages) return languages->table;
    return nullptr;
}

}  // namespace

int i18n_init(const I18nLanguage* list) {
    if (list == nullptr || list->locale == nullptr) return -1;
    languages = list;
    current = list;
    return 0;
}

int i18n_set_locale(const char* name) {
    if (languages == nullptr || name == nullptr) return -1;
    for (const I18nLanguage* language = languages; language->locale != nullptr; ++language) {
        if (std::strcmp(language->locale, name) == 0) {
            current = language;
            return 0;
        }
    }
    return -1;
}

const char* i18n_text(const char* key) {
    if (current == nullptr || key == nullptr) return key;
    const I18nPair* table = lookup_table();
    if (table == nullptr) return key;
    const char* text = table_text(table, key);
    return text != nullptr ? text : key;
}
