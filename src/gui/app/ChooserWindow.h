#pragma once

#include "gui/app/EditorCatalog.h"

#include <QMainWindow>

// menu01: the main window. It opens one editor at a time, hiding itself
// until that editor closes, opens the About window and ends the program.
class ChooserWindow : public QMainWindow
{
    Q_OBJECT
public:
    ChooserWindow();

private:
    void openEditor(ExerciseKindId kind);
};
