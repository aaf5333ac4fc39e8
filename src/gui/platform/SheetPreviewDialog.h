#pragma once

#include "gui/platform/Dialogs.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPrintPreviewWidget;
class QPushButton;
class QTimer;

// The worksheet's choices as the teacher edits them: "Titre", "Consigne"
// and "Avec le corrigé", children of the dialog that shows them.
class SheetChoiceFields
{
public:
    SheetChoiceFields(QWidget *dialog, const SheetChoices &choices);

    // Two rows of label and field, then the box, from row on, across
    // columns.
    void addTo(QGridLayout &grid, int row, int columns);
    SheetChoices choices() const;

    QLineEdit *title;
    QLineEdit *instruction;
    QCheckBox *withKey;
};

// The print preview: the pages as they will print, for a worksheet the
// fields that change them, and "Imprimer", which asks for the printer and
// prints. All of it by keyboard: the focus starts on "Imprimer", Enter and
// Ctrl+P print, Tab goes to "Avec le corrigé", the fields and "Annuler".
class SheetPreviewDialog : public QDialog
{
public:
    // A worksheet, with its fields.
    SheetPreviewDialog(QPrinter &printer, const SheetChoices &choices, Dialogs::PaintPages paint, QWidget *parent);
    // Pages with nothing to choose (a table of results); withoutPrinter
    // says what to do on a machine with no printer.
    SheetPreviewDialog(QPrinter &printer, const std::function<void(QPrinter &printer)> &paint,
                       const QString &withoutPrinter, QWidget *parent);

    SheetChoices choices() const { return fields_ ? fields_->choices() : SheetChoices{}; }

private:
    SheetPreviewDialog(QPrinter &printer, Dialogs::PaintPages paint, const SheetChoices *choices,
                       QString withoutPrinter, QWidget *parent);
    void print();

    QPrinter &printer_;
    Dialogs::PaintPages paint_;
    QString withoutPrinter_;
    std::optional<SheetChoiceFields> fields_;
    QPrintPreviewWidget *preview_;
    QPushButton *printButton_;
    QTimer *typing_;
};
