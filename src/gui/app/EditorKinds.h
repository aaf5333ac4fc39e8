#pragma once

#include <QList>
#include <QString>

class EditorWindow;

// What the windows add to each kind of the core's list: its row of the
// chooser, its item of the "&Exercices" menu, and its editor window. The
// chooser and the opening of a file by its name follow from this list.
struct EditorKind
{
    QString extension; // the core kind's, which keys this entry
    QString itemCaption; // "&Exercices" menu item
    QString itemName;
    QString pictureName;
    QString picture; // a file under :/pictures
    QString pictureTip;
    QString description; // what the kind is, for a screen reader and the status bar
    QString guidePage; // its section of the teacher's guide, a file under :/guide
    QString labelName;
    QString label;
    double labelPoints = 0;
    EditorWindow *(*create)() = nullptr; // a fresh window with its empty exercise
};

// In the chooser's order.
const QList<EditorKind> &editorKinds();

// The entry whose core kind the path's extension names, in any case; null
// if none.
const EditorKind *editorKindForPath(const QString &path);
