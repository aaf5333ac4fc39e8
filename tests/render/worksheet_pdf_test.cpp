#include "core/conversion/PageConversion.h"
#include "core/exercises/multiple_choice/MultipleChoiceWorksheet.h"
#include "core/exercises/puzzle/PuzzleWorksheet.h"
#include "render/WorksheetPainter.h"
#include "tests/support/KindTable.h"
#include "tests/support/PdfReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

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
    for (QString &page : pages)
        page = page.simplified();
    return pages;
}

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
        const FileResult<Worksheet> sheet =
            conversion::worksheetForExerciseFile(QStringLiteral(LEXIMA_FIXTURES "/") + fixture);
        QVERIFY2(sheet.ok(), qPrintable(sheet.error()));

        for (const bool withKey : {true, false}) {
            const QString pdf = written(dir, sheet.value(), withKey);
            QVERIFY(!pdf.isEmpty());
            QVERIFY(pdf_reader::allPagesA4(pdf));
            const QStringList pages = pageTexts(pdf);
            const QString all = pages.join(u' ');
            for (const QString &text : sheetTexts + QStringList{u"Nom :"_s, u"Classe :"_s, u"Date :"_s})
                QVERIFY2(all.contains(text), qPrintable(u"missing: "_s + text));
            QCOMPARE(all.contains(u"Corrigé"_s), withKey);
            for (const QString &text : keyTexts)
                QVERIFY2(all.contains(text) == withKey, qPrintable(text));
            if (withKey) {
                // The key starts a page of its own, after the sheet.
                const int key = pageHolding(pages, u"Corrigé"_s);
                QVERIFY(key > 0);
                QVERIFY(!pages[key].contains(u"Nom :"_s));
                QVERIFY(pages[key].startsWith(u"Tavrona Lexima — Lire, comprendre, s'exercer Corrigé"_s));
            }
        }
    }

    void aLongExerciseKeepsEachItemOnOnePage()
    {
        SKIP_WITHOUT_POPPLER();
        MultipleChoiceExercise exercise;
        const QString words = u"des mots encore et encore "_s.repeated(40);
        for (int n = 0; n < MultipleChoiceExercise::kQuestionCount; ++n) {
            const QString i = QString::number(n + 1);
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
            const int page = pageHolding(pages, u"Début"_s + i + u" "_s);
            QVERIFY(page >= previous);
            QCOMPARE(pageHolding(pages, u"fin"_s + i + u" "_s), page);
            QCOMPARE(pageHolding(pages, u"dernier"_s + i + u" "_s), page);
            previous = page;
        }
    }

    void aTextLongerThanAPageGoesOnOverThePages()
    {
        SKIP_WITHOUT_POPPLER();
        PuzzleExercise exercise;
        QStringList lines;
        for (int n = 1; n <= 200; ++n)
            lines += u"ligne %1 du texte"_s.arg(n);
        exercise.sourceText = lines.join(u"\r\n"_s);
        exercise.items[0] = {u"La question"_s, u"ligne 1"_s};
        const QString pdf = written(dir, puzzle_worksheet::build(exercise), false);
        const QStringList pages = pageTexts(pdf);
        QVERIFY(pages.size() >= 4);
        const QString all = pages.join(u' ');
        qsizetype at = 0;
        for (const QString &line : lines) {
            const qsizetype found = all.indexOf(line + u' ', at);
            QVERIFY2(found >= at, qPrintable(line));
            at = found;
        }
        QVERIFY(pages.last().contains(u"1. La question"_s));
    }
};

QTEST_MAIN(WorksheetPdfTest)
#include "worksheet_pdf_test.moc"
