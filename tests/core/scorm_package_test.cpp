// The package the converter writes with --scorm: manifest, files, and the
// page byte for byte as the converter writes it without --scorm.
#include "tests/support/KindTable.h"
#include "tests/support/SkipOnWindows.h"
#include "tests/support/TestFiles.h"
#include "tests/support/ZipEntries.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

using test_files::fileBytes;

namespace {

// Gives the bytes of the first entry with that name. A missing name gives an empty array, the same
// as an empty entry, so callers also compare the list of names or check that the page isn't empty.
QByteArray entry(const QList<zip_entries::Entry> &entries, const QString &name)
{
    for (const zip_entries::Entry &e : entries) {
        if (e.first == name)
            return e.second;
    }
    return {};
}

// Keeps the order of the list it is given, and repeated names too, so a comparison with it also
// pins the order of the entries.
QStringList namesOf(const QList<zip_entries::Entry> &entries)
{
    QStringList names;
    for (const zip_entries::Entry &e : entries)
        names += e.first;
    return names;
}

// What xmllint says of a document; empty when it is well-formed.
QString xmllintComplaints(const QByteArray &document)
{
#ifdef Q_OS_WIN
    // No xmllint there: Qt's own reader tells whether it is well-formed.
    QXmlStreamReader reader(document);
    // atEnd() also turns true after a parse error, so a malformed document ends the loop and is
    // told apart by hasError().
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
#else
    QProcess lint;
    // The lone dash makes xmllint read standard input, and --noout keeps it from echoing the
    // document.
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("-")});
    lint.write(document);
    // Closing the channel gives xmllint its end of input; without it the process would wait for
    // more until the time limit.
    lint.closeWriteChannel();
    // Also false when xmllint could not be started, so a machine without it gets this message
    // rather than an empty, passing result.
    if (!lint.waitForFinished(30000))
        return QStringLiteral("xmllint did not finish");
    const QString complaints = QString::fromLocal8Bit(lint.readAllStandardError());
    // Anything on standard error counts, even with exit code 0, so a mere warning fails the
    // comparison with an empty string.
    return lint.exitCode() == 0 ? complaints : QStringLiteral("exit %1: %2").arg(lint.exitCode()).arg(complaints);
#endif
}

// What the converter writes for the exercise with the given options.
QByteArray converted(const QString &exercise, const QStringList &options, const QString &output)
{
    QProcess converter;
    converter.start(QStringLiteral(LEXIMA_CONVERTER), options + QStringList{u"-f"_s, u"-o"_s, output, exercise});
    // A timeout or a non-zero exit code is only logged; the caller finds out from the bytes it
    // gets back.
    if (!converter.waitForFinished(60000) || converter.exitCode() != 0)
        qWarning() << converter.readAllStandardError();
    return fileBytes(output);
}

// The package of an exercise copied under the given name.
QList<zip_entries::Entry> packageOf(const QTemporaryDir &dir, const QString &fixture, const QString &name)
{
    const QString exercise = dir.filePath(name);
    // QFile::copy never overwrites, so a file left under this name would make the copy fail.
    QFile::remove(exercise);
    // A failed copy gives an empty package, which then fails the caller's comparison.
    if (!QFile::copy(QStringLiteral(LEXIMA_FIXTURES "/") + fixture, exercise))
        return {};
    const QString zip = dir.filePath(QStringLiteral("paquet.zip"));
    // The returned bytes are not needed: the archive is read again from disk, entry by entry.
    converted(exercise, {u"--scorm"_s}, zip);
    return zip_entries::read(zip);
}

} // namespace

class ScormPackageTest : public QObject
{
    Q_OBJECT
private slots:
    void eachKind_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("manifest");
        for (const kind_table::Row &row : kind_table::rows())
            QTest::newRow(qPrintable(row.folder))
                << row.fixtureName << QStringLiteral(LEXIMA_FIXTURES "/%1/imsmanifest.xml").arg(row.folder);
    }
    void eachKind()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, manifest);
        QTemporaryDir dir;
        // "puzzle/corbeau.TLD" gives "corbeau.TLD". The copy must keep the fixture's own file
        // name, because the manifest's title and identifier are made from it and are compared byte
        // for byte.
        const QString name = fixture.section(u'/', 1);
        const QList<zip_entries::Entry> entries = packageOf(dir, fixture, name);

        QCOMPARE(namesOf(entries), (QStringList{u"imsmanifest.xml"_s, u"index.html"_s, u"exercice.html"_s}));
        QCOMPARE(entry(entries, u"imsmanifest.xml"_s), fileBytes(manifest));
        QCOMPARE(xmllintComplaints(entry(entries, u"imsmanifest.xml"_s)), QString());

        // Converts the same copy as the package did, so that --scorm is the only difference
        // between the two runs besides the output path.
        const QByteArray page = converted(dir.filePath(name), {}, dir.filePath(u"page.HTML"_s));
        // A page that failed to convert and an entry that is missing would both be empty and
        // compare equal, hence this check first.
        QVERIFY(!page.isEmpty());
        QCOMPARE(entry(entries, u"exercice.html"_s), page);
    }

    // The resource lists every file but the manifest, and launches one of them.
    void manifestListsThePackage()
    {
        QTemporaryDir dir;
        const QList<zip_entries::Entry> entries =
            packageOf(dir, u"multiple_choice/capitales.TLB"_s, u"capitales.TLB"_s);
        QXmlStreamReader xml(entry(entries, u"imsmanifest.xml"_s));
        QStringList listed;
        QString launched;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"resource")
                launched = xml.attributes().value(u"href"_s).toString();
            if (xml.name() == u"file")
                listed += xml.attributes().value(u"href"_s).toString();
        }
        QVERIFY(!xml.hasError());
        QStringList packaged = namesOf(entries);
        packaged.removeOne(u"imsmanifest.xml"_s);
        // Compares the order too: the file elements must follow the order of the archive once the
        // manifest is taken out.
        QCOMPARE(listed, packaged);
        QVERIFY(listed.contains(launched));
    }

    // File names are the teacher's: any character, markup ones included.
    void titleAndIdentifierFromAnyFileName()
    {
        SKIP_ON_WINDOWS("ses noms de fichiers refusent < > et \"");
        QTemporaryDir dir;
        const QString name = u"Leçon 3 & <révision> \"A\".TLD"_qs;
        const QList<zip_entries::Entry> entries = packageOf(dir, u"puzzle/corbeau.TLD"_s, name);
        const QByteArray manifest = entry(entries, u"imsmanifest.xml"_s);
        QCOMPARE(xmllintComplaints(manifest), QString());

        QXmlStreamReader xml(manifest);
        QStringList titles;
        QString identifier;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"manifest")
                identifier = xml.attributes().value(u"identifier"_s).toString();
            // Reads on to the closing tag and undoes the XML escaping, so the titles compare as
            // plain text.
            if (xml.name() == u"title")
                titles += xml.readElementText();
        }
        // The title stands twice in the manifest, with the kind in front and the .TLD extension
        // dropped.
        QCOMPARE(titles, QStringList(2, u"Le Puzzle : Leçon 3 & <révision> \"A\""_qs));
        // Each character other than an ASCII letter or digit becomes one underscore, without
        // merging: "3 & <r" has four between 3 and r, so it gives "3____r", and "ç" gives a single
        // one.
        QCOMPARE(identifier, u"tavrona-lexima-Le_on_3____r_vision___A_"_qs);
    }
};

QTEST_GUILESS_MAIN(ScormPackageTest)
#include "scorm_package_test.moc"
