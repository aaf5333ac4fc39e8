#include "programs/convert/Batch.h"

#include "core/conversion/PageConversion.h"
#include "core/fileio/FileErrors.h"
#include "core/fileio/PendingFile.h"
#include "core/fileio/SystemFile.h"
#include "core/scorm/ScormExport.h"
#include "programs/convert/Console.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <QSet>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <vector>

namespace {

struct Outcome
{
    QString failure;
    PendingFile pending;
};

// What the names alone refuse, before any reading: the exercise itself
// as its page, a page that is not a regular file, an existing page
// without -f.
QString pageRefusal(const Conversion &conversion, bool force)
{
    using fileio::sys::Node;
    const fileio::sys::NodeInfo here = fileio::sys::infoOf(conversion.page, false);
    if (here.node == Node::Missing)
        return {};
    const fileio::sys::NodeInfo page = here.node == Node::SymbolicLink ? fileio::sys::infoOf(conversion.page) : here;
    const QString pageName = fileio::nativePath(conversion.page);
    if (page.node != Node::Missing) {
        const fileio::sys::NodeInfo input = fileio::sys::infoOf(conversion.input);
        if (input.node == Node::Regular && input.device == page.device && input.inode == page.inode)
            return QStringLiteral("La page %1 serait écrite sur l'exercice %2 lui-même : donnez un autre nom de page.")
                .arg(pageName, fileio::nativePath(conversion.input));
    }
    if (page.node == Node::Directory)
        return QStringLiteral("La page %1 est un dossier : donnez le nom d'un fichier pour la page.").arg(pageName);
    if (page.node != Node::Missing && page.node != Node::Regular)
        return QStringLiteral("La page %1 n'est pas écrite : %2, qui n'est jamais remplacé, même avec -f.")
            .arg(pageName, fileio::notOrdinaryReason(page.node));
    if (!force)
        return QStringLiteral("La page %1 existe déjà ; utilisez -f pour la remplacer.").arg(pageName);
    return {};
}

bool writePage(QIODevice &device, const PageText &page)
{
    return page::write(page, [&device](QByteArrayView part) { return device.write(part.data(), part.size()) == part.size(); });
}

Outcome pendingWrite(const Conversion &conversion, const BatchOptions &options, PendingFile::Sync sync,
                    const std::function<bool(QIODevice &)> &produce)
{
    FileResult<PendingFile> written = PendingFile::write(
        conversion.page, produce, options.force ? fileio::Existing::Replace : fileio::Existing::Keep, sync);
    if (!written.ok())
        return {written.error(), {}};
    return {{}, std::move(written).value()};
}

Outcome convert(const Conversion &conversion, const BatchOptions &options, PendingFile::Sync sync)
{
    if (!conversion.refusal.isEmpty())
        return {conversion.refusal, {}};
    const QString refusal = pageRefusal(conversion, options.force);
    if (!refusal.isEmpty())
        return {refusal, {}};
    if (options.questionBank) {
        const FileResult<QByteArray> bank = question_bank::bankFileOf(conversion.input, *options.questionBank);
        if (!bank.ok())
            return {bank.error(), {}};
        return pendingWrite(conversion, options, sync,
                       [&](QIODevice &device) { return device.write(bank.value()) == bank.value().size(); });
    }
    const conversion::Result page = conversion::pageForExerciseFile(
        conversion.input, options.adaptivePage ? conversion::Page::Adaptive : conversion::Page::Classic);
    if (!page.ok())
        return {page.error(), {}};
    FileResult<QByteArray> package;
    if (options.scormPackage) {
        package = scorm::packageOfPage(conversion.input, page.value(), conversion.page);
        if (!package.ok())
            return {package.error(), {}};
    }
    const auto produce = [&](QIODevice &device) {
        if (options.scormPackage)
            return device.write(package.value()) == package.value().size();
        return writePage(device, page.value());
    };
    return pendingWrite(conversion, options, sync, produce);
}

// Runs convert over the list, jobs at a time, with a progress line once
// the work lasts.
std::vector<Outcome> convertEach(const QList<Conversion> &conversions, const BatchOptions &options,
                                 PendingFile::Sync sync)
{
    std::vector<Outcome> outcomes(conversions.size());
    std::atomic<qsizetype> next = 0;
    std::atomic<qsizetype> done = 0;
    const auto work = [&] {
        for (qsizetype n = next++; n < conversions.size(); n = next++) {
            outcomes[n] = convert(conversions[n], options, sync);
            ++done;
        }
    };
    if (conversions.size() == 1) {
        work();
        return outcomes;
    }
    QThreadPool pool;
    pool.setMaxThreadCount(options.jobs);
    for (qsizetype n = 0; n < qMin<qsizetype>(options.jobs, conversions.size()); ++n)
        pool.start(work);
    QElapsedTimer clock;
    clock.start();
    console::Progress progress;
    while (!pool.waitForDone(100)) {
        if (clock.elapsed() > 1000)
            progress.show(done, conversions.size());
    }
    progress.clear();
    return outcomes;
}

} // namespace

bool convertAll(const QList<Conversion> &conversions, const BatchOptions &options)
{
    // One file syncs on its own; a batch syncs once, before any of its
    // pages takes its name.
    const PendingFile::Sync sync = conversions.size() == 1 ? PendingFile::Sync::Now : PendingFile::Sync::WithBatch;
    std::vector<Outcome> outcomes = convertEach(conversions, options, sync);

    QString syncFailure;
    if (sync == PendingFile::Sync::WithBatch) {
        QSet<QString> folders;
        for (const Outcome &outcome : outcomes) {
            if (outcome.failure.isEmpty())
                folders.insert(outcome.pending.folder());
        }
        const FileResult<> synced = syncFileSystemsOf(folders.values());
        syncFailure = synced.error();
    }

    bool allConverted = syncFailure.isEmpty();
    if (!syncFailure.isEmpty())
        console::printError(syncFailure);
    for (Outcome &outcome : outcomes) {
        if (outcome.failure.isEmpty() && syncFailure.isEmpty()) {
            const FileResult<> published = outcome.pending.publish();
            outcome.failure = published.error();
        }
        if (!outcome.failure.isEmpty()) {
            console::printError(outcome.failure);
            allConverted = false;
        }
    }
    return allConverted;
}
