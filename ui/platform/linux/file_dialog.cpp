/*
 * Builds a QFileDialog that deletes itself on closing, so a caller must not use the pointer
 * afterwards; opening requires an existing file, saving accepts a new name.
 */
#include "file_dialog.h"

QFileDialog* file_dialog(QWidget* owner, QFileDialog::AcceptMode mode, const QStringList& filters,
                         const QString& suffix) {
    auto* dialog = new QFileDialog(owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setNameFilters(filters);
    dialog->setDefaultSuffix(suffix);
    return dialog;
}
