#pragma once

#include "core/conversion/PageConversion.h"
#include "core/exercises/ExerciseKind.h"
#include "core/fileio/FileResult.h"
#include "core/page/PageText.h"
#include "core/worksheet/Worksheet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QIODevice;

// What an exercise can become besides its file: its pages, its package for
// a learning platform, its questions for a platform's bank, its worksheet.
// The converter's options pick one of this list, the editors' file menus
// are made from it, and every message about a file made names it.
namespace exports {

// The exercise as the exports take it, made only when asked: read from its
// file by the converter, from the window by an editor.
struct Material
{
    const ExerciseKind *kind = nullptr;
    QString name; // the exercise's file name without extension; empty before its first save
    QString path; // its file, named in the converter's messages; empty in an editor
    std::function<FileResult<PageText>(conversion::Page)> page;
    std::function<FileResult<Worksheet>()> worksheet;
    std::function<FileResult<QStringList>()> lines; // the record lines of its layout
};

// The exercise file's material, for the converter: the pages by the
// converter's own road, the rest from the lines the layout reads.
Material materialOfFile(const QString &exercisePath);

// Draws a worksheet as a PDF document: the render layer's, given by the
// program that has it.
using PdfDrawer = bool (*)(const Worksheet &sheet, bool withKey, QIODevice &out);

struct Options
{
    conversion::Page page = conversion::Page::Classic; // the page of the page and package exports
    bool withKey = true; // the worksheet ends with its answer key
    std::optional<QString> title; // the worksheet's, in place of the exercise's name
    std::optional<QString> instruction; // the worksheet's, in place of its kind's
    PdfDrawer drawPdf = nullptr;
};

// Writes the file's bytes into the device; false to give up.
using Content = std::function<bool(QIODevice &)>;

// What an export made of an exercise: the file's content, and what the
// teacher is told beside it (the rows a question bank left out, and why).
struct Made
{
    Content content;
    QString notice;
};

enum class Id { ClassicPage, AdaptivePage, PdfWorksheet, ScormPackage, Gift, MoodleXml };

struct Export
{
    Id id;
    QString option = {}; // the converter's, without "--"; empty for the classic page, the default
    QString suffix = {}; // after the exercise's name: NAME.HTML, NAME.zip
    QString noun = {}; // "page", "paquet", "fichier de questions", "fiche"
    bool feminine = false; // of the noun, for the sentences that name it
    // The editors' menu item and its save dialog; no caption where another
    // item serves it (Moodle XML, by the question bank's item).
    QString menuCaption = {};
    QString menuName = {};
    QString filter = {};
    QString doneMessage = {}; // once the file is written
    // An editor makes it once before asking a name, so that an exercise
    // with nothing to write is told so first.
    bool checkedBeforeName = false;
    // The French refusal when the kind has no such export, naming the
    // exercise (empty before its first save); null when every kind has it.
    QString (*refusalFor)(const ExerciseKind &kind, const QString &exercise) = nullptr;
    // The file's content, made from the material; target is the file's
    // path, named by a failure and, before the exercise's first save, its
    // name on a platform.
    FileResult<Made> (*make)(const Material &material, const Options &options, const QString &target) = nullptr;

    // "la page", "le paquet".
    QString theNoun() const;
    // "La page", "Le paquet", to start a sentence.
    QString TheNoun() const;
    // "sa page", "son paquet".
    QString hisNoun() const;
    // "la", "le", for the noun once named.
    QString pronoun() const;
    // "écrite", "écrit".
    QString written() const;
};

// Every export, in the file menu's order.
const QList<Export> &exportList();
const Export &exportOf(Id id);

// The export an editor's item writes under the name the teacher chose:
// the question bank's, Moodle XML for a name ending in .xml.
const Export &exportForName(const Export &asked, const QString &chosenPath);

// The refusal when the kind has no such export; empty when it has.
QString refusalFor(const Export &made, const ExerciseKind &kind, const QString &exercise);

} // namespace exports
