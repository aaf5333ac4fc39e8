#pragma once

#include "core/page/AdaptiveSettings.h"

#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

// What the teacher chooses for a worksheet in the print and PDF dialogs.
struct SheetChoices
{
    QString title;
    QString instruction;
    bool withKey = true;
};

// Every question the program puts to the user goes through here, so tests
// can answer from a script instead of a modal dialog.
class Dialogs
{
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Dialogs() = default;

    // Filters are a description and a pattern joined by "|".
    // An empty result means the user cancelled.
    // A name typed without an extension gets the filter's, so the file is
    // found again where the program lists its kind: "capitales" becomes
    // "capitales.TLB". A name typed with an extension is kept as typed.
    std::optional<QString> saveFileName(QWidget *parent, const QString &filter, const QString &initialName);
    virtual std::optional<QString> openFileName(QWidget *parent, const QString &filter, const QString &initialName) = 0;
    // A save dialog for a worksheet: under the names, its fields "Titre"
    // and "Consigne" and the box "Avec le corrigé", shown as choices holds
    // them, which come back in choices. The name gets its extension as
    // above.
    std::optional<QString> saveSheetFileName(QWidget *parent, const QString &filter, const QString &initialName,
                                             SheetChoices &choices);
    // A save dialog for a page for every screen: under the names, the
    // boxes "Les accents ne comptent pas", "Les majuscules ne comptent pas"
    // and the field "Langue de l'exercice", shown as settings holds them,
    // which come back in settings. The name gets its extension as above.
    std::optional<QString> saveAdaptivePageFileName(QWidget *parent, const QString &filter, const QString &initialName,
                                                    adaptive_frame::Settings &settings);

    // The print preview of a worksheet, with the same fields and box:
    // paint draws the printer's pages as they are chosen, the teacher
    // prints from it. True once printed.
    using PaintPages = std::function<void(QPrinter &printer, const SheetChoices &choices)>;
    virtual bool printWithPreview(QWidget *parent, QPrinter &printer, SheetChoices &choices,
                                  const PaintPages &paint) = 0;
    // The print preview of pages with nothing to choose (a table of
    // results), by keyboard as the worksheet's: paint draws them;
    // withoutPrinter is said on a machine with no printer. True once
    // printed.
    virtual bool printPlainWithPreview(QWidget *parent, QPrinter &printer,
                                       const std::function<void(QPrinter &printer)> &paint,
                                       const QString &withoutPrinter) = 0;

    // Yes/No with Yes as the default button.
    virtual bool askYesNo(QWidget *parent, const QString &title, const QString &question) = 0;
    // Yes, No and Cancel, Yes the default, Escape cancelling; no title of
    // its own.
    virtual Answer askYesNoCancel(QWidget *parent, const QString &question) = 0;
    // Two answers named by their captions, then "Annuler": Yes for the
    // first, the default, No for the second; Escape cancelling; no title
    // of its own.
    virtual Answer askChoice(QWidget *parent, const QString &question, const QString &first, const QString &second) = 0;

    // An information message with an OK button and no title of its own.
    virtual void inform(QWidget *parent, const QString &message) = 0;

    // A failure the user must know of (a file that could not be written).
    virtual void warn(QWidget *parent, const QString &message) = 0;

protected:
    // The name exactly as the user confirmed it.
    virtual std::optional<QString> askSaveFileName(QWidget *parent, const QString &filter,
                                                   const QString &initialName) = 0;
    virtual std::optional<QString> askSaveSheetFileName(QWidget *parent, const QString &filter,
                                                        const QString &initialName, SheetChoices &choices) = 0;
    // Without fields of its own, the plain save dialog: settings unchanged.
    virtual std::optional<QString> askSaveAdaptivePageFileName(QWidget *parent, const QString &filter,
                                                               const QString &initialName,
                                                               [[maybe_unused]] adaptive_frame::Settings &settings)
    {
        return askSaveFileName(parent, filter, initialName);
    }
};

// name with the extension of the filter's pattern ("*.HTML") when the
// file's own name has none; else name unchanged.
QString withFilterExtension(const QString &name, const QString &filter);

// A title as a file's name, on every system: the characters Windows
// refuses in a name (: / \\ * ? " < > |) become dashes.
QString fileNameOfTitle(const QString &title);

// The dialogs the windows use; the real ones unless a test put others.
Dialogs &appDialogs();
void setAppDialogs(Dialogs *dialogs);
