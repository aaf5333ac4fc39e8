#pragma once

#include "core/question_bank/BankFile.h"
#include "render/PdfModule.h"

#include <QList>
#include <QString>

#include <optional>

// One exercise file of the command line (or of a folder) and its page.
struct Conversion
{
    QString input;
    QString page;
    QString refusal; // set when the command line alone refuses it
};

struct BatchOptions
{
    bool force = false; // replace existing pages
    int jobs = 1; // conversions at the same time
    bool scormPackage = false; // a learning platform's package in place of each page
    bool adaptivePage = false; // the page for every screen in place of the classic one
    std::optional<question_bank::Format> questionBank; // the questions for a platform's bank, in place of each page
    const PdfModule *pdf = nullptr; // when set, the worksheet's PDF document in place of each page
    bool withKey = true; // the PDF document ends with the answer key
    std::optional<QString> title; // the worksheet's, in place of the exercise's name
    std::optional<QString> instruction; // the worksheet's, in place of its kind's
};

// Converts every file, jobs at a time (as many as the machine allows),
// and reports the failures on standard error in the order of the list.
// Each page is complete and on the disk before it appears under its name
// or replaces an old one; a batch syncs the disk once a group of pages, not
// once a file, and an unchanged page is left as it is. True if all were
// converted.
bool convertAll(const QList<Conversion> &conversions, const BatchOptions &options);
