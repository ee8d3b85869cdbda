#pragma once
#include "show_file.h"

// Between a show and the program: the store's slots and names into a show, and
// a loaded show into the local mix (local_mix.h). UI thread only.

// Every slot and name of the store; no scene contents.
void show_from_store(Show& show);

// Every sendable slot and every name of the show joins the local mix. Offline
// (into_store) the store takes them too, and the visible page is told of every
// slot that changed; online the store keeps the device's state until the mix
// is sent.
void show_into_mix(const Show& show, bool into_store);
