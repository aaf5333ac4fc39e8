#include "gui/app/ChooserWindow.h"

#include "gui/app/AboutWindow.h"
#include "gui/app/Clicks.h"
#include "gui/app/Picture.h"
#include "gui/app/ShellLook.h"
#include "gui/platform/BusyPointer.h"
#include "gui/editor/EditorWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

using namespace shell_look;

namespace {

struct KindRow
{
    ExerciseKindId kind;
    const char *itemCaption, *itemName;
    const char *pictureName, *picture, *tip;
    const char *labelName, *label;
    double points;
};

const KindRow kRows[] = {
    {ExerciseKindId::MultipleChoice, "&Choix multiple", "choixmultiple", "Image2", "kind_multiple_choice",
     "Choix multiple", "Label4", "Choix multiple", 27.75},
    {ExerciseKindId::WordMarket, "&Mercavia, le marché des mots", "Mercavia", "Image1", "kind_word_market",
     "Mercavia, le marché des mots", "Label3", "MERCAVIA, le marché des mots", 26.25},
    {ExerciseKindId::WordPath, "&Mots sur sentier", "sentier", "Image3", "kind_word_path", "Mots sur sentier",
     "Label5", "Mots sur sentier", 26.25},
    {ExerciseKindId::Puzzle, "&Le Puzzle", "puzzle", "Image4", "kind_puzzle", "Le Puzzle", "Label6",
     "Le Puzzle", 26.25},
};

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
    setAttribute(Qt::WA_DeleteOnClose);

    QMenu *file = menuBar()->addMenu(QStringLiteral("&Fichier"));
    file->setObjectName(QStringLiteral("fichier"));
    QAction *quit = addItem(file, QStringLiteral("&Quitter"), QStringLiteral("Quitter"));
    // At once: no window is asked to close, so none runs its close steps.
    connect(quit, &QAction::triggered, this, [] { QCoreApplication::exit(0); });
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
    for (const KindRow &row : kRows) {
        const auto open = [this, kind = row.kind] { openEditor(kind); };
        connect(addItem(kinds, QString::fromUtf8(row.itemCaption), QString::fromUtf8(row.itemName)),
                &QAction::triggered, this, open);

        if (gridRow > 0)
            rows->addWidget(line(kBlue, 2), gridRow++, 0, 1, 2);
        auto *image = new Picture(QString::fromUtf8(row.pictureName),
                                  QStringLiteral(":/pictures/%1.svg").arg(QString::fromUtf8(row.picture)),
                                  {pixels(2595), pixels(1260)});
        image->setFrameStyle(QFrame::Box | QFrame::Plain);
        image->setToolTip(QString::fromUtf8(row.tip));
        QLabel *label = plainLabel(QString::fromUtf8(row.label), times(row.points, false, true), kDarkBlue);
        label->setObjectName(QString::fromUtf8(row.labelName));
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

void ChooserWindow::openEditor(ExerciseKindId kind)
{
    BusyPointer busy;
    EditorWindow *editor = createEditor(kind);
    if (!editor)
        return;
    connect(editor, &EditorWindow::closed, this, [this] {
        show();
        activateWindow();
    });
    editor->show();
    hide();
}
