#pragma once
#include "kobject.h"

// A checkbox: a square box (the Indicator part, as high as a text line) with
// a tick when checked, then its text, pad_column apart. A click anywhere on
// it toggles it and sends valueChanged. Sized to content. UI thread only.
class KCheckbox : public KObject {
    Q_OBJECT
public:
    explicit KCheckbox(QWidget* parent, const QString& text = {});

    void set_text(const QString& text);
    const QString& text() const { return text_; }
    // The box in the object's coordinates.
    QRect box_rect() const;

    void paint(QPainter& p) const override;

protected:
    QSize self_size(int content_width) const override;

private:
    QString text_;
};
