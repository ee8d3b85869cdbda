#pragma once
#include "scr_page.h"

// The channel editor frame: close button, channel name box, bank buttons with
// mini level bars, channel stepper, the editor pager and the footer.
extern const scr_page_desc scr_edit_cont_desc;
