#include "gui/app/SplashWindow.h"

#include "core/settings/ProductSettings.h"
#include "gui/app/ChooserWindow.h"
#include "gui/shell/Clicks.h"
#include "gui/shell/Picture.h"
#include "gui/shell/ShellLook.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace shell_look;

SplashWindow::SplashWindow() : QFrame(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(pixels(7275), pixels(4110));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    paint(this, kPaleYellow);

    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);

    QLabel *product = boxedLabel(QStringLiteral("TAVRONA LEXIMA"), times(24, true), kLightBlue);
    product->setObjectName(QStringLiteral("lblProductName"));
    QLabel *exercises = boxedLabel(QStringLiteral("Exercices"), times(26.25, true), kLightBlue);
    exercises->setObjectName(QStringLiteral("lblExercices"));
    // A label takes "&" literally: this is the caption "Windows 98, NT, 2000 && XP" as shown.
    QLabel *platforms = plainLabel(QStringLiteral("Windows 98, NT, 2000 & XP"), times(12, true, true), kRed);
    platforms->setObjectName(QStringLiteral("lblPlatform"));
    platforms->setAlignment(Qt::AlignCenter);

    // Clicks on frame end the splash, and Qt passes a press that a child ignores up to its parent.
    // The band therefore has to stop them itself, or a click on the date would reach frame.
    auto *band = new QWidget;
    band->setObjectName(QStringLiteral("bandeau"));
    paint(band, kLightBlue);
    // The band and its date are the splash's only dead spots.
    band->setAttribute(Qt::WA_NoMousePropagation);
    QLabel *version = plainLabel(QStringLiteral("Version " LEXIMA_VERSION), times(18, true), Qt::white);
    version->setObjectName(QStringLiteral("lblVersion"));
    QLabel *date = plainLabel(QStringLiteral("Janvier 2005"), times(14.25, true), Qt::white);
    date->setObjectName(QStringLiteral("lblDate"));
    auto *bandLayout = new QHBoxLayout(band);
    bandLayout->setContentsMargins(12, 3, 12, 3);
    // The stretches share the spare width 1:2:1, so 40 spare pixels become 10 before the version,
    // 20 between the two labels and 10 after the date.
    bandLayout->addStretch(1);
    bandLayout->addWidget(version);
    bandLayout->addStretch(2);
    bandLayout->addWidget(date, 0, Qt::AlignBottom);
    bandLayout->addStretch(1);

    QLabel *credit = plainLabel(settings::makerCredit(), times(9.75, true), Qt::white);
    credit->setObjectName(QStringLiteral("lblCredit"));
    credit->setAlignment(Qt::AlignCenter);
    credit->setWordWrap(true); // one line in Times New Roman, two in a wider stand-in
    paint(credit, kBlue, Qt::white);

    auto *logo = new Picture(QStringLiteral("imgLogo"), QStringLiteral(":/pictures/splash_logo.svg"), {82, 90});
    auto *talk = new Picture(QStringLiteral("Image1"), QStringLiteral(":/pictures/splash_talk.svg"), {82, 90});

    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setVerticalSpacing(6);
    grid->addWidget(product, 0, 0, 1, 3);
    grid->addWidget(logo, 1, 0);
    grid->addWidget(exercises, 1, 1, Qt::AlignCenter);
    grid->addWidget(talk, 1, 2);
    grid->addWidget(platforms, 2, 0, 1, 3);
    grid->addWidget(band, 3, 0, 1, 3);
    grid->addWidget(credit, 4, 0, 1, 3);
    // The middle column and the row of pictures take the spare space, so the other rows keep their
    // height.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addWidget(frame);

    for (QWidget *target : QList<QWidget *>{frame, product, exercises, platforms, version, credit, logo, talk})
        onClick(target, [this] { leave(); });

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setSingleShot(true);
    timer_->setInterval(3000);
    connect(timer_, &QTimer::timeout, this, &SplashWindow::leave);
    timer_->start();

    centreOnScreen(this);
}

// Space and Return carry text, so they end the splash as a letter does.
void SplashWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys that type nothing (Shift, arrows, function keys) leave it be.
    if (event->text().isEmpty()) {
        QFrame::keyPressEvent(event);
        return;
    }
    leave();
}

void SplashWindow::leave()
{
    if (left_)
        return;
    left_ = true;
    timer_->stop();
    // The chooser is shown before the splash goes, so there is never a
    // moment without a window for the program to take as its end.
    auto *chooser = new ChooserWindow;
    chooser->show();
    // The keys go on to the chooser, which the teacher drives by them too.
    chooser->activateWindow();
    hide();
    deleteLater();
}
