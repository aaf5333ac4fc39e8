#pragma once

#include "core/worksheet/Worksheet.h"

#include <QString>

class QWidget;

// "Imprimer...": the exercise as a worksheet on paper, its answer key after
// it unless the teacher leaves it out.
class WorksheetPrinter
{
public:
    explicit WorksheetPrinter(QWidget *window) : window_(window) {}

    // The print dialog with its preview; the printer's page size, A4 when
    // there is no printer to say.
    void print(const Worksheet &sheet);

private:
    QWidget *window_;
};
