/*
 * Defines the single link configuration that the program's parts share.
 */
#include "link_config.h"

LinkConfig link_config;
