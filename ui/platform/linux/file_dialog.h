#pragma once
#include <QFileDialog>
#include <QStringList>

// A file dialog of the program's files, modal to its owner window only and
// deleted when closed; the caller connects fileSelected and opens it. Saving
// asks before overwriting and adds the default suffix to a bare name.
QFileDialog* file_dialog(QWidget* owner, QFileDialog::AcceptMode mode, const QStringList& filters,
                         const QString& suffix);
