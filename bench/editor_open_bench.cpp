// Opening exercises far beyond a teacher's in their editor windows,
// offscreen, through the document's own "Editer un exercice" with scripted
// dialogs, beside the bare toolkit cost of showing the same data: the same
// words added to a list in one batch, the same text set into a plain text
// box. At full size and at a tenth. `make bench` runs it with the others.
#include "bench/support/LargeExercises.h"
#include "bench/support/Ratios.h"
#include "core/document/ExerciseFileReader.h"
#include "core/exercises/multiple_choice/MultipleChoiceLayout.h"
#include "core/exercises/puzzle/PuzzleLayout.h"
#include "core/exercises/word_market/WordMarketLayout.h"
#include "core/exercises/word_path/WordPathLayout.h"
#include "core/fileio/FileIo.h"
#include "gui/editor/TextBoxes.h"
#include "gui/exercises/multiple_choice/MultipleChoiceEditor.h"
#include "gui/exercises/puzzle/PuzzleEditor.h"
#include "gui/exercises/word_market/WordMarketEditor.h"
#include "gui/exercises/word_path/WordPathEditor.h"
#include "tests/support/KindTable.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStringListModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>

namespace {

QStringList linesOf(const QString &path)
{
    return ExerciseFileReader::read(path).value();
}

// Until the window has taken in what changed and painted it: a list lays
// its items out in one pass of the event loop and paints them in the next.
void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

void show(QWidget *window)
{
    window->resize(760, 640);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        std::abort();
}

template <typename Editor>
void openInEditor(benchmark::State &state, const QString &path, std::function<bool(const Editor &)> opened)
{
    ScriptedDialogs dialogs;
    Editor editor;
    show(&editor);
    for (auto _ : state) {
        dialogs.answerFileName(path);
        editor.document().open();
        settle();
    }
    if (!opened(editor) || !dialogs.warnings().isEmpty())
        state.SkipWithError("the file did not open");
}

// The toolkit alone: widgets set up as the editor's, in a plain window.
void listInOneBatch(benchmark::State &state, const QStringList &words)
{
    QWidget window;
    auto *list = new QListWidget;
    list->setUniformItemSizes(true);
    (new QHBoxLayout(&window))->addWidget(list);
    show(&window);
    for (auto _ : state) {
        list->clear();
        list->addItems(words);
        settle();
    }
}

// The same words as one list under a view, as the editor holds them: for
// comparison only, since it makes no item a word.
void viewOfOneList(benchmark::State &state, const QStringList &words)
{
    QWidget window;
    auto *model = new QStringListModel(&window);
    auto *view = new QListView;
    view->setUniformItemSizes(true);
    view->setModel(model);
    (new QHBoxLayout(&window))->addWidget(view);
    show(&window);
    for (auto _ : state) {
        model->setStringList({});
        model->setStringList(words);
        settle();
    }
}

void plainTexts(benchmark::State &state, const QStringList &texts)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    QList<QPlainTextEdit *> boxes;
    for (qsizetype n = 0; n < texts.size(); ++n)
        layout->addWidget(boxes.emplace_back(new QPlainTextEdit));
    show(&window);
    for (auto _ : state) {
        for (qsizetype n = 0; n < texts.size(); ++n)
            boxes[n]->setPlainText(texts[n]);
        settle();
    }
}

// A table holding the texts, a row of them an item, as the grid editors'.
// Each cell shows the start of its text and holds the whole: the default
// drawing would lay out each whole line of 400 KB, a hundred times slower
// than anything a window can afford.
void tableOfTexts(benchmark::State &state, const QList<QStringList> &rows)
{
    QWidget window;
    auto *table = new QTableWidget(int(rows.size()), int(rows.value(0).size()));
    (new QHBoxLayout(&window))->addWidget(table);
    show(&window);
    for (auto _ : state) {
        table->clearContents();
        for (int row = 0; row < rows.size(); ++row) {
            for (int column = 0; column < rows[row].size(); ++column) {
                auto *item = new QTableWidgetItem(rows[row][column].left(300));
                item->setData(Qt::UserRole, rows[row][column]);
                table->setItem(row, column, item);
            }
        }
        settle();
    }
}

// The text as the box holds it: one line feed between lines.
QString withLineFeeds(const QString &text)
{
    QPlainTextEdit box;
    text_boxes::setTextWithCrLf(&box, text);
    return box.toPlainText();
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform says at every window shown that it cannot
    // pass size hints on; nothing here needs them.
    static const QtMessageHandler qtHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.contains(QLatin1String("propagateSizeHints")))
                qtHandler(type, context, message);
        });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Ratios ratios;

    const auto registerPair = [&](const std::string &kind, const std::string &size, const std::string &what, auto open,
                                  auto toolkit) {
        const std::string suffix = "/" + kind + "/" + size;
        benchmark::RegisterBenchmark(("open" + suffix).c_str(), open)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("toolkit" + suffix).c_str(), toolkit)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        ratios.addTimeRatio("editor open / toolkit, " + what, "open" + suffix, "toolkit" + suffix, 2);
    };
    std::set<std::string> measured;
    const auto registerGrowth = [&](const std::string &kind) {
        measured.insert(kind);
        ratios.addTimeRatio("editor open, 10x data / 1x, " + kind, "open/" + kind + "/full", "open/" + kind + "/tenth",
                            12);
        // How the toolkit alone grows, for comparison.
        ratios.addTimeRatio("toolkit alone, 10x data / 1x, " + kind, "toolkit/" + kind + "/full",
                            "toolkit/" + kind + "/tenth", 0);
    };

    using large::Lazy;
    for (const auto &[size, scale, what] : {std::tuple{"full", 1.0, "100 000"}, std::tuple{"tenth", 0.1, "10 000"}}) {
        const int count = int(large::kBankWords * scale);
        const Lazy<QString> path([=, &dir] {
            return large::writeWordMarket(dir.filePath(QStringLiteral("marche_%1.TLA").arg(QLatin1StringView(size))),
                                          count);
        });
        const Lazy<QStringList> words([=] { return word_market_layout::read(linesOf(path())).bank; });
        registerPair(
            "word_market", size, std::string("word market, ") + what + " bank words",
            [=](benchmark::State &state) {
                openInEditor<WordMarketEditor>(
                    state, path(), [count](const WordMarketEditor &e) { return e.exercise().bank.size() == count; });
            },
            [=](benchmark::State &state) { listInOneBatch(state, words()); });
        const std::string suffix = std::string("/word_market/") + size;
        benchmark::RegisterBenchmark(("list_view" + suffix).c_str(),
                                     [=](benchmark::State &state) { viewOfOneList(state, words()); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        ratios.addTimeRatio(std::string("editor open / a bare view of one list, word market, ") + what + " bank words",
                            "open" + suffix, "list_view" + suffix, 0);
    }
    registerGrowth("word_market");

    for (const auto &[size, scale, what] : {std::tuple{"full", 1.0, "20 MB"}, std::tuple{"tenth", 0.1, "2 MB"}}) {
        const Lazy<QString> path([=, &dir] {
            return large::writePuzzle(dir.filePath(QStringLiteral("puzzle_%1.TLD").arg(QLatin1StringView(size))),
                                      qsizetype(large::kSourceTextBytes * scale));
        });
        const Lazy<QString> text([=] { return puzzle_layout::read(linesOf(path())).sourceText; });
        registerPair(
            "puzzle", size, std::string("puzzle, ") + what + " source text",
            [=](benchmark::State &state) {
                openInEditor<PuzzleEditor>(state, path(),
                                           [=](const PuzzleEditor &e) { return e.exercise().sourceText == text(); });
            },
            [=](benchmark::State &state) { plainTexts(state, {withLineFeeds(text())}); });
    }
    registerGrowth("puzzle");

    for (const auto &[size, scale, what] : {std::tuple{"full", 1.0, "200 000"}, std::tuple{"tenth", 0.1, "20 000"}}) {
        const Lazy<QString> path([=, &dir] {
            return large::writeWordPath(dir.filePath(QStringLiteral("sentier_%1.TLC").arg(QLatin1StringView(size))),
                                        int(large::kClueLines * scale));
        });
        const Lazy<WordPathExercise> exercise([=] { return word_path_layout::read(linesOf(path())); });
        registerPair(
            "word_path", size, std::string("word path, ") + what + " clue lines",
            [=](benchmark::State &state) {
                openInEditor<WordPathEditor>(state, path(),
                                             [=](const WordPathEditor &e) { return e.exercise() == exercise(); });
            },
            [=](benchmark::State &state) {
                plainTexts(state,
                           {withLineFeeds(exercise().horizontalClues()), withLineFeeds(exercise().verticalClues())});
            });
    }
    registerGrowth("word_path");

    for (const auto &[size, scale, what] : {std::tuple{"full", 1.0, "20 MB"}, std::tuple{"tenth", 0.1, "2 MB"}}) {
        const Lazy<QString> path([=, &dir] {
            return large::writeMultipleChoice(dir.filePath(QStringLiteral("choix_%1.TLB").arg(QLatin1StringView(size))),
                                              qsizetype(large::kMultipleChoiceBytes * scale));
        });
        const Lazy<MultipleChoiceExercise> exercise([=] { return multiple_choice_layout::read(linesOf(path())); });
        registerPair(
            "multiple_choice", size, std::string("multiple choice, ") + what + " in its 50 lines",
            [=](benchmark::State &state) {
                openInEditor<MultipleChoiceEditor>(
                    state, path(), [=](const MultipleChoiceEditor &e) { return e.exercise() == exercise(); });
            },
            [=](benchmark::State &state) {
                QList<QStringList> rows;
                for (const MultipleChoiceQuestion &q : exercise().questions)
                    rows += QStringList{q.question, q.exactAnswer, q.choices[0], q.choices[1], q.choices[2]};
                tableOfTexts(state, rows);
            });
    }
    registerGrowth("multiple_choice");

    // A kind of the table without its large exercise would go unmeasured.
    for (const kind_table::Row &row : kind_table::rows()) {
        if (!measured.contains(row.folder.toStdString())) {
            std::fprintf(stderr, "No large exercise of the kind %s to open\n", qPrintable(row.folder));
            return 1;
        }
    }
    return ratios.run(argc, argv);
}
