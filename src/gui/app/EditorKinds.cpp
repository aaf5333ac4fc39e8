/*
 * Finds a path's core kind first, then the editor entry with the same extension.
 */
#include "gui/app/EditorKinds.h"

const EditorKind *editorKindForPath(const QString &path)
{
    const ExerciseKind *core = exerciseKindForPath(path);
    if (!core)
        return nullptr;
    for (const EditorKind &kind : editorKinds()) {
        if (kind.extension == core->extension)
            return &kind;
    }
    return nullptr;
}
