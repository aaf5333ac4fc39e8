/*
 * Puts the program's questions to the user through Qt's modal dialogs and hands the answers back
 * as plain values. Saving goes in two steps: the base class's public save methods call a virtual
 * ask method for the name, then complete it with the filter's extension, so another implementation
 * of the ask methods gets the same completion. Callers reach the dialogs through appDialogs(),
 * which returns the installed replacement or, without one, the Qt dialogs. Options shown beside a
 * file name or a preview travel through a reference: they fill the fields first and are
 * overwritten when the dialog has ended.
 */
#include "gui/platform/QtDialogs.h"

#include "gui/platform/FileDialog.h"
#include "gui/platform/SheetPreviewDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

// Built on the first call, which appDialogs() makes only while no replacement is installed.
QtDialogs &realDialogs()
{
    static QtDialogs dialogs;
    return dialogs;
}

// Not owned here: whoever installs an object must keep it alive until another one or null takes
// its place.
Dialogs *currentDialogs = nullptr;

// An empty name counts as no choice, so callers have a single "nothing chosen" case to test.
std::optional<QString> chosen(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

// While a modal dialog waits for the user, the pointer must not be the
// hourglass, or the teacher would think the program busy.
class NormalPointerWhileAsking
{
public:
    NormalPointerWhileAsking()
    {
        // Override cursors form a stack: the arrow goes on top of the hourglass, and taking it off
        // brings the hourglass back. With no override there is nothing to cover, and pushed_ stays
        // false so that the destructor doesn't pop an entry that isn't its own.
        if (QApplication::overrideCursor()) {
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            pushed_ = true;
        }
    }
    ~NormalPointerWhileAsking()
    {
        if (pushed_)
            QApplication::restoreOverrideCursor();
    }

private:
    bool pushed_ = false;
};

} // namespace

// The virtual call only gets the name; the extension is added here, outside the overrides. A
// cancelled dialog passes through as nullopt, without any name being made up.
std::optional<QString> Dialogs::saveFileName(QWidget *parent, const QString &filter, const QString &initialName)
{
    const std::optional<QString> typed = askSaveFileName(parent, filter, initialName);
    if (!typed)
        return typed;
    return withFilterExtension(*typed, filter);
}

std::optional<QString> Dialogs::saveAdaptivePageFileName(QWidget *parent, const QString &filter,
                                                         const QString &initialName, adaptive_frame::Settings &settings)
{
    const std::optional<QString> typed = askSaveAdaptivePageFileName(parent, filter, initialName, settings);
    if (!typed)
        return typed;
    return withFilterExtension(*typed, filter);
}

std::optional<QString> Dialogs::saveSheetFileName(QWidget *parent, const QString &filter, const QString &initialName,
                                                  SheetChoices &choices)
{
    const std::optional<QString> typed = askSaveSheetFileName(parent, filter, initialName, choices);
    if (!typed)
        return typed;
    return withFilterExtension(*typed, filter);
}

QString withFilterExtension(const QString &name, const QString &filter)
{
    // As a file dialog's default suffix: only a name with no dot at all
    // gets one; a folder's name stays, for the write to refuse it.
    // Of several filters, the first: the Qt dialog itself gives a name the
    // extension of the filter the teacher picked.
    const QString pattern = filter.section(QLatin1Char('|'), 1, 1);
    // Only the last part of the path is searched for a dot. With the filter "Text|*.txt", the
    // section after the first bar is "*.txt" and mid(1) drops its star: "v1.2/list" becomes
    // "v1.2/list.txt", while "list.old" stays as typed. A filter without a bar gives an empty
    // pattern, and the name is returned unchanged.
    const QFileInfo typed(name);
    if (!pattern.startsWith(QLatin1String("*.")) || typed.fileName().contains(QLatin1Char('.')) || typed.isDir())
        return name;
    return name + pattern.mid(1);
}

// Trimming comes first, so that a tab or line break at either end vanishes instead of turning into
// a dash. Inside, one character replaces one: "Unit 3: a/b" becomes "Unit 3- a-b". An empty or
// blank title gives an empty name, which the caller has to expect.
QString fileNameOfTitle(const QString &title)
{
    QString name = title.trimmed();
    for (QChar &c : name) {
        if (QStringView(u":/\\*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = u'-';
    }
    return name;
}

Dialogs &appDialogs()
{
    return currentDialogs ? *currentDialogs : realDialogs();
}

// Null brings the Qt dialogs back. The pointer is kept as it is, without taking ownership.
void setAppDialogs(Dialogs *dialogs)
{
    currentDialogs = dialogs;
}

namespace {

std::optional<QString> askFileName(QWidget *parent, QFileDialog::AcceptMode mode, const QString &filter,
                                   const QString &initialName)
{
    // Declared before the dialog, so destroyed after it: the arrow lasts until the dialog is gone.
    NormalPointerWhileAsking pointer;
    const std::unique_ptr<QFileDialog> dialog = makeFileDialog(parent, mode, filter, initialName);
    // The test for an empty list must come before constFirst(), which requires at least one
    // element.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return chosen(dialog->selectedFiles().constFirst());
}

} // namespace

std::optional<QString> QtDialogs::askSaveFileName(QWidget *parent, const QString &filter, const QString &initialName)
{
    return askFileName(parent, QFileDialog::AcceptSave, filter, initialName);
}

std::optional<QString> QtDialogs::openFileName(QWidget *parent, const QString &filter, const QString &initialName)
{
    return askFileName(parent, QFileDialog::AcceptOpen, filter, initialName);
}

std::optional<QString> QtDialogs::askSaveSheetFileName(QWidget *parent, const QString &filter,
                                                       const QString &initialName, SheetChoices &choices)
{
    NormalPointerWhileAsking pointer;
    const std::unique_ptr<QFileDialog> dialog = makeFileDialog(parent, QFileDialog::AcceptSave, filter, initialName);
    SheetChoiceFields fields(dialog.get(), choices);
    // Qt's own dialog is a grid: the fields take rows of their own under it.
    if (auto *grid = qobject_cast<QGridLayout *>(dialog->layout())) {
        const int columns = grid->columnCount();
        fields.addTo(*grid, grid->rowCount(), columns);
    }
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    // Reached only on acceptance: a cancelled dialog returns above, before this assignment.
    choices = fields.choices();
    return chosen(dialog->selectedFiles().constFirst());
}

std::optional<QString> QtDialogs::askSaveAdaptivePageFileName(QWidget *parent, const QString &filter,
                                                              const QString &initialName,
                                                              adaptive_frame::Settings &settings)
{
    NormalPointerWhileAsking pointer;
    const std::unique_ptr<QFileDialog> dialog = makeFileDialog(parent, QFileDialog::AcceptSave, filter, initialName);
    auto *accents = new QCheckBox(QStringLiteral("Les accents ne comptent pas"), dialog.get());
    accents->setObjectName(QStringLiteral("acceptAccents"));
    accents->setChecked(settings.acceptAccents);
    auto *capitals = new QCheckBox(QStringLiteral("Les majuscules ne comptent pas"), dialog.get());
    capitals->setObjectName(QStringLiteral("acceptCase"));
    capitals->setChecked(settings.acceptCase);
    auto *lang = new QLineEdit(settings.lang, dialog.get());
    lang->setObjectName(QStringLiteral("exerciseLang"));
    lang->setPlaceholderText(QStringLiteral("en, es, de-CH..."));
    // Only what a language tag is made of can be typed.
    lang->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9-]{0,35}")), lang));
    auto *langLabel = new QLabel(QStringLiteral("&Langue de l'exercice :"), dialog.get());
    langLabel->setBuddy(lang);
    // Qt's own dialog is a grid: the fields take rows of their own under it.
    if (auto *grid = qobject_cast<QGridLayout *>(dialog->layout())) {
        // Both counts are read before anything is added, since adding widgets makes the grid grow.
        // In a grid of 4 rows and 3 columns, the boxes fill rows 4 and 5, and row 6 holds the
        // label in column 0 and the field across columns 1 and 2.
        const int row = grid->rowCount();
        const int columns = grid->columnCount();
        grid->addWidget(accents, row, 0, 1, columns);
        grid->addWidget(capitals, row + 1, 0, 1, columns);
        grid->addWidget(langLabel, row + 2, 0);
        grid->addWidget(lang, row + 2, 1, 1, columns - 1);
    }
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    const QString code = lang->text().trimmed();
    // An empty code is a valid answer, no language given. A refused one ends like a cancel: the
    // caller gets nullopt and its settings stay as they were, the user having been told why. The
    // warning pushes and pops a pointer of its own if one is needed, inside the one held here.
    if (!code.isEmpty() && !adaptive_frame::isLanguageTag(code)) {
        warn(parent, QStringLiteral("La page n'est pas écrite : « %1 » n'est pas un code de langue. Écrivez par "
                                    "exemple en, es ou de-CH, ou laissez la langue vide.")
                         .arg(code));
        return std::nullopt;
    }
    // The whole struct is replaced, so a member not named here would fall back to its default
    // instead of keeping the caller's value.
    settings = {.acceptAccents = accents->isChecked(), .acceptCase = capitals->isChecked(), .lang = code};
    return chosen(dialog->selectedFiles().constFirst());
}

bool QtDialogs::printWithPreview(QWidget *parent, QPrinter &printer, SheetChoices &choices, const PaintPages &paint)
{
    NormalPointerWhileAsking pointer;
    SheetPreviewDialog dialog(printer, choices, paint, parent);
    const bool printed = dialog.exec() == QDialog::Accepted;
    // Taken back whatever the outcome: unlike the save dialogs, a preview closed without printing
    // still hands its choices to the caller.
    choices = dialog.choices();
    return printed;
}

bool QtDialogs::printPlainWithPreview(QWidget *parent, QPrinter &printer,
                                      const std::function<void(QPrinter &printer)> &paint,
                                      const QString &withoutPrinter)
{
    NormalPointerWhileAsking pointer;
    SheetPreviewDialog dialog(printer, paint, withoutPrinter, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::askYesNo(QWidget *parent, const QString &title, const QString &question)
{
    NormalPointerWhileAsking pointer;
    // The question's CR LF is the program's own line break; Qt shows LF.
    QString shown = question;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Anything but Yes, closing the box included, comes back as false.
    return QMessageBox::question(parent, title, shown, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

Dialogs::Answer QtDialogs::askYesNoCancel(QWidget *parent, const QString &question)
{
    NormalPointerWhileAsking pointer;
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), question,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape and the window's close button then count as Cancel, which the default case below
    // returns.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

// The answers stand for positions, not for the words on the buttons: Yes is the first choice, No
// the second.
Dialogs::Answer QtDialogs::askChoice(QWidget *parent, const QString &question, const QString &first,
                                     const QString &second)
{
    NormalPointerWhileAsking pointer;
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), question, QMessageBox::NoButton,
                    parent);
    QPushButton *firstButton = box.addButton(first, QMessageBox::YesRole);
    QPushButton *secondButton = box.addButton(second, QMessageBox::NoRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    box.setDefaultButton(firstButton);
    box.setEscapeButton(cancel);
    // With buttons of the program's own, exec() returns no standard button to switch on, so the
    // clicked one is compared by pointer. The box owns the buttons, hence the comparison while it
    // still exists. Escape counts as a click on the cancel button.
    box.exec();
    if (box.clickedButton() == firstButton)
        return Answer::Yes;
    if (box.clickedButton() == secondButton)
        return Answer::No;
    return Answer::Cancel;
}

void QtDialogs::inform(QWidget *parent, const QString &message)
{
    NormalPointerWhileAsking pointer;
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), message, QMessageBox::Ok, parent);
    box.exec();
}

void QtDialogs::warn(QWidget *parent, const QString &message)
{
    NormalPointerWhileAsking pointer;
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), message, QMessageBox::Ok, parent);
    box.exec();
}
