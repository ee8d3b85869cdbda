/*
 * Saves and opens scene files through dialogs whose handlers pass the work to the thread pool. A
 * save ends with the written file; an open leaves its text in a locked slot, from which the
 * program later takes it.
 */
#include "scene_file_dialogs.h"

#include <QFile>
#include <QThreadPool>
#include <fstream>
#include <iterator>
#include <mutex>

#include "core/scene_file_cipher.h"
#include "file_dialog.h"

namespace {

// Guards pending_text, which a pool thread fills and another thread may take.
std::mutex pending_lock;
std::optional<std::string> pending_text;

void set_pending(std::string text) {
    std::lock_guard guard(pending_lock);
    pending_text = std::move(text);
}

void write_scrambled(const std::string& path, std::string text) {
    // Works on this function's own copy; reading applies the same call to get the text back.
    scene_file_xor(text);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void read_unscrambled(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A failed open or read leaves earlier pending text in place.
    if (!file) return;
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) return;
    scene_file_xor(text);
    set_pending(std::move(text));
}

QFileDialog* scene_dialog(QWidget* owner, QFileDialog::AcceptMode mode) {
    return file_dialog(owner, mode, {"SCN Files (*.scn)", "All Files (*)"}, "scn");
}

}  // namespace

void scene_file_save(std::string text, QWidget* owner) {
    QFileDialog* dialog = scene_dialog(owner, QFileDialog::AcceptSave);
    // The handler owns the text, since this function returns before a name is chosen; the pool
    // task then gets its own copy.
    QObject::connect(dialog, &QFileDialog::fileSelected, [text = std::move(text)](const QString& path) {
        QThreadPool::globalInstance()->start(
            [path = QFile::encodeName(path).toStdString(), text] { write_scrambled(path, text); });
    });
    dialog->open();
}

void scene_file_open(QWidget* owner) {
    QFileDialog* dialog = scene_dialog(owner, QFileDialog::AcceptOpen);
    QObject::connect(dialog, &QFileDialog::fileSelected, [](const QString& path) {
        QThreadPool::globalInstance()->start(
            [path = QFile::encodeName(path).toStdString()] { read_unscrambled(path); });
    });
    dialog->open();
}

std::optional<std::string> scene_file_take_pending() {
    std::lock_guard guard(pending_lock);
    // Reading and clearing under one lock gives a text to one taker.
    return std::exchange(pending_text, std::nullopt);
}
