#include "gui/platform/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QtDialogs &realDialogs()
{
    static QtDialogs dialogs;
    return dialogs;
}

Dialogs *currentDialogs = nullptr;

// "Fichiers exercices (*.TLB)|*.TLB" as Qt writes it. Linux file names
// are case-sensitive, so the lower-case pattern is offered too.
QString qtFilter(const QString &filter)
{
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    const QString description = filter.left(bar);
    const QString pattern = filter.mid(bar + 1);
    QString patterns = pattern;
    if (pattern.toLower() != pattern)
        patterns += QLatin1Char(' ') + pattern.toLower();
    const qsizetype paren = description.indexOf(QLatin1Char('('));
    const QString label = paren < 0 ? description : description.left(paren).trimmed();
    return QStringLiteral("%1 (%2)").arg(label, patterns);
}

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

Dialogs &appDialogs()
{
    return currentDialogs ? *currentDialogs : realDialogs();
}

void setAppDialogs(Dialogs *dialogs)
{
    currentDialogs = dialogs;
}

std::optional<QString> QtDialogs::saveFileName(QWidget *parent, const QString &filter,
                                               const QString &initialName)
{
    NormalPointerWhileAsking pointer;
    QFileDialog dialog(parent, QString(), initialName, qtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The overwrite question is the program's own, asked after the dialog.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!initialName.isEmpty())
        dialog.selectFile(initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return chosen(dialog.selectedFiles().constFirst());
}

std::optional<QString> QtDialogs::openFileName(QWidget *parent, const QString &filter,
                                               const QString &initialName)
{
    NormalPointerWhileAsking pointer;
    return chosen(QFileDialog::getOpenFileName(parent, QString(), initialName, qtFilter(filter)));
}

bool QtDialogs::askYesNo(QWidget *parent, const QString &title, const QString &question)
{
    NormalPointerWhileAsking pointer;
    // The question's CR LF is the program's own line break; Qt shows LF.
    QString shown = question;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return QMessageBox::question(parent, title, shown, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes)
           == QMessageBox::Yes;
}

void QtDialogs::inform(QWidget *parent, const QString &message)
{
    NormalPointerWhileAsking pointer;
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), message, QMessageBox::Ok,
                    parent);
    box.exec();
}

void QtDialogs::warn(QWidget *parent, const QString &message)
{
    NormalPointerWhileAsking pointer;
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), message, QMessageBox::Ok,
                    parent);
    box.exec();
}
