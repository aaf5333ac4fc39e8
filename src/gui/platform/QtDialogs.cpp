#include "gui/platform/QtDialogs.h"

#include "gui/platform/FileDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QToolBar>

namespace {

QtDialogs &realDialogs()
{
    static QtDialogs dialogs;
    return dialogs;
}

Dialogs *currentDialogs = nullptr;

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

std::optional<QString> Dialogs::saveFileName(QWidget *parent, const QString &filter, const QString &initialName)
{
    const std::optional<QString> typed = askSaveFileName(parent, filter, initialName);
    if (!typed)
        return typed;
    return withFilterExtension(*typed, filter);
}

std::optional<QString> Dialogs::saveFileNameWithOption(QWidget *parent, const QString &filter,
                                                       const QString &initialName, const QString &optionCaption,
                                                       bool &option)
{
    const std::optional<QString> typed = askSaveFileNameWithOption(parent, filter, initialName, optionCaption, option);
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
    const QFileInfo typed(name);
    if (!pattern.startsWith(QLatin1String("*.")) || typed.fileName().contains(QLatin1Char('.')) || typed.isDir())
        return name;
    return name + pattern.mid(1);
}

Dialogs &appDialogs()
{
    return currentDialogs ? *currentDialogs : realDialogs();
}

void setAppDialogs(Dialogs *dialogs)
{
    currentDialogs = dialogs;
}

namespace {

std::optional<QString> askFileName(QWidget *parent, QFileDialog::AcceptMode mode, const QString &filter,
                                   const QString &initialName)
{
    NormalPointerWhileAsking pointer;
    const std::unique_ptr<QFileDialog> dialog = makeFileDialog(parent, mode, filter, initialName);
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

std::optional<QString> QtDialogs::askSaveFileNameWithOption(QWidget *parent, const QString &filter,
                                                            const QString &initialName, const QString &optionCaption,
                                                            bool &option)
{
    NormalPointerWhileAsking pointer;
    const std::unique_ptr<QFileDialog> dialog = makeFileDialog(parent, QFileDialog::AcceptSave, filter, initialName);
    auto *box = new QCheckBox(optionCaption, dialog.get());
    box->setObjectName(QStringLiteral("option"));
    box->setChecked(option);
    // Qt's own dialog is a grid: the box takes a row of its own under it.
    if (auto *grid = qobject_cast<QGridLayout *>(dialog->layout()))
        grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    option = box->isChecked();
    return chosen(dialog->selectedFiles().constFirst());
}

bool QtDialogs::printWithPreview(QWidget *parent, QPrinter &printer, const PaintPages &paint,
                                 const QString &optionCaption)
{
    NormalPointerWhileAsking pointer;
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imprimer"));
    auto *withKey = new QCheckBox(optionCaption, &dialog);
    withKey->setObjectName(QStringLiteral("corrige"));
    withKey->setChecked(true);
    withKey->setVisible(!optionCaption.isEmpty());
    if (auto *tools = dialog.findChild<QToolBar *>(); tools && !optionCaption.isEmpty()) {
        tools->addSeparator();
        tools->addWidget(withKey);
    }
    if (auto *preview = dialog.findChild<QPrintPreviewWidget *>())
        QObject::connect(withKey, &QCheckBox::toggled, preview, &QPrintPreviewWidget::updatePreview);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter *pages) { paint(*pages, withKey->isChecked()); });
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::askYesNo(QWidget *parent, const QString &title, const QString &question)
{
    NormalPointerWhileAsking pointer;
    // The question's CR LF is the program's own line break; Qt shows LF.
    QString shown = question;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return QMessageBox::question(parent, title, shown, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

Dialogs::Answer QtDialogs::askYesNoCancel(QWidget *parent, const QString &question)
{
    NormalPointerWhileAsking pointer;
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), question,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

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
