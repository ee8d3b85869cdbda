/*
 * Holds one set of callbacks by value; registering replaces the whole set, null entries included.
 */
#include "media/media_registry.h"

namespace {

media_callbacks registered{};

}  // namespace

void media_register(const media_callbacks& callbacks) { registered = callbacks; }
const media_callbacks& media_registered() { return registered; }
void media_registry_clear() { registered = media_callbacks{}; }
