/*
 * Builds a fixed-size dialog with the program's name, version and credits, and starts the system's
 * information program on demand. The way in is showAboutWindow: it creates the window when it
 * holds none, then brings it to the front. The credits come from the settings, and the program to
 * start from a lookup that can be replaced. The dialog has no parent and deletes itself on
 * closing, so one static pointer is what links successive calls.
 */
#include "gui/shell/AboutWindow.h"

#include "core/settings/ProductSettings.h"
#include "gui/platform/BusyPointer.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/SystemInfo.h"
#include "gui/shell/GuideWindow.h"
#include "gui/shell/Picture.h"
#include "gui/shell/ShellLook.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

using namespace shell_look;

namespace {

QGroupBox *creditsFrame()
{
    const settings::AboutCredits credits = settings::aboutCredits();
    const QFont font = times(9.75, true);
    const QFont valueFont = times(9.75, true, true);

    auto *frame = new QGroupBox(QStringLiteral("Crédits"));
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFont(valueFont);
    paint(frame, kPeach, kRed);

    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(1, 1);
    const auto addPair = [&](const QString &caption, const QString &value) {
        // An empty grid already counts one row, so the first pair goes to row 1 and row 0 stays
        // empty. The number is read once because adding the caption makes the grid grow: a second
        // rowCount() would put the value one row lower.
        const int row = grid->rowCount();
        grid->addWidget(plainLabel(caption, font, Qt::black), row, 0);
        grid->addWidget(plainLabel(value, valueFont, kRed), row, 1);
    };
    addPair(QStringLiteral("Responsable: "), credits.responsible);
    addPair(QStringLiteral("Réalisation :"), credits.builtBy);
    // A licence line has no caption, so it spans both columns; taking the next free row lets the
    // number of lines vary.
    for (const QString &line : credits.licenceLines)
        grid->addWidget(plainLabel(line, font, kDarkBlue), grid->rowCount(), 0, 1, 2);
    addPair(QStringLiteral("Courriel:"), credits.email);
    addPair(QStringLiteral("Site:"), credits.site);
    return frame;
}

} // namespace

AboutWindow::AboutWindow()
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Tavrona Lexima - A propos de "));
    // Closing deletes the object, so it must be made with new, and a plain pointer kept to it
    // would dangle; showAboutWindow holds a QPointer for that reason.
    setAttribute(Qt::WA_DeleteOnClose);
    paint(this, kPaleYellow);

    QLabel *title = boxedLabel(QStringLiteral("Exercices"), times(26.25, true), kLightBlue);
    title->setObjectName(QStringLiteral("lblTitle"));

    auto *icon = new Picture(QStringLiteral("picIcon"), QStringLiteral(":/pictures/icon.svg"), {96, 96});

    QLabel *version = boxedLabel(QStringLiteral("Version " LEXIMA_VERSION), times(14.25, true, true), kPeach, kBlue);
    version->setObjectName(QStringLiteral("lblVersion"));

    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true); // Esc goes to the dialog's reject, which closes it the same way
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    auto *sysInfo = new QPushButton(QStringLiteral("&Infos système..."));
    sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    connect(sysInfo, &QPushButton::clicked, this, &AboutWindow::StartSysInfo);

    auto *details = new QVBoxLayout;
    details->addWidget(version);
    details->addWidget(creditsFrame());

    auto *middle = new QHBoxLayout;
    middle->addWidget(icon, 0, Qt::AlignTop);
    middle->addSpacing(6);
    middle->addLayout(details, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(sysInfo);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(4);
    layout->addWidget(title);
    layout->addWidget(line(kBlue, 2));
    layout->addWidget(line(kLightBlue, 2));
    layout->addLayout(middle);
    layout->addLayout(buttons);
    ok->setFocus();
    // F1 opens the guide here too, as in every window.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            [this] { showGuide(this, QStringLiteral("index.html#licence")); });
    // Larger only where the fonts need it.
    setFixedSize(sizeHint().expandedTo(clientSize(7455, 4380)));
}

void AboutWindow::StartSysInfo()
{
    // The first pair of parentheses fetches the current lookup function, the second calls it.
    // Asking at each click lets a lookup set while the window is open take effect.
    const QString program = systemInfoLookup()();
    // An empty path stops before any start is tried, and a path that fails to start ends in the
    // same message. A detached program can go on running after this one ends.
    if (program.isEmpty() || !QProcess::startDetached(program, {}))
        appDialogs().inform(this, QStringLiteral("Les informations système ne sont pas disponibles actuellement"));
}

void showAboutWindow(QWidget *asker)
{
    // Turns null by itself when closing deletes the window, so the next call builds a new one.
    static QPointer<AboutWindow> window;
    BusyPointer busy;
    if (!window) {
        window = new AboutWindow;
        if (asker) {
            // Only a new window is centred on the asker; one already open stays where the user
            // moved it.
            QRect frame = window->frameGeometry();
            frame.moveCenter(asker->frameGeometry().center());
            window->move(frame.topLeft());
        } else {
            centreOnScreen(window);
        }
    }
    window->show();
    window->raise();
    window->activateWindow();
}
