#pragma once

#include "gui/app/EditorKinds.h"
#include "gui/editor/EditorWindow.h"
#include "tests/support/KindTable.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFiles.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <memory>

// Small helpers for driving an editor window by its object names. A
// control that is not there fails the running test; the test goes on
// with a stand-in, so one missing name never stops the other tests.
using namespace Qt::StringLiterals;

namespace harness {

template <typename T>
T *child(QObject *window, const char *name)
{
    if (auto *found = window->findChild<T *>(QString::fromLatin1(name)))
        return found;
    QTest::qFail(qPrintable(QStringLiteral("no control named %1").arg(QLatin1String(name))), __FILE__, __LINE__);
    // Left alive to the end: the failed test may still touch it.
    static T *const standIn = new T;
    return standIn;
}

inline QAction *action(QWidget *window, const char *name)
{
    return child<QAction>(window, name);
}

inline void click(QWidget *window, const char *buttonName)
{
    QTest::mouseClick(child<QPushButton>(window, buttonName), Qt::LeftButton);
}

inline QTableWidgetItem *cellItem(QWidget *window, int row, int column)
{
    QTableWidgetItem *item = child<QTableWidget>(window, "grille01")->item(row, column);
    if (!item)
        QTest::qFail(qPrintable(QStringLiteral("no cell (%1, %2)").arg(row).arg(column)), __FILE__, __LINE__);
    return item;
}

inline QString cellText(QWidget *window, int row, int column)
{
    const QTableWidgetItem *item = cellItem(window, row, column);
    return item ? item->text() : QString();
}

// A click where the teacher sees the cell: the numbers and the captions
// are the grid's headers.
inline void clickCell(QWidget *window, int row, int column)
{
    auto *grid = child<QTableWidget>(window, "grille01");
    QTableWidgetItem *item = cellItem(window, row, column);
    if (!item)
        return;
    if (column == 0 || row == 0) {
        QHeaderView *header = column == 0 ? grid->verticalHeader() : grid->horizontalHeader();
        const int section = column == 0 ? row : column;
        const int middle = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
        const QPoint at = column == 0 ? QPoint(header->width() / 2, middle) : QPoint(middle, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        return;
    }
    grid->scrollToItem(item);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(item).center());
}

using test_files::fileBytes;
using test_files::writeBytes;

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

// Every top-level window a test left, so the next starts with none.
inline void deleteTopLevelWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        windows += window;
    for (const QPointer<QWidget> &window : windows) {
        if (window && !window->parentWidget())
            delete window;
    }
}

inline bool pointerIsNormal()
{
    return QApplication::overrideCursor() == nullptr;
}

// The base of a window test's class: the dialogs that answer for the
// teacher, fresh before each test; after it, every scripted answer used
// and the pointer back to normal.
class DialogsTest : public QObject
{
protected:
    std::unique_ptr<ScriptedDialogs> dialogs;

    void startDialogs() { dialogs = std::make_unique<ScriptedDialogs>(); }
    void checkDialogs()
    {
        const bool answered = dialogs->allAnswered();
        dialogs.reset();
        QVERIFY(answered);
        QVERIFY(pointerIsNormal());
    }
};

// The base of an editor's test class: also a fresh window of that editor
// before each test, closed after it even when a check fails.
template <typename Editor>
class EditorTest : public DialogsTest
{
protected:
    Editor *editor = nullptr;

    void openEditor()
    {
        startDialogs();
        editor = new Editor;
        editor->show();
    }
    void closeEditor()
    {
        delete editor;
        editor = nullptr;
        checkDialogs();
    }
};

// The fixture of each kind of the table of kinds, as a "fixtureName"
// column, a row named after the kind's folder.
inline void addFixtureOfEachKind()
{
    QTest::addColumn<QString>("fixtureName");
    for (const kind_table::Row &row : kind_table::rows())
        QTest::newRow(qPrintable(row.folder)) << row.fixtureName;
}

// A fixture copied into the folder, as the teacher keeps it, and opened in
// the editor of its kind, which the caller deletes; null when it could not
// be.
inline std::unique_ptr<EditorWindow> editorOnCopyOf(const QString &fixtureName, const QString &folder)
{
    const QString path = QDir(folder).filePath(QFileInfo(fixtureName).fileName());
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral(LEXIMA_FIXTURES "/") + fixtureName, path))
        return {};
    std::unique_ptr<EditorWindow> editor(editorKindForPath(path)->create());
    editor->setAttribute(Qt::WA_DeleteOnClose, false);
    if (!editor->document().openFile(path))
        return {};
    return editor;
}

} // namespace harness
