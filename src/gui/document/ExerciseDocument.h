#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QWidget;

// What an editor window hands to the shared file commands.
struct ExerciseRecord
{
    QString fileFilter; // "Fichiers exercices (*.TLB)|*.TLB"
    // The editor's record layout: the values to write, one a line.
    std::function<QStringList()> lines;
    // Replaces the exercise by the one read from the lines of a file: the
    // editor's re-initialisation, the placing of the lines, its finishing.
    std::function<void(const QStringList &lines)> load;
    // The lines the layout uses (0: all); the rest of a file is not read.
    qsizetype lineLimit = 0;
    // Taken before a save writes anything; false stops the save.
    std::function<bool()> readyToSave = [] { return true; };
    // Taken before "Editer un exercice" replaces the exercise shown; false
    // keeps it.
    std::function<bool()> readyToReplace = [] { return true; };
    // The exercise is in a file now, as the window shows it.
    std::function<void()> written = [] {};
};

// The exercise file of one editor window and the commands "Editer un
// exercice", "Enregistrer" and "Enregistrer sous...". A failed save or
// open says why and leaves both the file on disk and the document as they
// were.
class ExerciseDocument
{
public:
    ExerciseDocument(QWidget *window, ExerciseRecord record, QAction *saveAction);

    QString path() const { return path_; }
    bool saveEnabled() const { return saveEnabled_; }

    // True when a file was read.
    bool open();
    // The exercise's file name, or "Sans titre" before its first save.
    QString name() const;
    // What "Editer un exercice" does once the file is chosen; false, the
    // reason told, when the file could not be read.
    bool openFile(const QString &path);
    // Each true once the file is written.
    bool save();
    bool saveAs();
    // The toolbar's save button: save when attached to a file, else save as.
    bool saveOrSaveAs();
    // The same, once the window's readiness was already taken.
    bool saveOrSaveAsReady();

private:
    bool saveAsReady();
    bool writeTo(const QString &path);
    void attachTo(const QString &path);

    QWidget *window_;
    ExerciseRecord record_;
    QAction *saveAction_;
    QString path_;
    bool saveEnabled_ = false;
};

// Asks "Fichier existant" when path exists; true when it may be written.
bool confirmReplaceIfExists(QWidget *window, const QString &path);

// The exercise's name with another extension, beside it: the name its page
// or package starts with in the dialog. Empty for an exercise not saved.
QString exerciseNameWith(const QString &exercisePath, const QString &extension);
