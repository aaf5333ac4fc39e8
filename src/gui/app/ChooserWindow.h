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

    // Opens each kind's editor on the first of the files of its kind that
    // can be read, the windows cascaded, the chooser coming back once they
    // are all closed; it shows itself at once when none could be opened.
    // A later file of a kind already open is not opened, and the teacher
    // is told.
    void openFiles(const QStringList &paths);

private:
    // A fresh editor of the kind, or with the file read into it, shown
    // shift pixels right and down of the chooser's centre; false when the
    // file could not be read.
    bool openEditor(const EditorKind &kind, const QString &path = {}, int shift = 0);
    int cascadeStep() const;
    void comeBack();
    void showEvent(QShowEvent *event) override;

    int openEditors_ = 0;
    QWidget *firstRow_ = nullptr;
};
