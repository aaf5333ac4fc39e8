#pragma once

#include "core/exports/Exports.h"
#include "gui/editor/WorksheetPrinter.h"

#include <QString>

class QWidget;

// One export of an editor's file menu: when there is anything to write,
// asks for the file's name (pre-filled with the last one this window wrote
// for it, else the exercise's name with the export's suffix), asks before
// replacing a file, writes it whole or not at all under the hourglass, and
// says so, with what was left out.
class ExportWriter
{
public:
    ExportWriter(QWidget *window, const exports::Export &made) : window_(window), made_(&made) {}

    // The exercise's file, when it has one, names what is written.
    void write(const exports::Material &material, const QString &exercisePath);

    // The worksheet's: its dialog asks the title and instruction too,
    // offered as the window's print preview offers them.
    void takeSheetChoicesFrom(SheetChoiceMemory &choices) { sheetChoices_ = &choices; }

    const exports::Export &made() const { return *made_; }
    QString lastPath() const { return lastPath_; }
    // What the teacher last chose for the page for every screen.
    const adaptive_frame::Settings &adaptiveSettings() const { return adaptiveSettings_; }

private:
    QWidget *window_;
    const exports::Export *made_;
    QString lastPath_;
    // The page for every screen's, kept from one writing to the next, as its name is.
    adaptive_frame::Settings adaptiveSettings_;
    SheetChoiceMemory *sheetChoices_ = nullptr;
};

// Writes the page whole or not at all, under the hourglass; false, the
// reason told, when it could not.
bool writePageFile(QWidget *window, const QString &path, const PageText &parts);
