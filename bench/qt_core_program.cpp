// The start-up baseline of the converter: a Qt Core program doing the file
// work of converting an empty exercise and nothing else. It reads the
// input, writes that many bytes to a new file synced to disk and gives it
// the output's name: qt_core_program INPUT OUTPUT BYTES.
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    QFile input(arguments[1]);
    if (!input.open(QIODevice::ReadOnly))
        return 1;
    input.readAll();
    QSaveFile output(arguments[2]);
    const QByteArray bytes(arguments[3].toLongLong(), 'a');
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size() || !output.flush()
        || fdatasync(output.handle()) != 0)
        return 1;
    return output.commit() ? 0 : 1;
}
