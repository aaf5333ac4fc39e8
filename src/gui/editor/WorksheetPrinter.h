#pragma once

#include "core/worksheet/Worksheet.h"
#include "gui/platform/Dialogs.h"

#include <QString>

#include <optional>

class QWidget;

// The title, instruction and key a window's worksheet dialogs offer: by
// default the exercise's name and its kind's instruction; what the teacher
// typed in one of them, in the next.
class SheetChoiceMemory
{
public:
    // exerciseName: the exercise file's name without its extension; empty
    // before its first save.
    SheetChoices offered(const Worksheet &sheet, const QString &exerciseName) const;
    void keep(const SheetChoices &choices, const Worksheet &sheet, const QString &exerciseName);

private:
    std::optional<QString> typedTitle_;
    std::optional<QString> typedInstruction_;
    bool withKey_ = true;
};

// Says so, and true, when the machine has no font to draw a sheet with.
bool sheetFontsMissing(QWidget *window);

// "Imprimer...": the exercise as a worksheet on paper, its answer key after
// it unless the teacher leaves it out, under the title and instruction the
// teacher gives.
class WorksheetPrinter
{
public:
    explicit WorksheetPrinter(QWidget *window) : window_(window) {}

    // The print preview; the printer's page size, A4 when there is no
    // printer to say.
    void print(const Worksheet &sheet, const QString &exerciseName);
    // Shared with the window's "Exporter en PDF...".
    SheetChoiceMemory &choices() { return choices_; }

private:
    QWidget *window_;
    SheetChoiceMemory choices_;
};
