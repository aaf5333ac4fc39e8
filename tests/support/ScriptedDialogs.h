#pragma once

#include "gui/platform/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

// Answers the program's questions from a queue the test fills beforehand
// and records every message, so no test ever waits on a modal dialog. A
// dialog nobody queued an answer for fails the running test.
class ScriptedDialogs : public Dialogs
{
public:
    enum class Kind { SaveFile, OpenFile, YesNo, YesNoCancel, Choice, Inform, Warn, Print };

    struct Shown
    {
        Kind kind;
        QString title; // of a choice: its two captions, "Remplacer|Ajouter"
        QString text; // question or message, or the filter of a file dialog
        QString initialName; // file dialogs only
        bool option = false; // the check box under a file dialog, as it was shown
        int previewPages = 0; // the pages the print preview showed
        SheetChoices sheet = {}; // a worksheet's dialog's fields, as they were shown
        adaptive_frame::Settings adaptive = {}; // an adaptive page's dialog's fields, as they were shown
    };

private:
    struct Print
    {
        QString pdfPath; // empty: cancel
        bool withKey = true;
        std::optional<QString> title = {};
        std::optional<QString> instruction = {};
    };

public:
    ScriptedDialogs(); // installs itself as the application's dialogs
    ~ScriptedDialogs() override;

    // Queue answers, in the order the dialogs will come.
    void answerFileName(const QString &path); // empty: cancel
    void cancelFileDialog() { answerFileName(QString()); }
    void answerYes() { yesNo_.append(true); }
    void answerNo() { yesNo_.append(false); }
    // For the questions that offer Cancel too; of a choice, Yes for the
    // first caption and No for the second.
    void answer(Answer answer) { threeWay_.append(answer); }
    // The check box under the next file dialog that has one.
    void answerOption(bool checked) { options_.append(checked); }
    // The print dialog: its preview is drawn, then, unless cancelled, the
    // pages are printed by a PDF printer into pdfPath, with or without the
    // key as the box says.
    void answerPrint(const QString &pdfPath, bool withKey = true) { prints_.append(Print{pdfPath, withKey}); }
    // The same, the worksheet's title and instruction typed in its fields.
    void answerPrint(const QString &pdfPath, bool withKey, const QString &title, const QString &instruction)
    {
        prints_.append(Print{pdfPath, withKey, title, instruction});
    }
    // The title and instruction typed in the next worksheet's file dialog.
    void answerSheetTexts(const QString &title, const QString &instruction)
    {
        sheetTexts_.append({title, instruction});
    }
    void cancelPrint() { prints_.append(Print{}); }
    // The boxes and language field of the next adaptive page's file dialog.
    void answerAdaptiveSettings(const adaptive_frame::Settings &settings) { adaptiveSettings_.append(settings); }

    const QList<Shown> &shown() const { return shown_; }
    QStringList messages() const; // informations and warnings, in order
    QStringList warnings() const;
    QStringList questions() const; // every question asked, in order
    void clear() { shown_.clear(); }
    // True when every queued answer was used.
    bool allAnswered() const
    {
        return fileNames_.isEmpty() && yesNo_.isEmpty() && threeWay_.isEmpty() && options_.isEmpty()
               && prints_.isEmpty() && sheetTexts_.isEmpty() && adaptiveSettings_.isEmpty();
    }

    std::optional<QString> openFileName(QWidget *, const QString &filter, const QString &initialName) override;
    bool printWithPreview(QWidget *, QPrinter &printer, SheetChoices &choices, const PaintPages &paint) override;
    // Answered from the same queue as the worksheets' (answerPrint), its
    // choices left aside.
    bool printPlainWithPreview(QWidget *, QPrinter &printer, const std::function<void(QPrinter &printer)> &paint,
                               const QString &) override;
    bool askYesNo(QWidget *, const QString &title, const QString &question) override;
    Answer askYesNoCancel(QWidget *, const QString &question) override;
    Answer askChoice(QWidget *, const QString &question, const QString &first, const QString &second) override;
    void inform(QWidget *, const QString &message) override;
    void warn(QWidget *, const QString &message) override;

protected:
    std::optional<QString> askSaveFileName(QWidget *, const QString &filter, const QString &initialName) override;
    std::optional<QString> askSaveSheetFileName(QWidget *, const QString &filter, const QString &initialName,
                                                SheetChoices &choices) override;
    std::optional<QString> askSaveAdaptivePageFileName(QWidget *, const QString &filter, const QString &initialName,
                                                       adaptive_frame::Settings &settings) override;

private:
    std::optional<QString> nextFileName(Kind kind, const QString &filter, const QString &initialName);
    Answer nextThreeWay(Kind kind, const QString &title, const QString &question);

    QList<QString> fileNames_;
    QList<bool> yesNo_;
    QList<Answer> threeWay_;
    QList<bool> options_;
    QList<Print> prints_;
    QList<std::pair<QString, QString>> sheetTexts_;
    QList<adaptive_frame::Settings> adaptiveSettings_;
    QList<Shown> shown_;
};
