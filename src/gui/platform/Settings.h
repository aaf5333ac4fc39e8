#pragma once

#include <QSettings>

#include <memory>

// What the program keeps of the teacher's between sessions (the grids'
// column widths): in the user's own settings, never beside the exercises.
inline std::unique_ptr<QSettings> appSettings()
{
    return std::make_unique<QSettings>(QStringLiteral("tavrona-lexima"), QStringLiteral("editeurs"));
}
