/*
 * Builds worksheets from exercises, paints them into a PDF and reads that PDF back, to check what
 * would come out on paper. Text checks go from written() to pageTexts(), or to pdf_reader::text()
 * where line breaks matter; the shading check turns pages into pictures and measures their greys.
 * Reading relies on Poppler's tools, and the tests are skipped where these are missing. The PDFs
 * share one path, so a test has to finish reading one before it writes the next.
 */
#include "core/conversion/PageConversion.h"
#include "core/exercises/multiple_choice/MultipleChoiceWorksheet.h"
#include "core/exercises/puzzle/PuzzleWorksheet.h"
#include "core/exercises/word_path/WordPathWorksheet.h"
#include "render/WorksheetPainter.h"
#include "tests/support/KindTable.h"
#include "tests/support/PdfReader.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Gives the path of the written file, or a null string when the file cannot be opened or the
// painting fails. The name is fixed, so a second call replaces the first PDF.
QString written(const QTemporaryDir &dir, const Worksheet &sheet, bool withKey)
{
    const QString path = dir.filePath(u"fiche.pdf"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !render::writePdf(sheet, withKey, file))
        return {};
    return path;
}

// Each page's text with its blanks as single spaces.
QStringList pageTexts(const QString &path)
{
    QStringList pages = pdf_reader::pages(path);
    // simplified() turns line breaks into spaces and trims both ends, so contains() finds a
    // sentence that wrapped, and startsWith() and endsWith() can check a page's first and last
    // words.
    for (QString &page : pages)
        page = page.simplified();
    return pages;
}

// A page as a printer would put it on paper, in grey levels.
QImage pageImage(const QTemporaryDir &dir, const QString &pdf, int page, int dpi)
{
    const QString stem = dir.filePath(u"page"_s);
    // Without this, a failed run would leave the previous page's picture in place, to be taken for
    // this one.
    QFile::remove(stem + u".png"_s);
    // The same number for -f and -l picks one page, counted from 1, and -singlefile makes the name
    // exactly the stem plus ".png", without a page number.
    const QStringList arguments = {u"-png"_s,
                                   u"-gray"_s,
                                   u"-r"_s,
                                   QString::number(dpi),
                                   u"-f"_s,
                                   QString::number(page),
                                   u"-l"_s,
                                   QString::number(page),
                                   u"-singlefile"_s,
                                   pdf,
                                   stem};
    // A null result from run() is passed over when the picture exists, since what counts here is
    // the file and not the tool's output.
    if (pdf_reader::run(u"pdftoppm"_s, arguments).isNull() && !QFile::exists(stem + u".png"_s))
        return {};
    // One byte per pixel is what shadedBox() expects when it reads the rows; a picture that cannot
    // be loaded stays null.
    return QImage(stem + u".png"_s).convertToFormat(QImage::Format_Grayscale8);
}

// The box around the shaded squares: the pixels of the shade that lie in a
// run of it, as no letter's edge does.
QRect shadedBox(const QImage &image, int shade)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        for (int x = 3; x + 3 < image.width(); ++x) {
            const auto isShade = [&](int at) { return qAbs(int(row[at]) - shade) <= 6; };
            // A pixel counts when it and the pixels three to its left and right have the shade.
            // The box therefore comes out three pixels short at the left and right ends of a
            // shaded run, but not at its top and bottom.
            if (isShade(x - 3) && isShade(x) && isShade(x + 3))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Pages count from 0 here, unlike in pageImage(). The first page with the text is taken, and -1
// means that none has it.
int pageHolding(const QStringList &pages, const QString &text)
{
    for (int n = 0; n < pages.size(); ++n) {
        if (pages[n].contains(text))
            return n;
    }
    return -1;
}

} // namespace

class WorksheetPdfTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void eachItemPrintsAndTheKeyOnlyWhereAsked_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("sheetTexts");
        QTest::addColumn<QStringList>("keyTexts");
        for (const kind_table::Row &row : kind_table::rows())
            QTest::newRow(qPrintable(row.folder)) << row.fixtureName << kind_table::expectedTexts(row, "worksheetSheet")
                                                  << kind_table::expectedTexts(row, "worksheetKey");
    }
    void eachItemPrintsAndTheKeyOnlyWhereAsked()
    {
        SKIP_WITHOUT_POPPLER();
        QFETCH(QString, fixture);
        QFETCH(QStringList, sheetTexts);
        QFETCH(QStringList, keyTexts);
        FileResult<Worksheet> sheet =
            conversion::worksheetForExerciseFile(QStringLiteral(LEXIMA_FIXTURES "/") + fixture);
        QVERIFY2(sheet.ok(), qPrintable(sheet.error()));
        QCOMPARE(sheet.value().title, QFileInfo(fixture).completeBaseName());
        sheet.value().title = u"Révisions : le titre donné"_s;
        sheet.value().instruction = u"La consigne donnée."_s;
        // The points may follow the slash with or without a space: for 20 points both "/20" and "/
        // 20" match.
        const QRegularExpression heading(u"Date : __________ / ?%1 La consigne donnée\\."_s.arg(sheet.value().points));

        for (const bool withKey : {true, false}) {
            const QString pdf = written(dir, sheet.value(), withKey);
            QVERIFY(!pdf.isEmpty());
            QVERIFY(pdf_reader::allPagesA4(pdf));
            const QStringList pages = pageTexts(pdf);
            const QString all = pages.join(u' ');
            QVERIFY2(pages[0].contains(u"Révisions : le titre donné Nom : "_s), qPrintable(pages[0]));
            QVERIFY2(pages[0].contains(heading), qPrintable(pages[0]));
            // The items start under the heading, never on a page of their own.
            QVERIFY(pages[0].indexOf(sheetTexts[1]) > pages[0].indexOf(u"La consigne donnée."_s));
            for (const QString &text : sheetTexts + QStringList{u"Nom :"_s, u"Classe :"_s, u"Date :"_s})
                QVERIFY2(all.contains(text), qPrintable(u"missing: "_s + text));
            QCOMPARE(all.contains(u"Corrigé"_s), withKey);
            // One comparison serves both passes: a key text must be found when the key is asked
            // for and must be missing from the pupil's sheet.
            for (const QString &text : keyTexts)
                QVERIFY2(all.contains(text) == withKey, qPrintable(text));
            // Every page's foot: the title and the page's number.
            for (int n = 0; n < pages.size(); ++n) {
                QVERIFY2(pages[n].endsWith(u"Révisions : le titre donné Page %1 / %2"_s.arg(n + 1).arg(pages.size())),
                         qPrintable(pages[n]));
            }
            if (withKey) {
                // The key starts a page of its own, after the sheet.
                const int key = pageHolding(pages, u"Corrigé"_s);
                // Greater than 0 rules out both a missing key, which gives -1, and a key on the
                // first page.
                QVERIFY(key > 0);
                QVERIFY(!pages[key].contains(u"Nom :"_s));
                QVERIFY(pages[key].startsWith(sheetTexts[0] + u" Corrigé Révisions : le titre donné"_s));
            }
        }
    }

    // The sheet's signs keep to French typography: no line starts with one.
    void highSignsAndGuillemetsHoldToTheirWords()
    {
        SKIP_WITHOUT_POPPLER();
        MultipleChoiceExercise exercise;
        const QString words = u"des mots encore et encore "_s.repeated(3);
        // Twelve quoted questions in a row run over several lines, so that line breaks fall among
        // the signs.
        exercise.questions[0] = {
            words + u"« Pourquoi ? » "_s.repeated(12) + u"Alors ; enfin : voilà !"_s, u"a"_s, {u"a"_s, u"b"_s, u"c"_s}};
        // This takes the raw text, because pageTexts() would remove the line breaks that the
        // patterns look for.
        const QString text = pdf_reader::text(written(dir, multiple_choice_worksheet::build(exercise), false));
        static const QRegularExpression signStartingALine(u"\\n\\s*[;:!?»]"_s);
        static const QRegularExpression guillemetEndingALine(u"«\\s*\\n"_s);
        // An empty text would pass the two checks below, so this first makes sure that the quotes
        // were printed.
        QVERIFY(text.contains(u"Pourquoi ? »"_s));
        QVERIFY2(!text.contains(signStartingALine), qPrintable(text));
        QVERIFY2(!text.contains(guillemetEndingALine), qPrintable(text));
    }

    // Short choices in three columns, a gap between them; a long one puts
    // each on a line of its own, wrapping under its own text.
    void multipleChoiceChoicesStandApart()
    {
        SKIP_WITHOUT_POPPLER();
        MultipleChoiceExercise exercise;
        exercise.questions[0] = {u"Court ?"_s, u"Lyon"_s, {u"Lyon"_s, u"Paris"_s, u"Marseille"_s}};
        const QString longChoice = u"un choix si long qu'il ne tient pas sur une ligne et passe à la suivante, "
                                   u"sous son propre texte et non sous sa case"_s;
        exercise.questions[1] = {u"Long ?"_s, u"a"_s, {u"a"_s, longChoice, u"fin"_s}};
        const QString text = pdf_reader::text(written(dir, multiple_choice_worksheet::build(exercise), false));
        static const QRegularExpression columns(u"☐ Lyon {3,}☐ Paris {3,}☐ Marseille"_s);
        QVERIFY2(text.contains(columns), qPrintable(text));
        QStringList boxLines;
        for (const QString &line : text.split(u'\n')) {
            if (line.contains(u"☐"_s))
                boxLines += line;
        }
        // The short question gives one line with three boxes, the long one three lines with one
        // box: 1 + 3 = 4. That makes boxLines[2] the line where the long choice begins.
        QCOMPARE(boxLines.size(), 4);
        for (const QString &line : boxLines.mid(1))
            QCOMPARE(line.count(u"☐"_s), 1);
        QVERIFY(boxLines[2].trimmed().startsWith(u"☐ un choix si long"_s));
        // The wrapped part starts where the text starts, after the box.
        const QStringList lines = text.split(u'\n');
        const qsizetype wrapped = lines.indexOf(boxLines[2]) + 1;
        // Columns are compared: the first character of the wrapped line that is not a blank must
        // stand under the "u" of "un choix".
        QCOMPARE(lines[wrapped].indexOf(QRegularExpression(u"\\S"_s)), boxLines[2].indexOf(u"un choix"_s));
    }

    void aLongExerciseKeepsEachItemOnOnePage()
    {
        SKIP_WITHOUT_POPPLER();
        MultipleChoiceExercise exercise;
        const QString words = u"des mots encore et encore "_s.repeated(40);
        for (int n = 0; n < MultipleChoiceExercise::kQuestionCount; ++n) {
            const QString i = QString::number(n + 1);
            // About 2 x 1040 characters lie between the "Début" and "fin" markers, and the last
            // choice is marked too, so a question split over two pages shows up as different page
            // numbers.
            exercise.questions[n] = {u"Début"_s + i + u" "_s + words + u"<br>" + words + u" fin"_s + i,
                                     u"a"_s,
                                     {u"a"_s + i, u"b"_s + i, u"dernier"_s + i}};
        }
        const QString pdf = written(dir, multiple_choice_worksheet::build(exercise), true);
        const QStringList pages = pageTexts(pdf);
        QVERIFY(pages.size() > 4);
        int previous = 0;
        for (int n = 1; n <= MultipleChoiceExercise::kQuestionCount; ++n) {
            const QString i = QString::number(n);
            // The space after the number keeps "Début1" from matching "Début10". As previous
            // starts at 0, the check that follows also refuses the -1 of a missing item.
            const int page = pageHolding(pages, u"Début"_s + i + u" "_s);
            QVERIFY(page >= previous);
            QCOMPARE(pageHolding(pages, u"fin"_s + i + u" "_s), page);
            QCOMPARE(pageHolding(pages, u"dernier"_s + i + u" "_s), page);
            previous = page;
        }
    }

    // An item taller than a page starts under the heading, not on a page
    // of its own, and goes on over the next, no word lost.
    void anItemTallerThanAPageStartsUnderTheHeading()
    {
        SKIP_WITHOUT_POPPLER();
        MultipleChoiceExercise exercise;
        QStringList words;
        // The numbers make every word different, so a failing check can name the one that was
        // lost.
        for (int n = 0; n < 1500; ++n)
            words += u"mot%1"_s.arg(n);
        exercise.questions[0] = {words.join(u' '), u"a"_s, {u"a"_s, u"b"_s, u"c"_s}};
        const QStringList pages = pageTexts(written(dir, multiple_choice_worksheet::build(exercise), false));
        QVERIFY(pages.size() >= 2);
        QVERIFY(pages[0].contains(u"1. mot0 mot1 "_s));
        const QString all = pages.join(u' ');
        qsizetype at = 0;
        for (const QString &word : words) {
            // The search goes on from the word before, so the words must also come in order; a
            // missing one gives -1, which is below at. The space tells "mot1" from "mot10".
            const qsizetype found = all.indexOf(word + u' ', at);
            QVERIFY2(found >= at, qPrintable(word));
            at = found;
        }
        QVERIFY(all.indexOf(QRegularExpression(u"☐ ?a ☐ ?b ☐ ?c"_s)) > at);
    }

    void aTextLongerThanAPageGoesOnOverThePages_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("pageCount");
        QTest::newRow("55 lines: two pages") << 55 << 2;
        QTest::newRow("200 lines") << 200 << 5;
    }
    void aTextLongerThanAPageGoesOnOverThePages()
    {
        SKIP_WITHOUT_POPPLER();
        QFETCH(int, lineCount);
        QFETCH(int, pageCount);
        PuzzleExercise exercise;
        QStringList lines;
        for (int n = 1; n <= lineCount; ++n)
            lines += u"ligne %1 du texte"_s.arg(n);
        exercise.sourceText = lines.join(u"\r\n"_s);
        for (int n = 0; n < PuzzleExercise::kItemCount; ++n)
            exercise.items[n] = {u"La question %1"_s.arg(n + 1), u"ligne 1"_s};
        const QString pdf = written(dir, puzzle_worksheet::build(exercise), false);
        const QStringList pages = pageTexts(pdf);
        // The count in the row is an upper limit, so a sheet that takes fewer pages passes as
        // well.
        QVERIFY2(pages.size() <= pageCount, qPrintable(QString::number(pages.size())));
        // It starts under the heading, not on a page of its own.
        QVERIFY(pages[0].contains(u"ligne 1 du texte"_s));
        const QString all = pages.join(u' ');
        qsizetype at = 0;
        for (const QString &line : lines) {
            const qsizetype found = all.indexOf(line + u' ', at);
            QVERIFY2(found >= at, qPrintable(line));
            at = found;
        }
        QVERIFY(pages.last().contains(u"10. La question 10"_s));
    }

    // Thirty clue lines and the grid on one sheet; its squares without a
    // letter are shaded on the pupil's sheet as in the key.
    void wordPathGridAndThirtyCluesOnOneSheet()
    {
        SKIP_WITHOUT_POPPLER();
        WordPathExercise exercise;
        // A letter on every square of the diagonal and of row C.
        const auto lettered = [](int row, int column) { return row == column || row == 2; };
        // Cells are numbered row by row: C5 is row 2, column 4, so its cell is 10 x 2 + 4 = 24.
        for (int r = 0; r < WordPathExercise::kSide; ++r) {
            for (int c = 0; c < WordPathExercise::kSide; ++c) {
                if (lettered(r, c))
                    exercise.setCell(WordPathExercise::kSide * r + c, u"X"_s);
            }
        }
        QStringList horizontal;
        QStringList vertical;
        for (int n = 1; n <= 15; ++n) {
            horizontal += u"H%1 : une définition de quelques mots"_s.arg(n);
            vertical += u"V%1 : une autre définition"_s.arg(n);
        }
        exercise.setHorizontalClues(horizontal.join(u"\r\n"_s));
        exercise.setVerticalClues(vertical.join(u"\r\n"_s));
        const QString pdf = written(dir, word_path_worksheet::build(exercise), true);
        const QStringList pages = pageTexts(pdf);
        // One page is the sheet and the other the key, so the grid and the clues have to fit
        // together on the first.
        QCOMPARE(pages.size(), 2);
        for (const QString &clue : horizontal + vertical)
            QVERIFY2(pages[0].contains(clue), qPrintable(clue));
        // None of the clues has a capital X, so finding one here would mean that the grid's
        // letters were printed for the pupil.
        QVERIFY(!pages[0].contains(u"X"_s));

        for (const int page : {1, 2}) {
            const QImage image = pageImage(dir, pdf, page, 100);
            QVERIFY(!image.isNull());
            // The squares J1 and A10 have no letter: the shade spans the grid.
            const QRect grid = shadedBox(image, 0xb4);
            // Without any shade the box is empty, and a small stray one would put the sample
            // points in the wrong places; both stop here.
            QVERIFY2(grid.width() > 200 && grid.height() > 200,
                     qPrintable(u"%1 x %2"_s.arg(grid.width()).arg(grid.height())));
            // The division keeps its fraction: 247 pixels over 10 squares is 24.7, and a rounded
            // 25 would be almost 3 pixels out at the last square.
            const qreal width = grid.width() / qreal(WordPathExercise::kSide);
            const qreal height = grid.height() / qreal(WordPathExercise::kSide);
            for (int r = 0; r < WordPathExercise::kSide; ++r) {
                for (int c = 0; c < WordPathExercise::kSide; ++c) {
                    // Beside the square's middle, clear of a key's letter.
                    const int x = qRound(grid.left() + (c + 0.2) * width);
                    const int y = qRound(grid.top() + (r + 0.2) * height);
                    const int grey = qGray(image.pixel(x, y));
                    // On both pages a lettered square must be nearly white, above 240, and the
                    // others within 6 of 180, the shade's grey.
                    QVERIFY2(
                        lettered(r, c) ? grey > 0xf0 : qAbs(grey - 0xb4) <= 6,
                        qPrintable(u"page %1, square %2%3: %4"_s.arg(page).arg(QChar(u'A' + r)).arg(c + 1).arg(grey)));
                }
            }
        }
    }
};

QTEST_MAIN(WorksheetPdfTest)
#include "worksheet_pdf_test.moc"
