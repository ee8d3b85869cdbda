/*
 * Sizes a sibling widget around its owner and paints the owner's shadow there from a copied style.
 */
#include "kshadow.h"

#include <QPainter>
#include <cstdlib>

#include "kobject.h"

KShadow::KShadow(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void KShadow::follow(QWidget* owner, const KStyle& style) {
    style_ = style;
    // Rings spread shadow_width / 2 past the offset body: width 20 with offset 8 needs 18, gets
    // 28.
    const int reach = style.shadow_width + std::max(std::abs(style.shadow_ofs_x), std::abs(style.shadow_ofs_y));
    setGeometry(owner->geometry().adjusted(-reach, -reach, reach, reach));
    body_ = QRect(QPoint(reach, reach), owner->size());
    stackUnder(owner);
    setVisible(!owner->isHidden());
    update();
}

void KShadow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    KObject::kobject_paint_shadow(p, QRectF(body_), style_);
}
