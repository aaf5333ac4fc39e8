/*
 * Loads the tab-separated table of kinds and looks up rows in it, along with the expectations each
 * kind keeps in its kind.json. The table and each parsed JSON file stay in function statics, so a
 * change on disk during a run goes unseen. An unreadable table ends the program, while an unknown
 * kind or entry fails the running test and still returns an empty value.
 */
#include "tests/support/KindTable.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTest>

namespace kind_table {

const QList<Row> &rows()
{
    static const QList<Row> table = [] {
        QList<Row> read;
        QFile file(QStringLiteral(LEXIMA_KINDS_TABLE));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("The table of kinds %s cannot be read", LEXIMA_KINDS_TABLE);
        while (!file.atEnd()) {
            const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char('\t'));
            // A line without exactly four fields is skipped silently. Trimming also drops a
            // trailing tab, so a row whose last field is empty is skipped too.
            if (fields.size() == 4)
                read +=
                    Row{fields[0], fields[1], QStringLiteral(LEXIMA_FIXTURES "/") + fields[2], fields[2], fields[3]};
        }
        return read;
    }();
    return table;
}

QStringList fixtures()
{
    QStringList paths;
    for (const Row &row : rows())
        paths += row.fixture;
    return paths;
}

QJsonValue expected(const Row &row, const char *entry)
{
    // Read once a kind: the data functions ask it entry after entry.
    static QHash<QString, QJsonObject> read;
    const QString path = QStringLiteral(LEXIMA_FIXTURES "/%1/kind.json").arg(row.folder);
    auto known = read.constFind(path);
    if (known == read.cend()) {
        QFile file(path);
        const QJsonDocument document =
            file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
        // A file that can't be opened or parsed is kept as an empty object, so each entry asked of
        // it fails below without another read.
        known = read.insert(path, document.object());
    }
    const QJsonValue value = known->value(QLatin1String(entry));
    if (value.isUndefined())
        QTest::qFail(
            qPrintable(
                QStringLiteral("%1 says nothing of \"%2\" (kind %3)").arg(path, QLatin1String(entry), row.extension)),
            __FILE__, __LINE__);
    return value;
}

QStringList expectedTexts(const Row &row, const char *entry)
{
    QStringList texts;
    // An undefined value or one that is no array gives an empty list.
    for (const QJsonValue &text : expected(row, entry).toArray())
        texts += text.toString();
    return texts;
}

const Row &rowOf(const QString &extension)
{
    for (const Row &row : rows()) {
        if (row.extension == extension)
            return row;
    }
    QTest::qFail(qPrintable(QStringLiteral("no kind %1 in the table of kinds").arg(extension)), __FILE__, __LINE__);
    // qFail returns, so the reference needs a row that outlives the call.
    static const Row none;
    return none;
}

} // namespace kind_table
