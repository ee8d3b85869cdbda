#pragma once

// Numbers typed on the command line and the control interface: whole numbers
// in decimal or with 0x, and chances 0..1. False for anything else or out of range.
bool sim_parse_integer(const char* text, long min, long max, long& out);
bool sim_parse_chance(const char* text, double& out);
