#pragma once

class KObject;

// The meter bridge shared by the overview pages and the editor frame; made
// once by the channel overview, null until then.
extern KObject* scr_footer_panel;
// Moves the shared panel into footer, where the page being shown has it.
void scr_footer_take(KObject* footer);
