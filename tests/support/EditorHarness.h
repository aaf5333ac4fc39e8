#pragma once

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

// Small helpers for driving an editor window by its object names.
namespace harness {

inline QAction *action(QWidget *window, const char *name)
{
    auto *found = window->findChild<QAction *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no action %s", name);
    return found;
}

template <typename T>
T *child(QWidget *window, const char *name)
{
    auto *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

inline void click(QWidget *window, const char *buttonName)
{
    QTest::mouseClick(child<QPushButton>(window, buttonName), Qt::LeftButton);
}

inline void clickCell(QWidget *window, int row, int column)
{
    auto *grid = child<QTableWidget>(window, "grille01");
    grid->scrollToItem(grid->item(row, column));
    const QRect rect = grid->visualItemRect(grid->item(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The top-level windows of that name that are still alive.
inline QList<QWidget *> windowsNamed(const QString &name)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QWidget *> found;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name)
            found += window;
    }
    return found;
}

inline bool pointerIsNormal()
{
    return QApplication::overrideCursor() == nullptr;
}

} // namespace harness
