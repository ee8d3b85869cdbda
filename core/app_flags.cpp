/*
 * Defines the single process-wide settings object, starting from its struct's defaults.
 */
#include "app_flags.h"

AppFlags app_flags;
