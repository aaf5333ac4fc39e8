#pragma once

#include "core/worksheet/Worksheet.h"
#include "gui/platform/Dialogs.h"

#include <QString>

#include <optional>

class QWidget;

// "Imprimer..." and "Exporter en PDF...": the exercise as a worksheet on
// paper, its answer key after it unless the teacher leaves it out, under
// the title and instruction the teacher gives (by default the exercise's
// name and its kind's instruction).
class WorksheetPrinter
{
public:
    explicit WorksheetPrinter(QWidget *window) : window_(window) {}

    // The print preview; the printer's page size, A4 when there is no
    // printer to say.
    void print(const Worksheet &sheet, const QString &exercisePath);
    // Asks for the .pdf name (pre-filled with the last one of this window,
    // else the exercise's name), asks before replacing a file, writes the
    // document whole or not at all, and says where.
    void exportPdf(const Worksheet &sheet, const QString &exercisePath);
    QString pdfPath() const { return pdfPath_; }

private:
    // Says so when the machine has no font to draw the sheet with.
    bool fontsMissing();
    SheetChoices startingChoices(const Worksheet &sheet, const QString &exercisePath) const;
    void keep(const SheetChoices &choices, const Worksheet &sheet, const QString &exercisePath);

    QWidget *window_;
    QString pdfPath_;
    std::optional<QString> typedTitle_;
    std::optional<QString> typedInstruction_;
    bool withKey_ = true;
};
