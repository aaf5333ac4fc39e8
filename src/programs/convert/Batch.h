#pragma once

#include "core/exports/Exports.h"

#include <QList>
#include <QString>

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
    // What each exercise becomes: its classic page unless another export is picked.
    const exports::Export *made = &exports::exportOf(exports::Id::ClassicPage);
    exports::Options exportOptions;
};

// Converts every file, jobs at a time (as many as the machine allows),
// and reports the failures on standard error in the order of the list.
// Each page is complete and on the disk before it appears under its name
// or replaces an old one; a batch syncs the disk once a group of pages, not
// once a file, and an unchanged page is left as it is. True if all were
// converted.
bool convertAll(const QList<Conversion> &conversions, const BatchOptions &options);
