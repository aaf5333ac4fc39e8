#pragma once

#include <QFileDialog>

#include <memory>

// The file dialog the program shows: Qt's own, so it is the same on every
// desktop; in French whatever the system's language, its dates and sizes
// too; and wide enough that every column caption shows whole. The filter
// is a description and a pattern joined by "|".
std::unique_ptr<QFileDialog> makeFileDialog(QWidget *parent, QFileDialog::AcceptMode mode, const QString &filter,
                                            const QString &initialName);
