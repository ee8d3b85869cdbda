#pragma once
#include "media/media.h"

// The callbacks given to media_register; all null until then.
const media_callbacks& media_registered();
void media_registry_clear();
