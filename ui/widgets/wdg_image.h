#pragma once
#include <QImage>
#include <QString>

#include "ui/kit/kobject.h"

// A picture at its own colours, centred in the object, which sizes to the
// picture by default. Not clickable: presses reach its holder.
class WdgImage : public KObject {
    Q_OBJECT
public:
    explicit WdgImage(QWidget* parent);

    // path as kit_picture takes it; an unreadable picture draws nothing.
    void set_picture(const QString& path);
    const QImage& picture() const { return image_; }

    void paint(QPainter& p) const override;

protected:
    QSize self_size(int content_width) const override;

private:
    QImage image_;
};

WdgImage* wdg_image_create(QWidget* parent, const QString& path);
