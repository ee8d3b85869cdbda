#pragma once
#include "ui/kit/kobject.h"

// A channel name: full width, one line from the start of the name, cut with
// an ellipsis where it is too wide, so a long name never overflows its
// button or strip (and never makes it scroll). UI thread only.
class WdgNameLabel : public KLabel {
    Q_OBJECT
public:
    explicit WdgNameLabel(QWidget* parent, const QString& text = {});

protected:
    QSize self_size(int content_width) const override;
};
