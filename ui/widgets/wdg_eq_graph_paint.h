#pragma once
#include <QFont>

class QPainter;
struct WdgEqGraphData;

// Draws the EQ graph's own layers over its background onto any painter, in
// graph coordinates: grid, summed curve, the selected handle's curve, then
// (unless compact) labels, handles and the dragged handle's info box.
void wdg_eq_graph_paint(QPainter& p, const WdgEqGraphData& d, const QFont& font);
