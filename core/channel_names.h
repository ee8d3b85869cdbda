#pragma once

// Both return a shared buffer that the next call of either overwrites.
const char* channel_default_name(int kind, int channel);
const char* channel_display_name(int kind, int channel);
