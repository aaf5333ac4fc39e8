#pragma once

#include "core/worksheet/Worksheet.h"

#include <QString>

class QWidget;

// "Imprimer..." and "Exporter en PDF...": the exercise as a worksheet on
// paper, its answer key after it unless the teacher leaves it out.
class WorksheetPrinter
{
public:
    explicit WorksheetPrinter(QWidget *window) : window_(window) {}

    // The print dialog with its preview; the printer's page size, A4 when
    // there is no printer to say.
    void print(const Worksheet &sheet);
    // Asks for the .pdf name (pre-filled with the last one of this window,
    // else the exercise's name), asks before replacing a file, writes the
    // document whole or not at all, and says so.
    void exportPdf(const Worksheet &sheet, const QString &exercisePath);
    QString pdfPath() const { return pdfPath_; }

private:
    QWidget *window_;
    QString pdfPath_;
};
