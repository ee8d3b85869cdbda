#pragma once
#include <QImage>
#include <QString>

#include "ui/kit/kobject.h"

// A picture, centred in the object, which sizes to the picture by default;
// recoloured as its style in effect says (img_recolor, img_recolor_opa),
// so a clickable picture can take another colour while pressed. Not
// clickable by default: presses reach its holder.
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
