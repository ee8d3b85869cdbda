#pragma once
// The overview pages' size in the window: 1280 x 800 less the root's padding
// of 4 and the 48-pixel tab bar with its gap of 4.
inline constexpr int BRIEF_PAGE_WIDTH = 1272, BRIEF_PAGE_HEIGHT = 740;
