#pragma once
// Pictures for widget tests read straight from the source tree.
#include <QImage>
#include <QString>
#include <filesystem>

// Reads "0:res/..." from the source tree's res folder (a picture reader for
// kit_set_picture_reader).
inline QImage read_source_res(const QString& path) {
    static const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    return QImage(QString::fromStdString((root / path.mid(2).toStdString()).string()));
}
