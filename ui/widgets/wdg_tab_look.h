#pragma once
#include <initializer_list>

#include "ui/kit/kstyle.h"

class KObject;

// The look of the header tabs: no padding, radius 4, a grey vertical
// gradient with a faint border, solid teal in the given active states.
void wdg_tab_look(KObject* obj, std::initializer_list<KState> active);
