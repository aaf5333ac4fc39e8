#pragma once

#include "core/exercises/ExerciseKind.h"

#include <QList>
#include <QString>

class EditorWindow;

// What the windows add to each kind of the core's list: its row of the
// chooser, its item of the "&Exercices" menu, and its editor window. The
// list is made by the build from the same table as the core's, so every
// kind has its editor; the chooser and the opening of a file by its name
// follow from it.
struct EditorKind
{
    QString extension; // the core kind's, which keys this entry
    QString itemCaption; // "&Exercices" menu item
    QString itemName;
    QString pictureName;
    QString picture; // a file under :/pictures
    QString pictureTip;
    QString labelName;
    QString label;
    double labelPoints = 0;
    EditorWindow *(*create)() = nullptr; // a fresh window with its empty exercise
};

// The entry of Kind, whose editor window is Editor.
template <typename Kind, typename Editor>
EditorKind editorKind()
{
    const ExerciseKind &kind = exerciseKindOf<Kind>();
    const ChooserCaptions &captions = Kind::chooser;
    return {
        .extension = kind.extension,
        .itemCaption = QLatin1Char('&') + kind.name,
        .itemName = QString::fromUtf16(captions.itemName),
        .pictureName = QString::fromUtf16(captions.pictureName),
        .picture = QLatin1String("kind_") + kind.folder + QLatin1String(".svg"),
        .pictureTip = kind.name,
        .labelName = QString::fromUtf16(captions.labelName),
        .label = captions.label ? QString::fromUtf16(captions.label) : kind.name,
        .labelPoints = captions.labelPoints,
        .create = [] { return static_cast<EditorWindow *>(new Editor); },
    };
}

// In the chooser's order.
const QList<EditorKind> &editorKinds();

// The entry whose core kind the path's extension names, in any case; null
// if none.
const EditorKind *editorKindForPath(const QString &path);
