#pragma once

#include "core/exercises/ExerciseKind.h"
#include "core/exports/Exports.h"
#include "core/page/PageText.h"
#include "gui/document/ExerciseDocument.h"
#include "gui/editor/ExportWriter.h"
#include "gui/editor/WorksheetPrinter.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class GridEditor;
class QAction;
class QMenu;
class QPushButton;
class QUndoStack;
class SessionWindow;

// Object names of an editor's "&Fichier" menu; the four kinds differ only
// in these.
struct FileMenuNames
{
    QString openName;
    QString saveName;
    QString saveAsName; // creationhtml is the conversion's in every window
    QString closeName;
    QString upperSeparatorName, lowerSeparatorName;
    QString helpMenuName = QStringLiteral("aide");

    // The names of the word-market and puzzle windows.
    static FileMenuNames ofWordMarketAndPuzzle();
};

// Before the program ends: every editor window open asked in turn as
// EditorWindow::maySetWorkAside() asks; false as soon as one must stay.
bool editorsMaySetWorkAside();

// What the four editor windows share: the file menu and the "&Aide" menu,
// the two toolbar buttons, the exercise document, the page writer, and the
// return to the chooser when the window closes for any reason.
class EditorWindow : public QMainWindow
{
    Q_OBJECT
public:
    ExerciseDocument &document() { return *document_; }
    // The last file this window wrote for the export; empty before.
    QString exportPath(exports::Id id) const;
    // What the teacher last chose for the page for every screen in this
    // window; its preview and its class session show that page, so that
    // homework written with it and the session name the same exercise.
    adaptive_frame::Settings adaptiveSettings() const;

    // The step every command that uses the exercise takes first (save,
    // convert, export, preview, close): where the edit panel holds texts
    // not yet in the grid, the teacher is asked whether to put them there.
    // False when the command must not run: the teacher cancelled, or the
    // row's check refused the texts and said why.
    virtual bool settleUnwrittenEdits() { return true; }

    // Before the exercise shown goes (the window closes, another file is
    // read in its place, the program ends): its texts settled as above,
    // then, when it changed since it was read or saved, "Enregistrer les
    // modifications de « NAME » ?". False when it must stay: the teacher
    // cancelled, or the save failed or was cancelled.
    bool maySetWorkAside();

    // Every change of the exercise, clean where it was read or saved; the
    // title's mark follows it.
    QUndoStack *undoStack() const { return undoStack_; }

    // The current exercise written as one of its exports (its page, its
    // package for a platform, its questions, its worksheet), under a name
    // the teacher chooses.
    void writeExport(exports::Id id);
    // The exercise as a worksheet on paper, with its answer key.
    void printWorksheet();
    // "Séance en classe...": the exercise as it stands served to the class,
    // in a window of its own; the one already open, if any, comes forward.
    void startClassSession();

    // Shows the window centred where the other one stands, moved by shift
    // (so that windows opened together do not hide one another), inside
    // the screen, so the teacher's eyes need not look for it.
    void showCentredOn(const QWidget *other, QPoint shift = {});

signals:
    // The window is going away; the chooser shows itself again.
    void closed();

protected:
    EditorWindow(const QString &objectName, const QString &caption, const ExerciseKind &kind,
                 const FileMenuNames &names);

    // The editor's record layout, its reading of a file, its page and its
    // worksheet.
    virtual QStringList recordLines() const = 0;
    virtual void loadRecord(const QStringList &lines) = 0;
    virtual PageText buildPage() const = 0;
    virtual PageText buildAdaptivePage(const adaptive_frame::Settings &settings = {}) const = 0;
    // Where the keys go when the window opens and after a file is read:
    // the first row or square, or the text.
    virtual void focusFirstPlace() = 0;
    virtual Worksheet buildWorksheet() const = 0;

    // An item of the editor's own in the file menu, above "Fermer".
    QAction *addFileMenuItem(const QString &caption, const QString &name);
    // The grid's items: "Importer un tableur (CSV)..." in the file menu,
    // its row commands in the "Édition" menu, under "Rétablir".
    void addGridItems(GridEditor *grid);

    // The window's pale yellow central widget, for the editor to fill.
    QWidget *makeCentralWidget();

    // The designed size, or larger where the controls need more.
    void resizeAtLeast(int width, int height);

    // Command4 (save) and Command5 (convert), for the editor to place.
    QPushButton *saveButton() const { return saveButton_; }
    QPushButton *convertButton() const { return convertButton_; }

    // Tab goes from each widget to the next, in the order the teacher
    // reads the window.
    static void setTabOrderOf(const QList<QWidget *> &widgets);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QMenu *buildEditMenu();

    QUndoStack *undoStack_;
    QMenu *editMenu_;
    std::unique_ptr<ExerciseDocument> document_;
    // The exercise as the exports take it, from the window.
    exports::Material material() const;

    const ExerciseKind &kind_;
    QList<ExportWriter> exportWriters_;
    QMenu *fileMenu_;
    QAction *lowerSeparator_;
    WorksheetPrinter worksheetPrinter_;
    QPushButton *saveButton_;
    QPushButton *convertButton_;
    bool shownBefore_ = false;
    QPointer<SessionWindow> session_;
};
