#include "scr_edit_prebuild.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QObject>
#include <QTimer>

#include "core/dc_store.h"
#include "core/sync.h"
#include "scr_nav.h"
#include "scr_page.h"
#include "scr_pager.h"
#include "scr_text_entry.h"

namespace {

constexpr int BUSY_RETRY_MS = 100;
constexpr int EDITORS[] = {SCR_PAGE_EDIT_OUTPUT, SCR_PAGE_EDIT_EFX, SCR_PAGE_EDIT_DCA};

bool enabled = true;

KObject* editor_frame() { return scr_pager_page(scr_home(), 0, SCR_PAGE_EDIT_CONT); }

// The frame shows the input editor from its creation on; left again, so that
// the first open shows only the editor it opens.
KObject* build_frame() {
    KObject* frame = scr_pager_build(scr_home(), 0, SCR_PAGE_EDIT_CONT);
    scr_pager_leave(frame, 0);
    return frame;
}

// The next page to build, built; null when all are.
KObject* build_next() {
    KObject* frame = editor_frame();
    if (!frame) return build_frame();
    for (int id : EDITORS)
        if (!scr_pager_page(frame, 0, id)) return scr_pager_build(frame, 0, id);
    return nullptr;
}

// A built page drawn once off screen, hidden as it is: its layout settles,
// its widgets get their sizes, and the glyphs and corner pictures it needs are
// made, so that its first show has less to do.
void warm(QWidget* page) {
    if (page->size().isEmpty()) return;
    QImage img(page->size(), QImage::Format_ARGB32_Premultiplied);
    page->render(&img);
}

// Lives under the root while rounds are left; watches the pointer meanwhile.
class Prebuild : public QObject {
public:
    explicit Prebuild(QObject* parent) : QObject(parent) {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &Prebuild::round);
        QCoreApplication::instance()->installEventFilter(this);
        timer_.start(0);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
                held_ = static_cast<QMouseEvent*>(e)->buttons() != Qt::NoButton;
                break;
            case QEvent::TouchBegin:
                held_ = true;
                break;
            case QEvent::TouchEnd:
            case QEvent::TouchCancel:
                held_ = false;
                break;
            default:
                break;
        }
        return false;
    }

private:
    bool busy() const {
        const bool reading = sync_online() && dc_pending_reads().any();
        return held_ || reading || scr_text_entry_is_open();
    }
    void round() {
        if (busy()) return timer_.start(BUSY_RETRY_MS);
        if (KObject* page = build_next()) {
            warm(page);
            return timer_.start(0);
        }
        deleteLater();
    }

    QTimer timer_;
    bool held_ = false;
};

}  // namespace

void scr_edit_prebuild_start() {
    if (enabled && scr_root()) new Prebuild(scr_root());
}

bool scr_edit_prebuild_done() {
    KObject* frame = editor_frame();
    if (!frame) return false;
    for (int id : EDITORS)
        if (!scr_pager_page(frame, 0, id)) return false;
    return true;
}

void scr_edit_prebuild_enable(bool on) { enabled = on; }
