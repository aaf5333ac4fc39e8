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
        // question or message, the filter of a file dialog, or the caption
        // of a print dialog's check box
        QString text;
        QString initialName; // file dialogs only
        bool option = false; // the check box under a file dialog, as it was shown
        int previewPages = 0; // the pages the print preview showed
    };

private:
    struct Print
    {
        QString pdfPath; // empty: cancel
        bool withKey = true;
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
    void cancelPrint() { prints_.append(Print{}); }

    const QList<Shown> &shown() const { return shown_; }
    QStringList messages() const; // informations and warnings, in order
    QStringList warnings() const;
    void clear() { shown_.clear(); }
    // True when every queued answer was used.
    bool allAnswered() const
    {
        return fileNames_.isEmpty() && yesNo_.isEmpty() && threeWay_.isEmpty() && options_.isEmpty()
               && prints_.isEmpty();
    }

    std::optional<QString> openFileName(QWidget *, const QString &filter, const QString &initialName) override;
    bool printWithPreview(QWidget *, QPrinter &printer, const PaintPages &paint, const QString &optionCaption) override;
    bool askYesNo(QWidget *, const QString &title, const QString &question) override;
    Answer askYesNoCancel(QWidget *, const QString &question) override;
    Answer askChoice(QWidget *, const QString &question, const QString &first, const QString &second) override;
    void inform(QWidget *, const QString &message) override;
    void warn(QWidget *, const QString &message) override;

protected:
    std::optional<QString> askSaveFileName(QWidget *, const QString &filter, const QString &initialName) override;
    std::optional<QString> askSaveFileNameWithOption(QWidget *, const QString &filter, const QString &initialName,
                                                     const QString &optionCaption, bool &option) override;

private:
    std::optional<QString> nextFileName(Kind kind, const QString &filter, const QString &initialName);

    QList<QString> fileNames_;
    QList<bool> yesNo_;
    QList<Answer> threeWay_;
    QList<bool> options_;
    QList<Print> prints_;
    QList<Shown> shown_;
};
