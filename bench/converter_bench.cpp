// The converter program, run as a teacher runs it, beside the I/O floor of
// the same work: reading its input (cat) and writing a file as large as its
// page, synced to disk once (dd conv=fsync). On exercises far beyond a
// teacher's, at full size and at a tenth; its peak memory beside the size
// of its input; its start-up on an empty exercise beside a Qt Core program
// doing the same file work; and 10 000 ordinary exercises in one call,
// fresh and again over its unchanged pages, beside copying them and their
// pages (cp -r, then one sync). `make bench` runs it.
#include "bench/support/ChildProcess.h"
#include "bench/support/LargeExercises.h"
#include "bench/support/Ratios.h"
#include "tests/support/KindTable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace {

using large::Lazy;

struct Exercise
{
    std::string kind; // in the benchmark names
    std::string full, tenth; // what each size holds, for the table
    QString extension;
    std::function<QString(const QString &path, double scale)> write;
    // What the kind must hold whole beyond its input, in bytes.
    std::function<double(const QString &path)> heldWhole;
};

std::string str(const QString &text)
{
    return text.toStdString();
}

bool convert(const QString &input, const QString &page)
{
    return child::run({LEXIMA_CONVERTER, "-f", "-o", str(page), str(input)}) == 0;
}

// Each run writes its file where none is: the converter leaves a page
// equal to its new one as it is, and freeing the blocks of an earlier file
// is the file system's work, not the run's.
void startWithout(benchmark::State &state, const QString &path)
{
    state.PauseTiming();
    QFile::remove(path);
    state.ResumeTiming();
}

// cat of the input, then dd of a file of the page's size, synced once.
bool ioFloor(const QString &input, qint64 pageBytes, const QString &output)
{
    const qint64 blocks = (pageBytes + 65535) / 65536;
    return child::run(
               {"/bin/sh", "-c",
                "cat \"$1\" >/dev/null && dd if=/dev/zero of=\"$2\" bs=65536 count=\"$3\" conv=fsync status=none", "sh",
                str(input), str(output), std::to_string(blocks)})
           == 0;
}

// The word market's sorted word list, as text held in memory: two bytes a
// character and about 56 bytes of bookkeeping a word.
double wordListBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    const qsizetype words = bytes.count("\r\n") - 40;
    return 2.0 * double(bytes.size() - 2 * bytes.count("\r\n")) + 56.0 * double(words);
}

// Ten thousand exercises a teacher might write: the fixture of each kind in
// turn.
QStringList writeOrdinaryExercises(const QString &folder)
{
    const QStringList fixtures = kind_table::fixtures();
    QDir().mkpath(folder);
    QStringList paths;
    for (int n = 0; n < 10000; ++n) {
        const QString &fixture = fixtures[n % fixtures.size()];
        const QString path = QDir(folder).filePath(QStringLiteral("exercice%1.").arg(n) + QFileInfo(fixture).suffix());
        if (!QFile::exists(path) && !QFile::copy(fixture, path))
            return {};
        paths += path;
    }
    return paths;
}

} // namespace

int main(int argc, char **argv)
{
    child::servePeakRequest(argc, argv);
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    const QDir dir(temporary.path());
    const QString page = dir.filePath(QStringLiteral("page.HTML"));
    const QString floorFile = dir.filePath(QStringLiteral("plancher"));

    const auto none = [](const QString &) { return 0.0; };
    const std::vector<Exercise> exercises = {
        {"word_market", "word market, 100 000 bank words", "word market, 10 000 bank words", QStringLiteral("TLA"),
         [](const QString &path, double scale) { return large::writeWordMarket(path, int(large::kBankWords * scale)); },
         wordListBytes},
        {"puzzle", "puzzle, 20 MB source text", "puzzle, 2 MB source text", QStringLiteral("TLD"),
         [](const QString &path, double scale) {
             return large::writePuzzle(path, qsizetype(large::kSourceTextBytes * scale));
         },
         none},
        {"word_path", "word path, 200 000 clue lines", "word path, 20 000 clue lines", QStringLiteral("TLC"),
         [](const QString &path, double scale) { return large::writeWordPath(path, int(large::kClueLines * scale)); },
         none},
        {"multiple_choice", "multiple choice, 20 MB in its 50 lines", "multiple choice, 2 MB in its 50 lines",
         QStringLiteral("TLB"),
         [](const QString &path, double scale) {
             return large::writeMultipleChoice(path, qsizetype(large::kMultipleChoiceBytes * scale));
         },
         none},
    };

    // A kind of the table without its large exercise would go unmeasured.
    for (const kind_table::Row &row : kind_table::rows()) {
        if (std::none_of(exercises.begin(), exercises.end(),
                         [&](const Exercise &e) { return e.extension == row.extension; })) {
            std::fprintf(stderr, "No large exercise of the kind %s to measure\n", qPrintable(row.folder));
            return 1;
        }
    }

    Ratios ratios;
    // Peak above start over the allowance, by kind, once measured.
    auto peaks = std::make_shared<std::map<std::string, double>>();
    for (const Exercise &e : exercises) {
        std::map<std::string, Lazy<QString>> inputs;
        for (const auto &[size, scale, what] : {std::tuple{"full", 1.0, e.full}, std::tuple{"tenth", 0.1, e.tenth}}) {
            const QString path = dir.filePath(QString::fromStdString(e.kind + "_" + size + ".") + e.extension);
            const Lazy<QString> input([=, write = e.write] { return write(path, scale); });
            inputs.emplace(size, input);
            // The page's size, from one conversion made beforehand.
            const Lazy<qint64> pageBytes([=] {
                const QString sample = dir.filePath(QString::fromStdString(e.kind + "_" + size + ".HTML"));
                return convert(input(), sample) ? QFileInfo(sample).size() : qint64(0);
            });
            const std::string suffix = "/" + e.kind + "/" + size;
            // The files are made before the clock runs.
            benchmark::RegisterBenchmark(("io_floor" + suffix).c_str(),
                                         [=](benchmark::State &state) {
                                             const qint64 bytes = pageBytes();
                                             for (auto _ : state) {
                                                 startWithout(state, floorFile);
                                                 if (!ioFloor(input(), bytes, floorFile))
                                                     state.SkipWithError("cat or dd failed");
                                             }
                                         })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            benchmark::RegisterBenchmark(("convert" + suffix).c_str(),
                                         [=](benchmark::State &state) {
                                             input();
                                             for (auto _ : state) {
                                                 startWithout(state, page);
                                                 if (!convert(input(), page))
                                                     state.SkipWithError("conversion failed");
                                             }
                                         })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            ratios.addTimeRatio("converter / I/O floor, " + what, "convert" + suffix, "io_floor" + suffix, 2);
        }
        ratios.addTimeRatio("converter, 10x data / 1x, " + e.kind, "convert/" + e.kind + "/full",
                            "convert/" + e.kind + "/tenth", 11);

        // The program's own size, with nothing to convert, is no part of
        // what the input costs.
        const QString empty = dir.filePath(QStringLiteral("vide.") + e.extension);
        benchmark::RegisterBenchmark(
            ("peak_memory/" + e.kind).c_str(),
            [=, input = inputs.at("full"), heldWhole = e.heldWhole](benchmark::State &state) {
                for (auto _ : state) {
                    QFile(empty).open(QIODevice::WriteOnly);
                    const long bare = child::peakKilobytes({LEXIMA_CONVERTER, "-f", "-o", str(page), str(empty)});
                    const long peak = child::peakKilobytes({LEXIMA_CONVERTER, "-f", "-o", str(page), str(input())});
                    if (bare < 0 || peak < 0) {
                        state.SkipWithError("the converter failed");
                        return;
                    }
                    const double inputBytes = double(QFileInfo(input()).size());
                    const double allowance = inputBytes + 16.0 * 1024 * 1024 + heldWhole(input());
                    (*peaks)[e.kind] = double(peak - bare) * 1024 / allowance;
                    (*peaks)[e.kind + "/input"] = double(peak - bare) * 1024 / inputBytes;
                }
            })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        const auto peak = [peaks](const std::string &key) {
            return [peaks, key]() -> std::optional<double> {
                const auto found = peaks->find(key);
                return found == peaks->end() ? std::nullopt : std::optional(found->second);
            };
        };
        ratios.addValue("converter peak above its start / (input + 16 MiB"
                            + std::string(e.kind == "word_market" ? " + word list" : "") + "), " + e.full,
                        peak(e.kind), 1);
        ratios.addValue("converter peak above its start / input alone, " + e.full, peak(e.kind + "/input"), 0);
    }

    // Start-up, as most of a small conversion: an empty exercise, beside a
    // Qt Core program that reads it and writes a file of the page's size.
    // In memory (tmpfs) where there is one, so that the sync of the page
    // costs nothing beside the start-up.
    const QTemporaryDir inMemory(QDir(QStringLiteral("/dev/shm")).exists()
                                     ? QStringLiteral("/dev/shm/lexima-XXXXXX")
                                     : dir.filePath(QStringLiteral("vide-XXXXXX")));
    const QString empty = QDir(inMemory.path()).filePath(QStringLiteral("vide.TLB"));
    QFile(empty).open(QIODevice::WriteOnly);
    const QString emptyPage = QDir(inMemory.path()).filePath(QStringLiteral("vide.HTML"));
    const qint64 emptyPageBytes = convert(empty, emptyPage) ? QFileInfo(emptyPage).size() : 0;
    benchmark::RegisterBenchmark("start/convert_empty",
                                 [=](benchmark::State &state) {
                                     for (auto _ : state) {
                                         if (!convert(empty, emptyPage))
                                             state.SkipWithError("conversion failed");
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(
        "start/qt_core_program",
        [=](benchmark::State &state) {
            for (auto _ : state) {
                if (child::run({LEXIMA_QT_CORE_PROGRAM, str(empty), str(emptyPage), std::to_string(emptyPageBytes)})
                    != 0)
                    state.SkipWithError("the Qt Core program failed");
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    ratios.addTimeRatio("converter start-up, an empty exercise / a Qt Core program's same file work",
                        "start/convert_empty", "start/qt_core_program", 1.5);

    // The worksheet of a long puzzle text, at 2 MB and at a tenth: each
    // page lays out and draws only its own lines, so the time follows the
    // text (20 MB would be some 5 000 pages a run). And a bold tag opened
    // 40 000 times over, and 4 000: printed as once.
    const std::vector<std::tuple<std::string, std::function<QString(const QString &)>>> sheets = {
        {"puzzle/2MB", [](const QString &path) { return large::writePuzzle(path, 2 * 1024 * 1024); }},
        {"puzzle/200KB", [](const QString &path) { return large::writePuzzle(path, 200 * 1024); }},
        {"nested/40000", [](const QString &path) { return large::writeNestedTags(path, 40000); }},
        {"nested/4000", [](const QString &path) { return large::writeNestedTags(path, 4000); }},
    };
    for (const auto &[what, write] : sheets) {
        const QString stem = dir.filePath(QStringLiteral("fiche_") + QString::fromStdString(what).replace(u'/', u'_'));
        const Lazy<QString> input([=, write = write] {
            return write(stem + (what.starts_with("puzzle") ? QStringLiteral(".TLD") : QStringLiteral(".TLB")));
        });
        const QString sheet = stem + QStringLiteral(".pdf");
        benchmark::RegisterBenchmark(
            ("convert_pdf/" + what).c_str(),
            [=](benchmark::State &state) {
                input();
                for (auto _ : state) {
                    startWithout(state, sheet);
                    if (child::run({LEXIMA_CONVERTER, "--pdf", "-f", "-o", str(sheet), str(input())}) != 0)
                        state.SkipWithError("the worksheet was not written");
                }
            })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    ratios.addTimeRatio("converter --pdf, 10x text / 1x, puzzle 2 MB", "convert_pdf/puzzle/2MB",
                        "convert_pdf/puzzle/200KB", 11);
    ratios.addTimeRatio("converter --pdf, a tag nested 40 000 deep / 4 000", "convert_pdf/nested/40000",
                        "convert_pdf/nested/4000", 11);

    // Ten thousand ordinary exercises in one call, beside copying the same
    // inputs and their pages and one sync. What each run starts from is
    // made before the clock runs, and synced, so that the clock counts no
    // writing left over from it.
    const QString ordinary = dir.filePath(QStringLiteral("ordinaires"));
    const Lazy<QStringList> files([=] { return writeOrdinaryExercises(ordinary); });
    const auto convertFolder = [=](const std::string &jobs) {
        std::vector<std::string> arguments = {LEXIMA_CONVERTER, "-f"};
        if (!jobs.empty())
            arguments.insert(arguments.end(), {"-j", jobs});
        arguments.push_back(str(ordinary));
        return child::run(arguments) == 0;
    };
    const auto sync = [] { return child::run({"/bin/sync"}) == 0; };
    const auto pages = [=] {
        return QDir(ordinary).entryInfoList({QStringLiteral("*.HTML")}, QDir::Files, QDir::Name);
    };
    // Fresh output, as a teacher's first conversion of the folder: every
    // processor, then one.
    for (const std::string jobs : {"", "1"}) {
        const std::string name = "convert/ordinary/10000" + (jobs.empty() ? std::string() : "/j" + jobs);
        benchmark::RegisterBenchmark(name.c_str(),
                                     [=](benchmark::State &state) {
                                         if (files().isEmpty())
                                             state.SkipWithError("the exercises could not be written");
                                         for (const QFileInfo &page : pages())
                                             QFile::remove(page.filePath());
                                         if (!sync())
                                             state.SkipWithError("sync failed");
                                         for (auto _ : state) {
                                             if (!convertFolder(jobs))
                                                 state.SkipWithError("conversion failed");
                                         }
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    }
    // The same call again over the pages it made: every page is found the
    // same, byte for byte, so none is written, renamed or synced. That no
    // page was touched is checked after the clock.
    benchmark::RegisterBenchmark("convert/ordinary/10000/again",
                                 [=](benchmark::State &state) {
                                     if (files().isEmpty() || !convertFolder({}) || !sync())
                                         state.SkipWithError("the exercises or their pages could not be written");
                                     const auto pagesAsFound = [&] {
                                         QStringList seen;
                                         for (const QFileInfo &page : pages())
                                             seen += page.fileName()
                                                     + QString::number(page.lastModified().toMSecsSinceEpoch());
                                         return seen;
                                     };
                                     const QStringList before = pagesAsFound();
                                     for (auto _ : state) {
                                         if (!convertFolder({}))
                                             state.SkipWithError("conversion failed");
                                     }
                                     if (before.size() != files().size() || pagesAsFound() != before)
                                         state.SkipWithError("the second run wrote pages anew");
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark(
        "copy/ordinary/10000",
        [=](benchmark::State &state) {
            const QString copy = dir.filePath(QStringLiteral("copie"));
            QDir(copy).removeRecursively();
            if (files().isEmpty() || !convertFolder({}) || !sync())
                state.SkipWithError("the exercises or their pages could not be written");
            for (auto _ : state) {
                if (child::run({"/bin/sh", "-c", "cp -r \"$1\" \"$2\" && sync", "sh", str(ordinary), str(copy)}) != 0)
                    state.SkipWithError("copy failed");
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    ratios.addTimeRatio("converter, 10 000 ordinary exercises in one call / cp -r of them and their pages + sync",
                        "convert/ordinary/10000", "copy/ordinary/10000", 2);
    ratios.addTimeRatio("converter -j (every processor) / -j 1, the same 10 000 exercises, fresh output",
                        "convert/ordinary/10000", "convert/ordinary/10000/j1", 1.0 / 3);
    ratios.addTimeRatio("converter again over its 10 000 unchanged pages / cp -r of them and their pages + sync",
                        "convert/ordinary/10000/again", "copy/ordinary/10000", 0.5);
    return ratios.run(argc, argv);
}
