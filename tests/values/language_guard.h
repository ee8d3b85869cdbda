#pragma once
#include "values/i18n.h"

// Switches the translation tables for one test and restores the program's own.
struct LanguageGuard {
    explicit LanguageGuard(const I18nLanguage* list) { i18n_init(list); }
    ~LanguageGuard() { i18n_init(i18n_languages); }
    LanguageGuard(const LanguageGuard&) = delete;
    LanguageGuard& operator=(const LanguageGuard&) = delete;
};

// The English default of the program's tables.
struct English : LanguageGuard {
    English() : LanguageGuard(i18n_languages) {}
};
