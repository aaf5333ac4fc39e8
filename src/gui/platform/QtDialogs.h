/*
 * Declares the implementation of the Dialogs interface that asks through Qt's own windows. Its
 * methods block until the user has answered, then return the answer, with nullopt standing for no
 * file name. It has no data members, so one object can serve the whole program.
 */
#pragma once

#include "gui/platform/Dialogs.h"

class QtDialogs : public Dialogs
{
public:
    std::optional<QString> openFileName(QWidget *parent, const QString &filter, const QString &initialName) override;
    bool printWithPreview(QWidget *parent, QPrinter &printer, SheetChoices &choices, const PaintPages &paint) override;
    bool printPlainWithPreview(QWidget *parent, QPrinter &printer, const std::function<void(QPrinter &printer)> &paint,
                               const QString &withoutPrinter) override;
    bool askYesNo(QWidget *parent, const QString &title, const QString &question) override;
    Answer askYesNoCancel(QWidget *parent, const QString &question) override;
    Answer askChoice(QWidget *parent, const QString &question, const QString &first, const QString &second) override;
    void inform(QWidget *parent, const QString &message) override;
    void warn(QWidget *parent, const QString &message) override;

protected:
    /* Steps called by the base class's public save methods, which add the filter's extension to
       what these return. An override returns the name as the dialog gave it, and changes the
       options passed by reference only when it returns normally with an accepted dialog. */
    std::optional<QString> askSaveFileName(QWidget *parent, const QString &filter, const QString &initialName) override;
    std::optional<QString> askSaveSheetFileName(QWidget *parent, const QString &filter, const QString &initialName,
                                                SheetChoices &choices) override;
    std::optional<QString> askSaveAdaptivePageFileName(QWidget *parent, const QString &filter,
                                                       const QString &initialName,
                                                       adaptive_frame::Settings &settings) override;
};
