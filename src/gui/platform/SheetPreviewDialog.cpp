/*
 * Shows pages in a print preview, lets the user change a sheet's title, instruction and answer
 * key, and sends the result to a printer. Both public constructors end in the private one, which
 * builds the widgets and, when given choices, the fields. Preview and printing share one path: the
 * preview widget emits paintRequested, and paint_ draws with the choices read from the fields at
 * that moment. An edit therefore only has to ask for a new preview. The printer belongs to the
 * caller and must outlive the dialog.
 */
#include "gui/platform/SheetPreviewDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

SheetChoiceFields::SheetChoiceFields(QWidget *dialog, const SheetChoices &choices)
    : title(new QLineEdit(choices.title, dialog)),
      instruction(new QLineEdit(choices.instruction, dialog)),
      withKey(new QCheckBox(QStringLiteral("Avec le corrigé"), dialog))
{
    title->setObjectName(QStringLiteral("titre"));
    instruction->setObjectName(QStringLiteral("consigne"));
    withKey->setObjectName(QStringLiteral("corrige"));
    withKey->setChecked(choices.withKey);
    // A long instruction shows from its start.
    title->setCursorPosition(0);
    instruction->setCursorPosition(0);
}

void SheetChoiceFields::addTo(QGridLayout &grid, int row, int columns)
{
    QWidget *parent = title->parentWidget();
    auto *titleLabel = new QLabel(QStringLiteral("&Titre :"), parent);
    titleLabel->setBuddy(title);
    auto *instructionLabel = new QLabel(QStringLiteral("C&onsigne :"), parent);
    instructionLabel->setBuddy(instruction);
    grid.addWidget(titleLabel, row, 0);
    // The label takes one column and the field the rest: columns = 4 gives a span of 3, columns =
    // 2 a span of 1. The lower bound keeps the span at 1 when columns is 1 or less.
    grid.addWidget(title, row, 1, 1, std::max(1, columns - 1));
    grid.addWidget(instructionLabel, row + 1, 0);
    grid.addWidget(instruction, row + 1, 1, 1, std::max(1, columns - 1));
    grid.addWidget(withKey, row + 2, 0, 1, std::max(1, columns));
}

SheetChoices SheetChoiceFields::choices() const
{
    return {title->text(), instruction->text(), withKey->isChecked()};
}

SheetPreviewDialog::SheetPreviewDialog(QPrinter &printer, const SheetChoices &choices, Dialogs::PaintPages paint,
                                       QWidget *parent)
    : SheetPreviewDialog(printer, std::move(paint), &choices,
                         QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur. Installez-en une, ou "
                                        "enregistrez la fiche par « Exporter en PDF... » dans le menu Fichier."),
                         parent)
{}

// The simple painter is wrapped in one that drops the choices, so paint_ has a single form. The
// null pointer leaves fields_ empty, and choices() then returns default values.
SheetPreviewDialog::SheetPreviewDialog(QPrinter &printer, const std::function<void(QPrinter &printer)> &paint,
                                       const QString &withoutPrinter, QWidget *parent)
    : SheetPreviewDialog(
        printer, [paint](QPrinter &pages, const SheetChoices &) { paint(pages); }, nullptr, withoutPrinter, parent)
{}

SheetPreviewDialog::SheetPreviewDialog(QPrinter &printer, Dialogs::PaintPages paint, const SheetChoices *choices,
                                       QString withoutPrinter, QWidget *parent)
    : QDialog(parent),
      printer_(printer),
      paint_(std::move(paint)),
      withoutPrinter_(std::move(withoutPrinter)),
      preview_(new QPrintPreviewWidget(&printer, this)),
      printButton_(new QPushButton(QStringLiteral("&Imprimer"), this)),
      typing_(new QTimer(this))
{
    setWindowTitle(QStringLiteral("Imprimer"));
    preview_->setObjectName(QStringLiteral("apercu"));
    printButton_->setObjectName(QStringLiteral("imprimer"));
    // The method is named through this-> because the constructor's parameter choices hides it. The
    // method reads the fields afresh at each request; the parameter holds only the starting values
    // and is not kept after construction.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter *pages) { paint_(*pages, this->choices()); });

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(printButton_, QDialogButtonBox::AcceptRole);
    QPushButton *cancel = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("annuler"));
    printButton_->setDefault(true);
    connect(printButton_, &QPushButton::clicked, this, &SheetPreviewDialog::print);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, &SheetPreviewDialog::print);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(preview_, 1);
    // Holds the end of the tab chain built so far, so the links made after the fields work in both
    // cases: without fields, the print button leads straight to the cancel button.
    QWidget *last = printButton_;
    if (choices) {
        fields_.emplace(this, *choices);
        // Drawn again once the teacher stops typing, not at every key.
        typing_->setSingleShot(true);
        typing_->setInterval(400);
        // Each edit restarts the single-shot timer: keys at 0, 150 and 300 ms give one redraw, at
        // about 700 ms.
        connect(typing_, &QTimer::timeout, preview_, &QPrintPreviewWidget::updatePreview);
        for (QLineEdit *field : {fields_->title, fields_->instruction})
            connect(field, &QLineEdit::textEdited, typing_, qOverload<>(&QTimer::start));
        connect(fields_->withKey, &QCheckBox::toggled, preview_, &QPrintPreviewWidget::updatePreview);
        auto *grid = new QGridLayout;
        fields_->addTo(*grid, 0, 2);
        layout->addLayout(grid);
        for (QWidget *next : std::initializer_list<QWidget *>{fields_->withKey, fields_->title, fields_->instruction}) {
            setTabOrder(last, next);
            last = next;
        }
    }
    layout->addWidget(buttons);

    setTabOrder(last, cancel);
    setTabOrder(cancel, preview_);
    printButton_->setFocus();
    // A page's height where the screen has it, never more than the screen.
    const QRect screen = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // With 1366 by 728 pixels available, nine tenths are 1229 by 655, so the dialog becomes 820 by
    // 655.
    resize(std::min(820, screen.width() * 9 / 10), std::min(900, screen.height() * 9 / 10));
}

void SheetPreviewDialog::print()
{
    // The print dialog runs its own event loop, in which a pending timeout would redraw the
    // preview. Printing does not need that redraw, since it reads the fields again.
    typing_->stop();
    // The job's name, and the file's when printing to a file: the sheet's
    // title, never one a system refuses.
    if (fields_) {
        const QString name = fileNameOfTitle(fields_->title->text());
        printer_.setDocName(name.isEmpty() ? QStringLiteral("fiche") : name);
    }
#ifdef Q_OS_WIN
    // The system's dialog opens for one of its printers only: on a
    // machine without any, the button would do nothing at all.
    if (printer_.outputFormat() != QPrinter::NativeFormat) {
        // A QPrinter on a machine with no printer falls back to PDF output, which is what the test
        // detects. The preview stays open after the message.
        appDialogs().warn(this, withoutPrinter_);
        return;
    }
#endif
    QPrintDialog choose(&printer_, this);
    choose.setWindowTitle(QStringLiteral("Imprimer"));
    // The pages print whole: pages from-to would be offered and ignored.
    choose.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (choose.exec() != QDialog::Accepted)
        return;
    // This emits paintRequested with the real printer, so the lambda connected in the constructor
    // paints the job from the current fields. Cancelling the print dialog skips it and leaves the
    // preview open.
    preview_->print();
    accept();
}
