/*
 * Builds the main window from the list of editor kinds and opens an editor for each kind chosen or
 * each file given. A menu item, a picture and a label of one kind all lead to openEditor(), which
 * makes the editor, reads the file if there is one, counts the editor in openEditors_ and hides
 * this window. Each editor's closed signal takes one off that count, and the window comes back at
 * zero. openFiles() goes the same way for several files, keeping at most one per kind.
 */
#include "gui/app/ChooserWindow.h"

#include "core/conversion/PageConversion.h"
#include "gui/app/EditorKinds.h"
#include "gui/editor/EditorWindow.h"
#include "gui/platform/BusyPointer.h"
#include "gui/platform/Dialogs.h"
#include "gui/shell/AboutWindow.h"
#include "gui/shell/Clicks.h"
#include "gui/shell/Picture.h"
#include "gui/shell/ShellLook.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

using namespace shell_look;

namespace {

QAction *addItem(QMenu *menu, const QString &caption, const QString &name)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

} // namespace

ChooserWindow::ChooserWindow()
{
    setObjectName(QStringLiteral("menu01"));
    setWindowTitle(QStringLiteral("Tavrona Lexima - Exercices"));
    // Closing deletes the window, so it must be created with new. Hiding it deletes nothing, which
    // is why openEditor() hides it and can bring it back later.
    setAttribute(Qt::WA_DeleteOnClose);

    QMenu *file = menuBar()->addMenu(QStringLiteral("&Fichier"));
    file->setObjectName(QStringLiteral("fichier"));
    QAction *quit = addItem(file, QStringLiteral("&Quitter"), QStringLiteral("Quitter"));
    // No window is asked to close, so none runs its close steps; only
    // work not saved is asked about first.
    connect(quit, &QAction::triggered, this, [] {
        if (editorsMaySetWorkAside())
            QCoreApplication::exit(0);
    });
    QMenu *kinds = menuBar()->addMenu(QStringLiteral("&Exercices"));
    kinds->setObjectName(QStringLiteral("exercices"));
    QMenu *help = menuBar()->addMenu(QStringLiteral("&Aide"));
    help->setObjectName(QStringLiteral("aide"));
    QAction *about = addItem(help, QStringLiteral("&A propos de..."), QStringLiteral("about"));
    connect(about, &QAction::triggered, this, [this] { showAboutWindow(this); });

    auto *central = new QWidget;
    paint(central, kPaleYellow);
    setCentralWidget(central);

    QLabel *heading = boxedLabel(QStringLiteral("Tavrona Lexima - Exercices"), times(24, true), kLightBlue);
    heading->setObjectName(QStringLiteral("titre"));

    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto *rows = new QGridLayout(frame);
    rows->setContentsMargins(8, 4, 8, 4);
    rows->setHorizontalSpacing(16);
    rows->setVerticalSpacing(3);
    rows->setColumnStretch(1, 1);

    const QCursor hand = pointingHand();
    int gridRow = 0;
    for (const EditorKind &kind : editorKinds()) {
        // The lambda holds a reference to the list's own entry, not a copy, so the list must stay
        // alive and unchanged as long as this window.
        const auto open = [this, &kind] { openEditor(kind); };
        connect(addItem(kinds, kind.itemCaption, kind.itemName), &QAction::triggered, this, open);

        // A rule goes before each row but the first and takes a grid row of its own: the kinds
        // land on rows 0, 2, 4 and so on, the rules on 1, 3, 5.
        if (gridRow > 0)
            rows->addWidget(line(kBlue, 2), gridRow++, 0, 1, 2);
        auto *image =
            new Picture(kind.pictureName, QStringLiteral(":/pictures/") + kind.picture, {pixels(2595), pixels(1260)});
        image->setFrameStyle(QFrame::Box | QFrame::Plain);
        image->setToolTip(kind.pictureTip);
        image->setAccessibleName(kind.pictureTip);
        QLabel *label = plainLabel(kind.label, times(kind.labelPoints, false, true), kDarkBlue);
        label->setObjectName(kind.labelName);
        label->setWordWrap(true);
        // Wide enough for every caption but the Mercavia one, which then
        // takes two lines of about the same length.
        label->setFixedWidth(pixels(5175));
        for (QWidget *target : QList<QWidget *>{image, label}) {
            target->setCursor(hand);
            onClick(target, open);
        }
        rows->addWidget(image, gridRow, 0);
        rows->addWidget(label, gridRow++, 1);
    }

    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(4);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addWidget(frame, 1);

    resize(clientSize(9225, 6975));
    centreOnScreen(this);
}

void ChooserWindow::openFiles(const QStringList &paths)
{
    // Keyed by the entry's address, which works because editorKindForPath() returns pointers into
    // the one shared list.
    QHash<const EditorKind *, QString> opened;
    for (const QString &path : paths) {
        const EditorKind *kind = editorKindForPath(path);
        if (!kind) {
            appDialogs().warn(this, conversion::unknownKindMessage(path));
        } else if (opened.contains(kind)) {
            appDialogs().warn(this, QStringLiteral("Le fichier %1 n'a pas été ouvert : l'éditeur « %2 » a déjà "
                                                   "ouvert %3, et il n'ouvre qu'un exercice à la fois. Ouvrez-le "
                                                   "ensuite par « Editer un exercice ».")
                                        .arg(QDir::toNativeSeparators(path), kind->pictureTip,
                                             QDir::toNativeSeparators(opened.value(kind))));
        } else if (openEditor(*kind, path, cascadeStep() * int(opened.size()))) {
            // Entered only once the file was read, so an unreadable file leaves its kind free for
            // a later one and takes no step of the cascade. The first editor opens with a shift of
            // 0, the second of one step, the third of two.
            opened.insert(kind, path);
        }
    }
    if (openEditors_ == 0)
        comeBack();
}

// With a font 16 pixels high the step is 32, so a third editor stands 64 pixels right and down of
// the centre.
int ChooserWindow::cascadeStep() const
{
    // About a title bar's height: each window's title shows under the next.
    return 2 * fontMetrics().height();
}

bool ChooserWindow::openEditor(const EditorKind &kind, const QString &path, int shift)
{
    EditorWindow *editor;
    {
        // The inner block ends the busy pointer before the file is read, as the reading may stop
        // to show the teacher a message.
        BusyPointer busy;
        editor = kind.create();
    }
    // Read as "Editer un exercice" reads, saying why a file could not be.
    if (!path.isEmpty() && !editor->document().openFile(path)) {
        // The editor is neither counted nor connected yet, so deleting it here leaves openEditors_
        // right.
        delete editor;
        return false;
    }
    // Counted only after a successful read, and matched by one decrement when the editor closes; a
    // path that skips either would keep the chooser hidden or bring it back too early.
    ++openEditors_;
    connect(editor, &EditorWindow::closed, this, [this] {
        if (--openEditors_ == 0)
            comeBack();
    });
    BusyPointer busy;
    // Shown before the chooser hides, so that a window of the program stays on screen. For a
    // second file the chooser is already hidden and hide() does nothing.
    editor->showCentredOn(this, QPoint(shift, shift));
    hide();
    return true;
}

// Also serves a chooser never shown before, when the files named on the command line gave no
// editor.
void ChooserWindow::comeBack()
{
    show();
    activateWindow();
}
