// One repaint of a strip fader and of a strip meter into an image, as the
// screens' drags and 100 ms meter polls cause them. Argument 0: a 16-bit
// target; 1: a premultiplied 32-bit one, the window backing store's format.
#include <benchmark/benchmark.h>
#include <QImage>
#include <QPainter>
#include <filesystem>

#include "bench_qt_app.h"
#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"
#include "ui/widgets/wdg_fader.h"
#include "ui/widgets/wdg_meter.h"

namespace {

QImage read_source_res(const QString& path) {
    static const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path();
    return QImage(QString::fromStdString((root / path.mid(2).toStdString()).string()));
}

void ensure_app() {
    bench_qt_app();
    kit_set_picture_reader(read_source_res);
}

void BM_FaderRepaint(benchmark::State& state) {
    ensure_app();
    const QImage::Format format = state.range(0) ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB16;
    WdgFader* fader = wdg_fader_create(nullptr);
    wdg_style_box(fader, 90, 400, 0, 0, 0, 0, 0);  // as on a channel strip
    fader->style().set_pad_ver(2).set_text_font(10);
    kobject_update_layout(fader);
    wdg_fader_set_table(fader, nullptr, 0);
    QImage target(fader->size(), format);
    float db = -120;
    for (auto _ : state) {
        wdg_fader_set_value(fader, db);
        db = db >= 10 ? -120 : db + 0.7f;
        QPainter p(&target);
        fader->paint(p);
    }
    delete fader;
}
BENCHMARK(BM_FaderRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_MeterRepaint(benchmark::State& state) {
    ensure_app();
    const QImage::Format format = state.range(0) ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB16;
    WdgMeter* meter = wdg_meter_create(nullptr);
    meter->set_size(8, 300);
    kobject_update_layout(meter);
    QImage target(meter->size(), format);
    int level = 0;
    for (auto _ : state) {
        wdg_meter_set_level(meter, level);
        level = (level + 10) % 130;
        QPainter p(&target);
        meter->paint(p);
    }
    delete meter;
}
BENCHMARK(BM_MeterRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
