/*
 * Holds two layers as the frontmost children of one content widget. layers_attach creates them, or
 * moves them to a new content, installs a LayerKeeper there and raises both; the keeper's event
 * filter raises them again when another child widget appears. The QPointers turn null when a
 * destroyed content takes its layers with it, so the next layers_attach makes new ones.
 */
#include "layers.h"

#include <QChildEvent>
#include <QPointer>

#include "kobject.h"

namespace {
QPointer<KObject> g_top, g_sys;

void raise_layers() {
    // The widget raised last ends up in front, so g_sys has to follow g_top.
    if (g_top) g_top->raise();
    if (g_sys) g_sys->raise();
}

// Keeps the layers in front of children added to the window content later.
class LayerKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(e)->child();
            if (child != g_top && child != g_sys && child->isWidgetType()) raise_layers();
        }
        return QObject::eventFilter(watched, e);
    }
};

KObject* make_layer(QWidget* content) {
    auto* layer = new KObject(content);
    layer->set_size(LV_PCT(100), LV_PCT(100));
    layer->set_ignore_layout(true);
    layer->set_clickable(false);
    layer->set_scrollable(false);
    return layer;
}

void attach(QPointer<KObject>& layer, QWidget* content) {
    if (!layer) {
        layer = make_layer(content);
    } else if (layer->parentWidget() != content) {
        layer->setParent(content);
        // setParent hides a widget, so a moved layer must be shown again.
        layer->show();
    }
}
}  // namespace

void layers_attach(QWidget* content) {
    attach(g_top, content);
    attach(g_sys, content);
    static QPointer<QObject> keeper;
    if (!keeper || keeper->parent() != content) {
        keeper = new LayerKeeper(content);
        content->installEventFilter(keeper);
    }
    raise_layers();
    kobject_update_layout(g_top);
    kobject_update_layout(g_sys);
}

KObject* top_layer() { return g_top; }
KObject* sys_layer() { return g_sys; }
