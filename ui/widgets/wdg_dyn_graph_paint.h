#pragma once
#include <QFont>

class QPainter;
struct WdgDynPlotData;

// Draws a dynamics graph's own layers over its background onto any painter,
// in graph coordinates: labels (unless compact), grid, the filled trace and
// the handles (unless compact).
void wdg_dyn_graph_paint(QPainter& p, const WdgDynPlotData& d, const QFont& font);
