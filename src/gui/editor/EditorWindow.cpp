/*
 * Provides what the exercise editors have in common: menus, toolbar buttons, undo, saving,
 * exports, previews, printing and the class session. The constructor builds the menus and connects
 * them to an ExerciseDocument, to one writer for each export the kind offers, and to the undo
 * stack. Actions that use the exercise first call settleUnwrittenEdits() and give up when it
 * returns false, then build their content from the concrete editor's functions. The undo stack's
 * clean state serves as the record of unsaved changes, for the title as well as for the question
 * asked before closing.
 */
#include "gui/editor/EditorWindow.h"

#include "gui/app/EditorKinds.h"
#include "gui/classroom/SessionWindow.h"
#include "gui/editor/GridEditor.h"
#include "gui/editor/PagePreview.h"
#include "gui/platform/Dialogs.h"
#include "gui/shell/MenuItems.h"
#include "gui/shell/Picture.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QUndoStack>

#include <algorithm>

namespace {

QPushButton *toolbarButton(QWidget *parent, const QString &name, const QString &tip, const QString &icon)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    // A picture alone names nothing for a screen reader.
    button->setAccessibleName(tip);
    button->setStatusTip(tip);
    // Outside a dialog too, this lets Enter press the button while it has the keys, as Space does.
    button->setAutoDefault(true);
    button->setIcon(pictureIcon(icon));
    button->setIconSize(QSize(32, 32));
    button->setFixedSize(41, 41); // 615 twips square
    return button;
}

} // namespace

FileMenuNames FileMenuNames::ofWordMarketAndPuzzle()
{
    // Filled by position, so the order here must follow the order of the fields.
    return {
        QStringLiteral("Ouvrir"), QStringLiteral("enregistrement"), QStringLiteral("enregistrer"),
        QStringLiteral("Fermer"), QStringLiteral("fb02"),           QStringLiteral("fb01"),
    };
}

EditorWindow::EditorWindow(const QString &objectName, const QString &caption, const ExerciseKind &kind,
                           const FileMenuNames &names)
    : kind_(kind), worksheetPrinter_(this)
{
    setObjectName(objectName);
    // The mark of an exercise changed since it was read or saved.
    setWindowTitle(caption + QStringLiteral("[*]"));
    setAttribute(Qt::WA_DeleteOnClose);
    undoStack_ = new QUndoStack(this);
    // The "[*]" in the title shows as a star while the window counts as modified. Undoing back to
    // the last saved state makes the stack clean and removes it again.
    connect(undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });

    fileMenu_ = menuBar()->addMenu(QStringLiteral("&Fichier"));
    QMenu *file = fileMenu_;
    file->setObjectName(QStringLiteral("fichier"));
    QAction *open = addMenuItem(file, QStringLiteral("E&diter un exercice"), names.openName);
    open->setShortcut(QKeySequence::Open);
    file->addSeparator()->setObjectName(names.upperSeparatorName);
    QAction *save = addMenuItem(file, QStringLiteral("&Enregistrer"), names.saveName);
    save->setShortcut(QKeySequence::Save);
    QAction *saveAs = addMenuItem(file, QStringLiteral("E&nregistrer sous..."), names.saveAsName);
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // The exports the kind has, each an item; the previews follow the
    // pages, and printing comes before the worksheet's document.
    QAction *convert = nullptr;
    for (const exports::Export &made : exports::exportList()) {
        // An export gets an item and a writer only when it has a caption and nothing refuses it
        // for this kind; the lookups by id further down must therefore cope with a missing writer.
        if (made.menuCaption.isEmpty() || !exports::refusalFor(made, kind, {}).isEmpty())
            continue;
        if (made.id == exports::Id::PdfWorksheet) {
            QAction *print = addMenuItem(file, QStringLiteral("&Imprimer..."), QStringLiteral("mnuImprimer"));
            print->setShortcut(QKeySequence::Print);
            connect(print, &QAction::triggered, this, &EditorWindow::printWorksheet);
        }
        const bool classic = made.id == exports::Id::ClassicPage;
        QAction *item = addMenuItem(file, made.menuCaption, made.menuName);
        exportWriters_.append(ExportWriter(this, made));
        // Set on the writer inside the list, after the append, as that is the one that will be
        // used.
        if (made.id == exports::Id::PdfWorksheet)
            exportWriters_.last().takeSheetChoicesFrom(worksheetPrinter_.choices());
        // Keeps the id, not a pointer to the writer: the list may move its elements as it grows,
        // so writeExport() looks the writer up at each use.
        connect(item, &QAction::triggered, this, [this, id = made.id] { writeExport(id); });
        if (classic)
            convert = item;
        if (made.id == exports::Id::AdaptivePage) {
            QAction *preview = addMenuItem(file, QStringLiteral("&Aperçu de la page"), QStringLiteral("mnuApercu"));
            QAction *previewAdaptive = addMenuItem(file, QStringLiteral("Aperçu de la page pour &tous les écrans"),
                                                   QStringLiteral("mnuApercuAdaptee"));
            connect(preview, &QAction::triggered, this, [this] {
                if (settleUnwrittenEdits())
                    previewPage(this, buildPage());
            });
            connect(previewAdaptive, &QAction::triggered, this, [this] {
                if (settleUnwrittenEdits())
                    previewPage(this, buildAdaptivePage(adaptiveSettings()));
            });
        }
    }
    // The "Conversion HTML" button always writes the classic page, so every kind has to offer that
    // export.
    Q_ASSERT(convert);
    QAction *session = addMenuItem(file, QStringLiteral("Séance en c&lasse..."), QStringLiteral("mnuSeance"));
    connect(session, &QAction::triggered, this, &EditorWindow::startClassSession);
    // Kept because addFileMenuItem() inserts the editors' own items in front of it, above
    // "Fermer".
    lowerSeparator_ = file->addSeparator();
    lowerSeparator_->setObjectName(names.lowerSeparatorName);
    QAction *close = addMenuItem(file, QStringLiteral("&Fermer"), names.closeName);
    editMenu_ = buildEditMenu();

    // The extension is copied, since the function runs long after the constructor. The name before
    // it does not matter: an extension TLB is looked up as "exercice.TLB". An unknown one gives an
    // empty page name.
    addHelpMenu(this, names.helpMenuName, [extension = kind.extension] {
        const EditorKind *editorKind = editorKindForPath(QStringLiteral("exercice.") + extension);
        return editorKind ? editorKind->guidePage : QString();
    });

    saveButton_ = toolbarButton(this, QStringLiteral("Command4"), QStringLiteral("Enregistrer"),
                                QStringLiteral(":/pictures/save.svg"));
    convertButton_ = toolbarButton(this, QStringLiteral("Command5"), QStringLiteral("Conversion HTML"),
                                   QStringLiteral(":/pictures/convert.svg"));

    // The record functions are virtual: they are called only once the
    // window is complete, never from here.
    document_ = std::make_unique<ExerciseDocument>(
        this,
        ExerciseRecord{kind.fileFilter(), [this] { return recordLines(); },
                       [this](const QStringList &lines) {
                           // The order matters: clearing after the load drops any command the load
                           // pushed, so undo cannot bring back parts of the previous exercise. A
                           // cleared stack is also clean, which removes the title's mark.
                           loadRecord(lines);
                           undoStack_->clear();
                           focusFirstPlace();
                       },
                       kind.lineLimit, [this] { return settleUnwrittenEdits(); }, [this] { return maySetWorkAside(); },
                       [this] { undoStack_->setClean(); }},
        save);
    // "Enregistrer" waits for a file to save to, but Ctrl+S never does
    // nothing: before the first save it is "Enregistrer sous...". One of
    // the two shortcuts at a time, as two alike would silence each other.
    auto *firstSave = new QShortcut(QKeySequence::Save, this);
    connect(firstSave, &QShortcut::activated, this, [this] { document_->saveAs(); });
    // Read after document_ is built, because its constructor disables the save action; before
    // that, both shortcuts would be off.
    firstSave->setEnabled(!save->isEnabled());
    // When the first file is attached the action becomes enabled and takes over Ctrl+S.
    connect(save, &QAction::enabledChanged, firstSave, [firstSave](bool enabled) { firstSave->setEnabled(!enabled); });

    connect(open, &QAction::triggered, this, [this] { document_->open(); });
    connect(save, &QAction::triggered, this, [this] { document_->save(); });
    connect(saveAs, &QAction::triggered, this, [this] { document_->saveAs(); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { document_->saveOrSaveAs(); });
    connect(convertButton_, &QPushButton::clicked, this, [this] { writeExport(exports::Id::ClassicPage); });
    connect(close, &QAction::triggered, this, &QWidget::close);
}

QAction *EditorWindow::addFileMenuItem(const QString &caption, const QString &name)
{
    return insertMenuItem(fileMenu_, lowerSeparator_, caption, name);
}

QMenu *EditorWindow::buildEditMenu()
{
    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Édition"));
    edit->setObjectName(QStringLiteral("edition"));
    QAction *undo = addMenuItem(edit, QStringLiteral("&Annuler"), QStringLiteral("mnuAnnuler"));
    undo->setShortcut(QKeySequence::Undo);
    QAction *redo = addMenuItem(edit, QStringLiteral("&Rétablir"), QStringLiteral("mnuRetablir"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // The stack signals changes only, and an empty one has none to tell, so both items must start
    // disabled by hand.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(undoStack_, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(undoStack_, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(undo, &QAction::triggered, undoStack_, &QUndoStack::undo);
    connect(redo, &QAction::triggered, undoStack_, &QUndoStack::redo);
    return edit;
}

void EditorWindow::addGridItems(GridEditor *grid)
{
    connect(addFileMenuItem(QStringLiteral("Importer &un tableur (CSV)..."), QStringLiteral("mnuImportCsv")),
            &QAction::triggered, grid, &GridEditor::importSpreadsheet);
    editMenu_->addSeparator();
    // These are the grid's own actions, not copies, so enabling or disabling one in the grid shows
    // in the menu as well.
    editMenu_->addActions(grid->rowActions());
}

bool editorsMaySetWorkAside()
{
    // Asks the visible editors one after another and stops at the first refusal. Nothing is closed
    // here, but an exercise saved on the way stays saved even if a later editor refuses.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *editor = qobject_cast<EditorWindow *>(window);
        if (editor && editor->isVisible() && !editor->maySetWorkAside())
            return false;
    }
    return true;
}

bool EditorWindow::maySetWorkAside()
{
    // Comes before the look at the stack, since settling an edit may itself make the exercise a
    // changed one.
    if (!settleUnwrittenEdits())
        return false;
    if (undoStack_->isClean())
        return true;
    const QString question = QStringLiteral("Enregistrer les modifications de « %1 » ?").arg(document_->name());
    switch (
        appDialogs().askChoice(this, question, QStringLiteral("Enregistrer"), QStringLiteral("Ne pas enregistrer"))) {
    // The variant without a readiness check, as the edits were settled above. A cancelled file
    // dialog or a failed write returns false, so the work is not set aside.
    case Dialogs::Answer::Yes: return document_->saveOrSaveAsReady();
    case Dialogs::Answer::No: return true;
    case Dialogs::Answer::Cancel: break;
    }
    return false;
}

QWidget *EditorWindow::makeCentralWidget()
{
    auto *central = new QWidget;
    central->setObjectName(QStringLiteral("centre"));
    // The rule names the widget by its object name; a plain background rule would also colour the
    // widgets placed inside it.
    central->setStyleSheet(QStringLiteral("#centre { background-color: rgb(255, 255, 192); }"));
    setCentralWidget(central);
    return central;
}

void EditorWindow::resizeAtLeast(int width, int height)
{
    // Measured in the fonts the style sheets give, not the default ones.
    ensurePolished();
    // Takes the larger of each dimension: 600 by 400 asked with a hint of 640 by 380 gives 640 by
    // 400, so no text is cut off.
    resize(QSize(width, height).expandedTo(sizeHint()));
}

void EditorWindow::setTabOrderOf(const QList<QWidget *> &widgets)
{
    // Links neighbours in pairs: A, B, C gives A to B, then B to C. A list of one widget or none
    // changes nothing.
    for (qsizetype n = 1; n < widgets.size(); ++n)
        setTabOrder(widgets[n - 1], widgets[n]);
}

void EditorWindow::showCentredOn(const QWidget *other, QPoint shift)
{
    // Before the first show the frame may not be known yet, so the size is at least that of the
    // window itself.
    QRect placed(QPoint(), frameGeometry().size().expandedTo(size()));
    placed.moveCenter(other->frameGeometry().center() + shift);
    if (const QScreen *screen = other->screen()) {
        const QRect room = screen->availableGeometry();
        // On a screen from 0 to 1919, a window 800 wide may start between 0 and 1119, so a start
        // at 1300 becomes 1119. If it is wider than the screen, the upper bound would fall below
        // the lower one, which std::clamp does not allow; max then pins the window to the left
        // edge.
        placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() - placed.width())));
        placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() - placed.height())));
    }
    // Moved before it is shown, so it does not appear elsewhere first.
    move(placed.topLeft());
    show();
}

exports::Material EditorWindow::material() const
{
    exports::Material material;
    // The material points into this window, as do the functions below, so it must not outlive it.
    material.kind = &kind_;
    const QString path = document_->path();
    // The name stays empty for an exercise not saved yet.
    if (!path.isEmpty())
        material.name = QFileInfo(path).completeBaseName();
    // Pages, worksheet and lines are handed over as functions, so an export builds only what it
    // asks for, from the exercise as it is at that moment.
    material.page = [this](conversion::Page which, const adaptive_frame::Settings &settings) -> FileResult<PageText> {
        return which == conversion::Page::Adaptive ? buildAdaptivePage(settings) : buildPage();
    };
    material.worksheet = [this]() -> FileResult<Worksheet> { return buildWorksheet(); };
    material.lines = [this]() -> FileResult<QStringList> { return recordLines(); };
    return material;
}

void EditorWindow::writeExport(exports::Id id)
{
    if (!settleUnwrittenEdits())
        return;
    // An id this kind has no writer for writes nothing.
    for (ExportWriter &writer : exportWriters_) {
        if (writer.made().id == id)
            writer.write(material(), document_->path());
    }
}

QString EditorWindow::exportPath(exports::Id id) const
{
    for (const ExportWriter &writer : exportWriters_) {
        if (writer.made().id == id)
            return writer.lastPath();
    }
    // Reached when the kind does not offer this export.
    return {};
}

void EditorWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A window hidden and shown again gets this event each time; the focus is placed at the first
    // showing only, so the teacher's place is kept afterwards.
    if (!shownBefore_) {
        shownBefore_ = true;
        focusFirstPlace();
    }
}

adaptive_frame::Settings EditorWindow::adaptiveSettings() const
{
    // The preview and the class session take their settings from the export's writer, so all three
    // build the page with the same ones. Without that writer the defaults serve.
    for (const ExportWriter &writer : exportWriters_) {
        if (writer.made().id == exports::Id::AdaptivePage)
            return writer.adaptiveSettings();
    }
    return {};
}

void EditorWindow::printWorksheet()
{
    if (settleUnwrittenEdits())
        worksheetPrinter_.print(buildWorksheet(), material().name);
}

void EditorWindow::startClassSession()
{
    // One session at a time for each editor: asking again brings the running one forward. Its
    // window deletes itself when closed, so session_ has to become null by then for another to
    // start.
    if (session_) {
        session_->raise();
        session_->activateWindow();
        return;
    }
    if (!settleUnwrittenEdits())
        return;
    const QString path = document_->path();
    // The page is turned into bytes now, so later edits in this window do not reach the students
    // of a running session. An exercise not saved yet goes under the name of its kind.
    classroom::SessionExercise exercise{path.isEmpty() ? kind_.name : QFileInfo(path).completeBaseName(),
                                        page::toBytes(buildAdaptivePage(adaptiveSettings()))};
    auto *window = new SessionWindow({exercise}, this);
    // The window tried to listen while it was being built. It was never shown or closed, so it
    // does not delete itself and is deleted here, after its reason has been read.
    if (!window->listening()) {
        appDialogs().warn(this, window->failure());
        delete window;
        return;
    }
    session_ = window;
    window->show();
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    // The exercise is asked about first, then the session. A refusal at either step keeps this
    // window open, even if the exercise has just been saved.
    if (!maySetWorkAside()) {
        event->ignore();
        return;
    }
    // The class's results go with the window only once the teacher says so.
    if (session_ && !session_->close()) {
        event->ignore();
        return;
    }
    // Sent once nothing can refuse the closing any more, while the window still exists.
    emit closed();
    event->accept();
}
