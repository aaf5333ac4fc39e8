#pragma once

#include "core/exercises/ExerciseKind.h"
#include "gui/editor/EditorWindow.h"

// The editor of one kind: its file's lines, its page and its worksheet
// come from the kind's own layout, page and worksheet, so an editor only shows its model and takes
// a model in.
template <typename Kind>
class KindEditor : public EditorWindow
{
public:
    using Exercise = typename Kind::Exercise;

    // The exercise as the window shows it now.
    virtual Exercise exercise() const = 0;

protected:
    KindEditor(const QString &objectName, const QString &caption, const FileMenuNames &names)
        : EditorWindow(objectName, caption, exerciseKindOf<Kind>(), names)
    {}

    // An exercise read from a file, in place of the one shown.
    virtual void loadExercise(const Exercise &exercise) = 0;

private:
    QStringList recordLines() const final { return Kind::write(exercise()); }
    void loadRecord(const QStringList &lines) final { loadExercise(Kind::read(lines)); }
    PageText buildPage() const final { return Kind::page(exercise()); }
    PageText buildAdaptivePage(const adaptive_frame::Settings &settings = {}) const final
    {
        return Kind::adaptivePage(exercise(), settings);
    }
    Worksheet buildWorksheet() const final { return Kind::worksheet(exercise()); }
};
