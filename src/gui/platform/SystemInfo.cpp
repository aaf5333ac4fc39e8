#include "gui/platform/SystemInfo.h"

#ifdef Q_OS_WIN
#include <QFileInfo>
#include <QSettings>
#else
#include <QStandardPaths>
#endif

namespace {

#ifdef Q_OS_WIN

// Reads one text value of the registry; false and an empty text when the
// key or the value is not there.
bool GetKeyValue(const QString &root, const QString &key, const QString &valueName, QString &value)
{
    const QSettings registry(root + QLatin1Char('\\') + key, QSettings::NativeFormat);
    const QVariant read = registry.value(valueName);
    value = read.isValid() ? read.toString() : QString();
    return read.isValid();
}

QString findProgram()
{
    const QString root = QStringLiteral("HKEY_LOCAL_MACHINE");
    QString value;
    if (GetKeyValue(root, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"), value))
        return value;
    if (GetKeyValue(root, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"),
                    value)) {
        const QString program = value + QStringLiteral("\\MSINFO32.EXE");
        if (QFileInfo::exists(program))
            return program;
    }
    return {};
}

#else

// No registry here: the first of the usual desktop tools that is installed.
QString findProgram()
{
    for (const char *name : {"kinfocenter", "hardinfo", "gnome-system-monitor"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

#endif

SystemInfoLookup lookup = findProgram;

} // namespace

SystemInfoLookup systemInfoLookup()
{
    return lookup;
}

void setSystemInfoLookup(SystemInfoLookup replacement)
{
    lookup = replacement ? replacement : findProgram;
}
