/*
 * Turns the inputs into an ordered list of conversions in two passes. The first expands folders
 * into their exercise files and gives each file its page; the second drops files met before and
 * refuses a page already given to another exercise. Nothing is converted or reported here: what is
 * refused stays in the list with its reason, in its place among the others.
 */
#include "programs/convert/Plan.h"

#include "core/conversion/PageConversion.h"
#include "core/exercises/ExerciseKind.h"
#include "core/fileio/FileIo.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString unreadableNameRefusal(const QString &name)
{
    return QStringLiteral("Le nom du fichier %1 ne peut pas être lu : ses octets ne sont pas du texte UTF-8. "
                          "Renommez le fichier pour le convertir.")
        .arg(QDir::toNativeSeparators(name));
}

QString unreadableFolderNameRefusal(const QString &name)
{
    return QStringLiteral("Le nom du dossier %1 ne peut pas être lu : ses octets ne sont pas du texte UTF-8. "
                          "Renommez le dossier pour convertir ses exercices.")
        .arg(QDir::toNativeSeparators(name));
}

// The exercise files of a folder (with recursive, of its subfolders too)
// in the order of their paths, each as a conversion without its page; a
// folder or an exercise that cannot be reached as a refusal in its place.
QList<Conversion> exerciseFilesIn(const QString &folder, bool recursive)
{
    QList<Conversion> found;
    QStringList folders = {folder};
    while (!folders.isEmpty()) {
        const QString current = folders.takeLast();
        const FileResult<QList<fileio::FolderEntry>> entries = fileio::listFolder(current);
        if (!entries.ok())
            found += Conversion{current, {}, entries.error()};
        for (const fileio::FolderEntry &entry : entries.value()) {
            // Without recursive, a subfolder matches none of the three cases and is passed over in
            // silence. With it, one whose name is unreadable is refused and not entered.
            if (entry.folder && recursive && entry.nameNotUtf8)
                found += Conversion{entry.path, {}, unreadableFolderNameRefusal(entry.path)};
            else if (entry.folder && recursive)
                folders += entry.path;
            else if (!entry.folder && exerciseKindForPath(entry.path))
                found += Conversion{entry.path, {}, entry.nameNotUtf8 ? unreadableNameRefusal(entry.path) : QString()};
        }
    }
    std::sort(found.begin(), found.end(), [](const Conversion &a, const Conversion &b) { return a.input < b.input; });
    return found;
}

// The same file however its folder is named; a batch has few folders, each
// looked up once, by its name as written (making it absolute costs a look
// at the working folder each time).
QString identity(const QString &path, QHash<QString, QString> &canonicalFolders)
{
    // Only the folder is resolved, as a page may not exist yet; a file that is itself a link keeps
    // its own name. From inside the folder cours, a.TLB and ../cours/a.TLB have the folders "."
    // and "../cours", which lead to the same key.
    const QFileInfo info(path);
    const QString written = info.path();
    auto known = canonicalFolders.find(written);
    if (known == canonicalFolders.end()) {
        const QString folder = info.absolutePath();
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        // A folder that does not exist has an empty canonical path. Its absolute path stands in,
        // or files of the same name in two such folders would get the same key.
        known = canonicalFolders.insert(written, canonical.isEmpty() ? folder : canonical);
    }
    return *known + QLatin1Char('/') + info.fileName();
}

} // namespace

QList<Conversion> conversionsFor(const QStringList &inputs, const QString &output, const exports::Export &made,
                                 bool recursive, const QSet<QString> &unreadableNames)
{
    QList<Conversion> conversions;
    const auto add = [&](const QString &input) {
        Conversion conversion{input, output.isEmpty() ? conversion::outputPathFor(input, made.suffix) : output, {}};
        // The replacement character alone proves nothing, since a file may really bear it in its
        // name: it counts only when no such file exists.
        const bool nameLost = unreadableNames.contains(input)
                              || (input.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(input));
        if (nameLost)
            conversion.refusal = unreadableNameRefusal(input);
        conversions += conversion;
    };
    for (const QString &input : inputs) {
        // A path that is no folder is taken as given, with no test here of its kind or its
        // existence.
        if (!QFileInfo(input).isDir()) {
            add(input);
            continue;
        }
        const QList<Conversion> found = exerciseFilesIn(input, recursive);
        if (found.isEmpty())
            conversions += Conversion{
                input, {}, QStringLiteral("Le dossier %1 ne contient aucun fichier d'exercice.").arg(shown(input))};
        for (const Conversion &file : found) {
            if (file.refusal.isEmpty())
                add(file.input);
            else
                conversions += file;
        }
    }

    // A file reached twice (". .", "a.TLB ./a.TLB") is one conversion; two
    // exercises of one call never share a page: the first has it.
    QHash<QString, QString> canonicalFolders;
    QSet<QString> inputsSeen;
    QHash<QString, QString> firstInputOfPage;
    QList<Conversion> planned;
    planned.reserve(conversions.size());
    for (Conversion &conversion : conversions) {
        const QString input = identity(conversion.input, canonicalFolders);
        if (inputsSeen.contains(input))
            continue;
        // Noted before the refusal is looked at, so a refused file met twice is listed once too.
        inputsSeen.insert(input);
        // A refused file claims no page, so it cannot take one from a later exercise.
        if (!conversion.refusal.isEmpty()) {
            planned += conversion;
            continue;
        }
        const QString page = identity(conversion.page, canonicalFolders);
        const auto first = firstInputOfPage.constFind(page);
        // With the one output p.html for a.TLB and b.TLB, a.TLB keeps the page and the refusal of
        // b.TLB names a.TLB. A third exercise would be told of a.TLB too, as a refused one is not
        // recorded.
        if (first == firstInputOfPage.cend())
            firstInputOfPage.insert(page, conversion.input);
        else
            conversion.refusal =
                QStringLiteral("Le fichier %1 n'est pas converti : %2 %3 est déjà %4 de %5.")
                    .arg(shown(conversion.input), made.hisNoun(), shown(conversion.page),
                         made.feminine ? QStringLiteral("celle") : QStringLiteral("celui"), shown(*first));
        planned += conversion;
    }
    return planned;
}
