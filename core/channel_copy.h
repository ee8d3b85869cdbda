#pragma once

// Copies of every parameter of one channel onto another of the same kind.
// Each compares only the low 8 bits of target and source and writes through
// dc_set_notify, so the coupling rules reach a linked target's partner.
// UI thread only.

// Input codes 0..61 and the mute, phantom and DCA memberships (inputs 0..25).
// Nothing happens when target is source, or is source's half of a linked pair;
// a linked target keeps the pans of both halves.
void copy_input(int target, int source);
// AUX-kind codes 62..170 and the memberships (AUX and main, 0..9); main L onto
// main R moves L's solo level into R's own solo slot.
void copy_bus(int target, int source);
// Effect codes 171..216, no memberships (effect buses 0..1).
void copy_fx(int target, int source);

// Set by a copy that writes; cleared once no write is pending any more.
bool copy_busy();
void copy_busy_clear();
