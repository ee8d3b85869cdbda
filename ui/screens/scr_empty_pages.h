#pragma once

// Registers the pages whose screens are not built yet as empty pages: each is
// a named page with a descriptor that creates a blank page object, so that
// navigation to it works. A screen replaces its entry when it is built.
void scr_register_empty_pages();
