#pragma once
// Record routing matrix: record tracks as rows, sources as columns, one dot
// per track at the source that feeds it. A tap on a crossing routes that
// source to that track; the lines under the finger light up while pressed.
// UI thread only.
#include <array>

#include "ui/kit/kobject.h"
#include "ui/widgets/wdg_route_matrix_grid.h"

inline constexpr int ROUTE_MATRIX_LABEL_MAX = 7;  // characters of a label

class WdgRouteMatrix : public KObject {
    Q_OBJECT
public:
    explicit WdgRouteMatrix(QWidget* parent);

    void paint(QPainter& p) const override;
    // Look of the dots; editing it repaints.
    KStyle& indicator_style();
    const KStyle& indicator() const { return indicator_; }
    uint16_t selected_line_color = 0xFFE0;

    int rows = 8;
    int columns = 16;
    std::array<QString, ROUTE_MATRIX_MAX> row_labels;
    std::array<QString, ROUTE_MATRIX_MAX> column_labels;
    std::array<int, ROUTE_MATRIX_MAX> mapping{};  // source column of each track
    int highlighted_row = -1;
    int highlighted_column = -1;

    void reset_labels_and_mapping();
    // Line positions for the current size, font and labels.
    RouteMatrixGrid grid() const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void hit(QPoint pt, int* row, int* column) const;

    KStyle indicator_;
};

WdgRouteMatrix* wdg_route_matrix_create(QWidget* parent);
// Accepted only for 2..31 each; resets labels and the identity mapping.
bool wdg_route_matrix_set_size(WdgRouteMatrix* m, int rows, int columns);
// Ignored for a column past the last; keeps the first 7 characters.
void wdg_route_matrix_set_source_label(WdgRouteMatrix* m, int column, const char* text);
// (-1, -1) restores the identity; otherwise ignored out of range.
void wdg_route_matrix_set(WdgRouteMatrix* m, int row, int column);
int wdg_route_matrix_get(const WdgRouteMatrix* m, int row);  // 0 out of range
void wdg_route_matrix_get_size(const WdgRouteMatrix* m, int* rows, int* columns);
