#pragma once
// Pictures the tests keep for a look, in folders under the test binary's folder.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

// Saves image as folder/name.png; false when it could not be written.
inline bool save_picture(const QImage& image, const QString& folder, const QString& name) {
    const QString dir = QCoreApplication::applicationDirPath() + "/" + folder;
    QDir().mkpath(dir);
    return image.save(dir + "/" + name + ".png");
}
// The widget as it shows on screen.
inline bool save_picture(QWidget* w, const QString& folder, const QString& name) {
    return save_picture(w->grab().toImage(), folder, name);
}
