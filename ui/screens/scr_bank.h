#pragma once

// Makes bank (0..5) the current one; when it changed, the surface is told so
// that its lamps and motor faders follow the new bank.
void scr_select_bank(int bank);
