#include "tests/support/KindTable.h"

#include <QFile>
#include <QStringList>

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
            if (fields.size() == 4)
                read += Row{fields[0], fields[1], QStringLiteral(LEXIMA_FIXTURES "/") + fields[2], fields[3]};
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

} // namespace kind_table
