#pragma once

// Translation of UI texts: the English text is the key.

struct I18nPair {
    const char* key;
    const char* text;
};
struct I18nLanguage {
    const char* locale;
    const I18nPair* table;  // ends with a pair whose key is null; null = no table
};

// The languages of this program: "en" (no table) first, then "zh-cn".
extern const I18nLanguage* const i18n_languages;

int i18n_init(const I18nLanguage* list);  // list ends with a record whose locale is null
int i18n_set_locale(const char* name);
const char* i18n_text(const char* key);
