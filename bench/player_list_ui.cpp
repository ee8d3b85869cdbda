// The media page's file list with 5 000 rows:
// - BM_ListScroll5000: one frame of scrolling: the offset moves by a finger's
//   step and the visible rows are painted.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cstdio>

#include "bench_qt_app.h"
#include "ui/widgets/wdg_text_list.h"

namespace {

constexpr int ROWS = 5000;
constexpr int STEP_PX = 7;

void BM_ListScroll5000(benchmark::State& state) {
    bench_qt_app();
    WdgList* list = wdg_list_create(nullptr);
    list->resize(460, 600);
    wdg_list_set_row_height(list, 44);
    for (int i = 0; i < ROWS; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%d.%03d-%02d 歌曲 第%d首 Track.mp3", i + 1, i / 10, i % 10, i);
        wdg_list_insert(list, -1, text, nullptr);
    }
    QImage frame(list->size(), QImage::Format_RGB16);
    const int end = list->visible_height() - ROWS * list->row_height;
    int offset = 0;
    for (auto _ : state) {
        offset -= STEP_PX;
        if (offset < end) offset = 0;
        list->scroll_to_offset(offset);
        QPainter p(&frame);
        list->paint(p);
    }
    state.counters["rows"] = ROWS;
    delete list;
}
BENCHMARK(BM_ListScroll5000);

}  // namespace
