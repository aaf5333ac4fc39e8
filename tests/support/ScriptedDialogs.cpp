/*
 * Stands in for the application's dialogs while the object lives, taking answers from the front of
 * queues and logging what was asked in shown_. File dialogs go through nextFileName, three-way
 * questions through nextThreeWay, and both print calls through printWithPreview. When no file
 * name, yes-or-no answer, three-way answer or print is queued for a call, the test fails, but the
 * call still returns a cancel or false so the program goes on. Answers must therefore be queued
 * before the tested code opens the dialog.
 */
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTest>

ScriptedDialogs::ScriptedDialogs()
{
    setAppDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    // Replaces the pointer set by the constructor, which would otherwise outlive this object.
    setAppDialogs(nullptr);
}

void ScriptedDialogs::answerFileName(const QString &path)
{
    fileNames_.append(path);
}

QStringList ScriptedDialogs::messages() const
{
    QStringList texts;
    // Built from the log at each call, so clear() empties this list too.
    for (const Shown &s : shown_) {
        if (s.kind == Kind::Inform || s.kind == Kind::Warn)
            texts += s.text;
    }
    return texts;
}

QStringList ScriptedDialogs::questions() const
{
    QStringList texts;
    for (const Shown &s : shown_) {
        if (s.kind == Kind::YesNo || s.kind == Kind::YesNoCancel || s.kind == Kind::Choice)
            texts += s.text;
    }
    return texts;
}

QStringList ScriptedDialogs::warnings() const
{
    QStringList texts;
    for (const Shown &s : shown_) {
        if (s.kind == Kind::Warn)
            texts += s.text;
    }
    return texts;
}

std::optional<QString> ScriptedDialogs::nextFileName(Kind kind, const QString &filter, const QString &initialName)
{
    // Logged before the queue is looked at, so an unexpected dialog is recorded too and callers
    // can complete the entry through shown_.last() whatever is returned.
    shown_.append({kind, QString(), filter, initialName});
    if (fileNames_.isEmpty()) {
        QTest::qFail("unexpected file dialog", __FILE__, __LINE__);
        return std::nullopt;
    }
    const QString name = fileNames_.takeFirst();
    // A queued empty path is a cancel and fails nothing, unlike an empty queue.
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> ScriptedDialogs::askSaveFileName(QWidget *, const QString &filter, const QString &initialName)
{
    return nextFileName(Kind::SaveFile, filter, initialName);
}

std::optional<QString> ScriptedDialogs::openFileName(QWidget *, const QString &filter, const QString &initialName)
{
    return nextFileName(Kind::OpenFile, filter, initialName);
}

std::optional<QString> ScriptedDialogs::askSaveSheetFileName(QWidget *, const QString &filter,
                                                             const QString &initialName, SheetChoices &choices)
{
    // Copied first, since choices is overwritten below while the log must keep what the dialog
    // opened with.
    const SheetChoices shown = choices;
    const std::optional<QString> name = nextFileName(Kind::SaveFile, filter, initialName);
    shown_.last().title = QStringLiteral("Avec le corrigé");
    shown_.last().option = shown.withKey;
    shown_.last().sheet = shown;
    // Taken even when the file name is a cancel, as are the texts below. With nothing queued,
    // choices keeps its values and no test fails.
    if (!options_.isEmpty())
        choices.withKey = options_.takeFirst();
    if (!sheetTexts_.isEmpty())
        std::tie(choices.title, choices.instruction) = sheetTexts_.takeFirst();
    return name;
}

std::optional<QString> ScriptedDialogs::askSaveAdaptivePageFileName(QWidget *, const QString &filter,
                                                                    const QString &initialName,
                                                                    adaptive_frame::Settings &settings)
{
    const adaptive_frame::Settings shown = settings;
    const std::optional<QString> name = nextFileName(Kind::SaveFile, filter, initialName);
    shown_.last().adaptive = shown;
    // A cancelled dialog leaves settings alone and keeps the queued answer for the next adaptive
    // page.
    if (name && !adaptiveSettings_.isEmpty())
        settings = adaptiveSettings_.takeFirst();
    return name;
}

// The widget the real dialog shows its preview in, drawn the same way;
// printing from it is what the dialog's print button does.
bool ScriptedDialogs::printWithPreview(QWidget *, QPrinter &printer, SheetChoices &choices, const PaintPages &paint)
{
    // Unlike the other dialogs, a print without a queued answer is not logged.
    if (prints_.isEmpty()) {
        QTest::qFail("unexpected print dialog", __FILE__, __LINE__);
        return false;
    }
    const Print answer = prints_.takeFirst();
    const SheetChoices shown = choices;
    // Written before the preview is drawn, because the paint callback reads choices by reference.
    // A cancelled print changes them too: cancelPrint() leaves withKey at its default, true.
    choices.withKey = answer.withKey;
    choices.title = answer.title.value_or(choices.title);
    choices.instruction = answer.instruction.value_or(choices.instruction);
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, &preview,
                     [&](QPrinter *pages) { paint(*pages, choices); });
    // The connection must exist by now: this draws the pages through paint, and pageCount() below
    // counts them.
    preview.updatePreview();
    shown_.append({Kind::Print, printer.docName(), QString(), QString(), shown.withKey, preview.pageCount(), shown});
    if (answer.pdfPath.isEmpty())
        return false;
    // Set once the preview is done; print() then paints again through the same connection, this
    // time into the file.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(answer.pdfPath);
    preview.print();
    return true;
}

// As a sheet with nothing to choose: the real dialog is the same one.
bool ScriptedDialogs::printPlainWithPreview(QWidget *parent, QPrinter &printer,
                                            const std::function<void(QPrinter &printer)> &paint, const QString &)
{
    // A local, so the answer's key, title and instruction are dropped here, and the log shows the
    // option as false.
    SheetChoices none{{}, {}, false};
    return printWithPreview(parent, printer, none, [&paint](QPrinter &pages, const SheetChoices &) { paint(pages); });
}

bool ScriptedDialogs::askYesNo(QWidget *, const QString &title, const QString &question)
{
    shown_.append({Kind::YesNo, title, question, QString()});
    if (yesNo_.isEmpty()) {
        QTest::qFail("unexpected question", __FILE__, __LINE__);
        return false;
    }
    return yesNo_.takeFirst();
}

Dialogs::Answer ScriptedDialogs::nextThreeWay(Kind kind, const QString &title, const QString &question)
{
    shown_.append({kind, title, question, QString()});
    if (threeWay_.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected question: ") + question), __FILE__, __LINE__);
        return Answer::Cancel;
    }
    return threeWay_.takeFirst();
}

Dialogs::Answer ScriptedDialogs::askYesNoCancel(QWidget *, const QString &question)
{
    return nextThreeWay(Kind::YesNoCancel, QString(), question);
}

Dialogs::Answer ScriptedDialogs::askChoice(QWidget *, const QString &question, const QString &first,
                                           const QString &second)
{
    return nextThreeWay(Kind::Choice, first + u'|' + second, question);
}

void ScriptedDialogs::inform(QWidget *, const QString &message)
{
    // A message box would come up while the hourglass is gone.
    if (QApplication::overrideCursor())
        QTest::qFail("message shown under the hourglass", __FILE__, __LINE__);
    // Logged even after the failure above, since qFail doesn't leave the function.
    shown_.append({Kind::Inform, QString(), message, QString()});
}

void ScriptedDialogs::warn(QWidget *, const QString &message)
{
    if (QApplication::overrideCursor())
        QTest::qFail("message shown under the hourglass", __FILE__, __LINE__);
    shown_.append({Kind::Warn, QString(), message, QString()});
}
