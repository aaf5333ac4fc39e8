#include "programs/convert/Batch.h"

#include "core/conversion/PageConversion.h"
#include "core/fileio/FileErrors.h"
#include "core/fileio/PendingFile.h"
#include "programs/convert/Console.h"
#include "programs/convert/GroupSyncs.h"
#include "programs/convert/Workers.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QThread>

#include <algorithm>
#include <functional>
#include <new>
#include <span>
#include <vector>

namespace {

// Pages that take their names together, after one sync: a sync serves
// many pages.
constexpr qsizetype kGroupSize = 256;
// Groups handed to the syncs and not yet published: the more, the fewer
// syncs a fast batch makes. The workers run a few groups further; what a
// killed converter can leave behind is bounded by both.
constexpr qsizetype kGroupsInFlight = 16;
constexpr qsizetype kGroupsAhead = 4;
// Each conversion holds at most its exercise, the earlier page and the new one open.
constexpr qint64 kFilesPerConversion = 3;

struct Outcome
{
    FileError kind = FileError::None;
    QString failure;
    PendingFile pending;
};

Outcome failed(FileError kind, const QString &failure)
{
    return {kind, failure, {}};
}

template <typename T>
Outcome failed(const FileResult<T> &result)
{
    return failed(result.kind(), result.error());
}

fileio::Existing existingFor(const BatchOptions &options)
{
    return options.force ? fileio::Existing::ReplaceName : fileio::Existing::Keep;
}

// What the names alone refuse, before any reading, in the converter's
// words, naming what would be written: the exercise itself as its page, a
// folder, an existing page without -f; the file layer's for the rest.
Outcome targetRefusal(const Conversion &conversion, const BatchOptions &options)
{
    const FileResult<> free = fileio::mayTakeName(conversion.page, existingFor(options), conversion.input);
    const QString target = fileio::nativePath(conversion.page);
    const exports::Export &made = *options.made;
    switch (free.kind()) {
    case FileError::None: return {};
    case FileError::SameFile:
        return failed(
            free.kind(),
            QStringLiteral("%1 %2 serait %3 sur l'exercice %4 lui-même : donnez un autre nom de %5.")
                .arg(made.TheNoun(), target, made.written(), fileio::nativePath(conversion.input), made.noun));
    case FileError::Folder:
        return failed(free.kind(), QStringLiteral("%1 %2 est un dossier : donnez le nom d'un fichier pour %3.")
                                       .arg(made.TheNoun(), target, made.theNoun()));
    case FileError::AlreadyExists:
        return failed(free.kind(), QStringLiteral("%1 %2 existe déjà ; utilisez -f pour %3 remplacer.")
                                       .arg(made.TheNoun(), target, made.pronoun()));
    default: return failed(free);
    }
}

Outcome convertUnguarded(const Conversion &conversion, const BatchOptions &options, PendingFile::Sync sync)
{
    if (!conversion.refusal.isEmpty())
        return failed(FileError::Other, conversion.refusal);
    Outcome refused = targetRefusal(conversion, options);
    if (refused.kind != FileError::None)
        return refused;
    const FileResult<exports::Made> made =
        options.made->make(exports::materialOfFile(conversion.input), options.exportOptions, conversion.page);
    if (!made.ok())
        return failed(made);
    FileResult<PendingFile> written =
        PendingFile::write(conversion.page, made.value().content, existingFor(options), sync);
    if (!written.ok())
        return failed(written);
    return {FileError::None, {}, std::move(written).value()};
}

// A file too large for the memory left is that file's failure, not the
// batch's end.
Outcome convert(const Conversion &conversion, const BatchOptions &options, PendingFile::Sync sync)
{
    try {
        return convertUnguarded(conversion, options, sync);
    } catch (const std::bad_alloc &) {
        return failed(FileError::OutOfMemory,
                      QStringLiteral("Le fichier %1 n'a pas pu être converti : la mémoire manque pour en faire %2.")
                          .arg(fileio::nativePath(conversion.input), options.made->theNoun()));
    }
}

// Workers as the machine allows: no more than its processors, nor than
// the files it lets this process open.
int workersFor(const BatchOptions &options, qsizetype conversions)
{
    const qint64 byFiles = qMax<qint64>(1, fileio::openFilesLeft() / kFilesPerConversion);
    return int(qMax<qint64>(1, std::min<qint64>({options.jobs, QThread::idealThreadCount(), byFiles, conversions})));
}

// A converter killed (kill -9, out of memory) leaves its temporary files;
// a later run over the same pages removes them.
void removeStaleTemporaries(const QList<Conversion> &conversions)
{
    // By the folder as written (cheaper than making it absolute): a folder
    // written two ways is listed once for the pages of each.
    QHash<QString, QStringList> pagesByFolder;
    for (const Conversion &conversion : conversions) {
        if (conversion.refusal.isEmpty()) {
            const QFileInfo page(conversion.page);
            pagesByFolder[page.path()] += page.fileName();
        }
    }
    for (auto folder = pagesByFolder.cbegin(); folder != pagesByFolder.cend(); ++folder)
        fileio::removeStaleTemporaries(folder.key(), folder.value());
}

} // namespace

bool convertAll(const QList<Conversion> &conversions, const BatchOptions &options)
{
    removeStaleTemporaries(conversions);
    // One file syncs on its own; a batch syncs once a group, before any
    // page of the group takes its name.
    const PendingFile::Sync sync = conversions.size() == 1 ? PendingFile::Sync::Now : PendingFile::Sync::WithBatch;
    std::vector<Outcome> outcomes(size_t(conversions.size()));
    Workers work(conversions.size(), kGroupsAhead * kGroupSize, [&](qsizetype n, bool lastTry) {
        Outcome outcome = convert(conversions[n], options, sync);
        if (outcome.kind == FileError::TooManyOpenFiles && !lastTry)
            return false;
        outcomes[size_t(n)] = std::move(outcome);
        return true;
    });
    work.startHelpers(workersFor(options, conversions.size()) - 1);

    QElapsedTimer clock;
    clock.start();
    console::Progress progress;
    const auto showProgress = [&](qsizetype done) {
        if (clock.elapsed() > 1000)
            progress.show(done, conversions.size());
    };
    const qsizetype groups = (conversions.size() + kGroupSize - 1) / kGroupSize;
    const auto groupEnd = [&](qsizetype g) { return qMin((g + 1) * kGroupSize, conversions.size()); };
    const auto group = [&](qsizetype g) {
        return std::span(outcomes).subspan(size_t(g * kGroupSize), size_t(groupEnd(g) - g * kGroupSize));
    };
    // One group has nothing to convert while it is synced.
    GroupSyncs syncs(groups > 1);
    const auto toSync = [&](qsizetype g) {
        work.takeUpTo(groupEnd(g), showProgress);
        QList<PendingFile *> written;
        for (Outcome &outcome : group(g)) {
            if (outcome.kind == FileError::None)
                written += &outcome.pending;
        }
        syncs.add(foldersToSync(written));
    };
    bool allConverted = true;
    qsizetype lastFailedSync = -1;
    const auto publish = [&](qsizetype g) {
        const GroupSyncs::Synced synced = syncs.waitFor(g);
        progress.clear();
        if (!synced.result.ok()) {
            allConverted = false;
            if (synced.sync != lastFailedSync) // the sync's own message says it once for all
                console::printError(synced.result.error());
            lastFailedSync = synced.sync;
        }
        for (Outcome &outcome : group(g)) {
            if (outcome.kind == FileError::None && synced.result.ok()) {
                const FileResult<> result = outcome.pending.publish();
                outcome.kind = result.kind();
                outcome.failure = result.error();
            }
            if (outcome.kind != FileError::None) {
                console::printError(outcome.failure);
                allConverted = false;
            }
            outcome = {}; // a long batch holds no more than its groups in flight
        }
    };
    // Each group goes to the disk as soon as it is converted, so that the
    // disk never waits for the names of the groups before it to be given.
    qsizetype added = 0;
    qsizetype published = 0;
    while (published < groups) {
        const bool mayAdd = added < groups && added - published < kGroupsInFlight;
        if (mayAdd && work.isDone(groupEnd(added)))
            toSync(added++);
        else if (published < added && syncs.isSynced(published))
            publish(published++);
        else if (mayAdd)
            toSync(added++); // converting on this thread too, while the disk writes
        else
            publish(published++); // once its sync is done
    }
    progress.clear();
    return allConverted;
}
