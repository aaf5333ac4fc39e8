#pragma once

#include <QMainWindow>
#include <QStringList>

struct EditorKind;

// menu01: the main window. It opens the editors, hiding itself until they
// are closed, opens the About window and ends the program.
class ChooserWindow : public QMainWindow
{
    Q_OBJECT
public:
    ChooserWindow();

    // Opens each kind's editor on the first of the files of its kind, the
    // chooser coming back once they are all closed; it shows itself at
    // once when none could be opened. Later files of a kind already taken
    // are left alone.
    void openFiles(const QStringList &paths);

private:
    // A fresh editor of the kind, or with the file read into it.
    void openEditor(const EditorKind &kind, const QString &path = {});
    void comeBack();

    int openEditors_ = 0;
};
