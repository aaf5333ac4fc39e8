// Shows the preview of one page, as "Aperçu de la page" does, then waits
// to be ended, so the preview test can end it by a signal and look at what
// is left. What it would tell the teacher is printed on standard output
// instead, and ends it.
#include "core/exercises/multiple_choice/MultipleChoicePage.h"
#include "gui/editor/PagePreview.h"
#include "gui/platform/Dialogs.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

namespace {

class PrintedDialogs : public Dialogs
{
public:
    std::optional<QString> openFileName(QWidget *, const QString &, const QString &) override { return {}; }
    bool askYesNo(QWidget *, const QString &, const QString &) override { return false; }
    Answer askYesNoCancel(QWidget *, const QString &) override { return Answer::Cancel; }
    Answer askChoice(QWidget *, const QString &, const QString &, const QString &) override { return Answer::Cancel; }
    bool printWithPreview(QWidget *, QPrinter &, SheetChoices &, const PaintPages &) override { return false; }
    bool printPlainWithPreview(QWidget *, QPrinter &, const std::function<void(QPrinter &)> &, const QString &) override
    {
        return false;
    }
    void inform(QWidget *, const QString &message) override { printAndEnd(message); }
    void warn(QWidget *, const QString &message) override { printAndEnd(message); }

protected:
    std::optional<QString> askSaveFileName(QWidget *, const QString &, const QString &) override { return {}; }
    std::optional<QString> askSaveSheetFileName(QWidget *, const QString &, const QString &, SheetChoices &) override
    {
        return {};
    }

private:
    static void printAndEnd(const QString &message)
    {
        QTextStream(stdout) << message << Qt::endl;
        // Also when told before the event loop runs.
        QTimer::singleShot(0, [] { QCoreApplication::exit(1); });
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    PrintedDialogs dialogs;
    setAppDialogs(&dialogs);
    previewPage(nullptr, multiple_choice_page::build({}));
    return app.exec();
}
