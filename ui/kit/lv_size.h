#pragma once

// Coordinates in the toolkit's encoding: plain pixels, a percentage of the
// parent's content box (n | 0x2000) or "size to content" (0x27D1). A negative
// width or height handed to KObject is a flex grow weight (-1 = weight 1).

constexpr int LV_PCT_FLAG = 0x2000;
constexpr int LV_SIZE_CONTENT = 0x27D1;
constexpr int LV_COORD_MAX = 0x1FFF;  // largest coordinate: no limit for a maximum size

constexpr int LV_PCT(int n) { return n | LV_PCT_FLAG; }
constexpr int lv_pct_value(int v) { return v & 0x1FFF; }
constexpr bool lv_is_pct(int v) { return v >= 0 && (v & 0x6000) == LV_PCT_FLAG && lv_pct_value(v) <= 2000; }

// Resolves a percentage (pixels otherwise) against a length, as the toolkit
// does: n % of the length, truncated.
constexpr int lv_resolve_pct(int v, int length) { return lv_is_pct(v) ? lv_pct_value(v) * length / 100 : v; }
