/*
 * Saves and opens show files through dialogs, with the file work on the thread pool. The dialog's
 * handler starts a pool task, and the task posts its outcome back to the UI thread, where the show
 * screen is told.
 */
#include "show_file_dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QThreadPool>
#include <fstream>
#include <iterator>

#include "file_dialog.h"
#include "ui/screens/scr_show.h"

namespace {

// Far above any show; a larger file is not read whole.
constexpr std::streamsize SHOW_FILE_MAX = 16 << 20;

const QStringList FILTERS = {"Show Files (*.kshow)", "All Files (*)"};

// Runs fn on the UI thread.
template <typename F>
void on_ui_thread(F fn) {
    // The application object lives on the UI thread, so the queued call runs there, in a later
    // turn of the event loop.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

bool write_file(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so an error such as a full disk shows before the test below; a
    // failed open also ends as false.
    file.close();
    return !file.fail();
}

// The file's bytes; a file too large to be a show reads as nothing, which the
// parser refuses.
std::string read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // Opened at the end, so tellg gives the size; exactly 16,777,216 bytes is still read.
    if (!file || file.tellg() > SHOW_FILE_MAX) return {};
    file.seekg(0);
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return file.bad() ? std::string() : text;
}

std::string local_path(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

void show_file_save(const std::string& text, QWidget* owner) {
    QFileDialog* dialog = file_dialog(owner, QFileDialog::AcceptSave, FILTERS, "kshow");
    // The text is copied because the caller's string may be gone when a name is chosen.
    QObject::connect(dialog, &QFileDialog::fileSelected, [text](const QString& path) {
        QThreadPool::globalInstance()->start([path = local_path(path), text] {
            const bool ok = write_file(path, text);
            on_ui_thread([ok] { scr_show_file_written(ok); });
        });
    });
    dialog->open();
}

void show_file_open(QWidget* owner) {
    QFileDialog* dialog = file_dialog(owner, QFileDialog::AcceptOpen, FILTERS, "kshow");
    QObject::connect(dialog, &QFileDialog::fileSelected, [](const QString& path) {
        QThreadPool::globalInstance()->start([path = local_path(path)] {
            std::string text = read_file(path);
            // A failed read is reported too, with an empty text.
            on_ui_thread([text = std::move(text)] { scr_show_file_opened(text); });
        });
    });
    dialog->open();
}
