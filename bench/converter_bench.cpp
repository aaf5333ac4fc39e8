// The converter on exercises far beyond a teacher's, beside copying the
// same file with the same reading and atomic writing (the I/O floor), at
// full size and at a tenth; and the converter program's peak memory beside
// the size of its input. `make bench` runs it with the others.
#include "core/document/FileIo.h"
#include "core/conversion/PageConversion.h"
#include "core/page/PageText.h"
#include "bench/support/ChildProcess.h"
#include "bench/support/LargeExercises.h"
#include "bench/support/Ratios.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <map>

namespace {

using large::Lazy;

struct Exercise
{
    std::string kind; // in the benchmark names
    std::string full, tenth; // what each size holds, for the table
    QString extension;
    std::function<QString(const QString &path, double scale)> write;
};

// What tavrona-lexima-convert does for one file.
QByteArray pageBytes(const QString &exercise)
{
    const conversion::Result result = conversion::pageForExerciseFile(exercise);
    return result.ok() ? page::toBytes(result.value()) : QByteArray();
}

void copyFile(benchmark::State &state, const QString &from, const QString &to)
{
    for (auto _ : state) {
        const FileResult<QByteArray> read = fileio::readWholeFile(from);
        if (!read.ok() || !fileio::writeFileAtomically(to, read.value()).ok())
            state.SkipWithError("copy failed");
    }
}

void convertFile(benchmark::State &state, const QString &from, const QString &to)
{
    for (auto _ : state) {
        const QByteArray bytes = pageBytes(from);
        if (bytes.isEmpty() || !fileio::writeFileAtomically(to, bytes).ok())
            state.SkipWithError("conversion failed");
    }
}

// The page's own writing, to show what part of a conversion is output.
void writePage(benchmark::State &state, const QByteArray &bytes, const QString &to)
{
    for (auto _ : state) {
        if (!fileio::writeFileAtomically(to, bytes).ok())
            state.SkipWithError("write failed");
    }
}

long converterPeakKilobytes(const QString &input, const QString &output)
{
    return child::peakKilobytes({LEXIMA_CONVERTER, "-f", "-o", output.toStdString(), input.toStdString()});
}

} // namespace

int main(int argc, char **argv)
{
    child::servePeakRequest(argc, argv);
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString page = dir.filePath("page.HTML");
    const QString copy = dir.filePath("copie");

    const std::vector<Exercise> exercises = {
        {"word_market", "word market, 100 000 bank words", "word market, 10 000 bank words", "TLA",
         [](const QString &path, double scale) { return large::writeWordMarket(path, int(large::kBankWords * scale)); }},
        {"puzzle", "puzzle, 20 MB source text", "puzzle, 2 MB source text", "TLD",
         [](const QString &path, double scale) {
             return large::writePuzzle(path, qsizetype(large::kSourceTextBytes * scale));
         }},
        {"word_path", "word path, 200 000 clue lines", "word path, 20 000 clue lines", "TLC",
         [](const QString &path, double scale) { return large::writeWordPath(path, int(large::kClueLines * scale)); }},
    };

    Ratios ratios;
    // Peak over input size, by kind, once its memory benchmark has run.
    auto peaks = std::make_shared<std::map<std::string, double>>();
    for (const Exercise &e : exercises) {
        std::map<std::string, Lazy<QString>> inputs;
        for (const auto &[size, scale, what] : {std::tuple{"full", 1.0, e.full}, std::tuple{"tenth", 0.1, e.tenth}}) {
            const QString path = dir.filePath(QString::fromStdString(e.kind + "_" + size + ".") + e.extension);
            const Lazy<QString> input([=, write = e.write] { return write(path, scale); });
            inputs.emplace(size, input);
            const Lazy<QByteArray> bytes([=] { return pageBytes(input()); });
            const std::string suffix = "/" + e.kind + "/" + size;
            benchmark::RegisterBenchmark(("copy" + suffix).c_str(), [=](benchmark::State &state) {
                copyFile(state, input(), copy);
            })->Unit(benchmark::kMillisecond)->UseRealTime();
            benchmark::RegisterBenchmark(("convert" + suffix).c_str(), [=](benchmark::State &state) {
                convertFile(state, input(), page);
            })->Unit(benchmark::kMillisecond)->UseRealTime();
            benchmark::RegisterBenchmark(("write_page" + suffix).c_str(), [=](benchmark::State &state) {
                writePage(state, bytes(), page);
            })->Unit(benchmark::kMillisecond)->UseRealTime();
            ratios.addTimeRatio("converter / copy, " + what, "convert" + suffix, "copy" + suffix, 5);
            ratios.addTimeRatio("converter / writing its page alone, " + what, "convert" + suffix,
                                "write_page" + suffix, 0);
        }
        ratios.addTimeRatio("converter, 10x data / 1x, " + e.kind, "convert/" + e.kind + "/full",
                            "convert/" + e.kind + "/tenth", 12);

        // The program's own size, with nothing to convert, is no part of
        // what the input costs; both are shown.
        const QString empty = dir.filePath("vide." + e.extension);
        benchmark::RegisterBenchmark(("peak_memory/" + e.kind).c_str(), [=, input = inputs.at("full")](benchmark::State &state) {
            for (auto _ : state) {
                (void)fileio::writeFileAtomically(empty, QByteArray());
                const long bare = converterPeakKilobytes(empty, page);
                const long peak = converterPeakKilobytes(input(), page);
                if (bare < 0 || peak < 0) {
                    state.SkipWithError("the converter failed");
                    return;
                }
                const double inputKilobytes = QFileInfo(input()).size() / 1024.0;
                (*peaks)[e.kind] = (peak - bare) / inputKilobytes;
                (*peaks)[e.kind + "/whole"] = peak / inputKilobytes;
            }
        })->Iterations(1)->Unit(benchmark::kMillisecond);
        const auto peak = [peaks](const std::string &key) {
            return [peaks, key]() -> std::optional<double> {
                const auto found = peaks->find(key);
                return found == peaks->end() ? std::nullopt : std::optional(found->second);
            };
        };
        ratios.addValue("converter peak memory / input size, " + e.full, peak(e.kind + "/whole"), 0);
        ratios.addValue("converter peak memory less its own / input size, " + e.full, peak(e.kind), 8);
    }
    return ratios.run(argc, argv);
}
