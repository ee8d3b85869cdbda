#pragma once
#include <QImage>
#include <QString>
#include <cstdint>

#include "ui/kit/kobject.h"

// A resource picture recoloured at full strength (its alpha kept), sized to
// the picture. Not clickable: presses reach its holder.
class ScrIcon : public KObject {
    Q_OBJECT
public:
    explicit ScrIcon(QWidget* parent);

    // path as kit_picture takes it ("0:res/...").
    void set_picture(const QString& path, uint16_t colour);
    const QString& path() const { return path_; }
    uint16_t colour() const { return colour_; }

    void paint(QPainter& p) const override;

protected:
    QSize self_size(int content_width) const override;

private:
    QString path_;
    uint16_t colour_ = 0xFFFF;
    QImage image_;
};
