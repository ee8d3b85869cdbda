/*
 * Defines the one shared hook table; every hook starts null.
 */
#include "ui_hooks.h"

CoreUiHooks core_ui_hooks;
