#include "gui/exercises/multiple_choice/MultipleChoiceEditor.h"

#include "gui/editor/GridEditor.h"
#include "core/exercises/multiple_choice/MultipleChoiceKind.h"
#include "core/exercises/multiple_choice/MultipleChoicePage.h"
#include "core/exercises/multiple_choice/MultipleChoiceGiftImport.h"
#include "core/exercises/multiple_choice/MultipleChoiceLayout.h"
#include "core/fileio/FileIo.h"
#include "gui/platform/BusyPointer.h"
#include "gui/platform/Dialogs.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

FileMenuNames menuNames()
{
    return {
        QStringLiteral("Editer un exercice"), QStringLiteral("ouvrir"),
        QStringLiteral("Enregistrer"), QStringLiteral("enregistrement"),
        QStringLiteral("Enregistrer sous..."), QStringLiteral("Enregistrer"),
        QStringLiteral("Conversion HTML"),
        QStringLiteral("&Fermer"), QStringLiteral("fermer"),
        QStringLiteral("blanc02"), QStringLiteral("blanc01"),
    };
}

GridSetup questionGrid()
{
    using Box = GridField::Box;
    GridSetup setup;
    setup.fields = {
        {QStringLiteral("Question"), 2000, QStringLiteral("Question:"), QStringLiteral("Text1"), Box::Wide, 0, 2},
        {QStringLiteral("Réponse exacte"), 1750, QStringLiteral("Réponse:"), QStringLiteral("Text2")},
    };
    for (int n = 1; n <= 3; ++n)
        setup.fields += {QStringLiteral("Choix %1").arg(n), 1750, QStringLiteral("Choix %1:").arg(n),
                         QStringLiteral("Text%1").arg(n + 2), Box::Line, 1};
    setup.labelBackground = QStringLiteral("rgb(192, 192, 255)");
    setup.refusal = [](const QStringList &texts) {
        const QString &answer = texts[1];
        if (answer == texts[4] || answer == texts[3] || answer == texts[2])
            return QString();
        return QStringLiteral("La réponse exacte ne se trouve pas dans la liste des choix!");
    };
    return setup;
}

QList<QStringList> rowsOf(const MultipleChoiceExercise &exercise)
{
    QList<QStringList> rows;
    for (const MultipleChoiceQuestion &q : exercise.questions)
        rows += QStringList{q.question, q.exactAnswer, q.choices[0], q.choices[1], q.choices[2]};
    return rows;
}

} // namespace

MultipleChoiceEditor::MultipleChoiceEditor()
    : EditorWindow(QStringLiteral("frmchoixmultiple"), QStringLiteral("Tavrona Lexima - Choix multiple"),
                   multipleChoiceKind(), menuNames())
{
    QWidget *central = makeCentralWidget();
    questions_ = new GridEditor(questionGrid());

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(saveButton());
    buttons->addWidget(convertButton());
    buttons->addStretch();

    auto *layout = new QVBoxLayout(central);
    layout->addWidget(questions_, 1);
    layout->addLayout(buttons);

    connect(addFileMenuItem(QStringLiteral("Importer des questions GIFT..."), QStringLiteral("mnuImportGift")),
            &QAction::triggered, this, &MultipleChoiceEditor::importGiftQuestions);

    resizeAtLeast(718, 525); // 10770 by 7875 twips
}

void MultipleChoiceEditor::importGiftQuestions()
{
    const std::optional<QString> chosen =
        appDialogs().openFileName(this, QStringLiteral("GIFT (*.txt)|*.txt"), QString());
    if (!chosen)
        return;
    FileResult<QByteArray> bytes;
    MultipleChoiceGiftImport import;
    {
        BusyPointer busy;
        bytes = fileio::readWholeFile(*chosen);
        if (bytes.ok())
            import = importMultipleChoiceGift(bytes.value());
    }
    if (!bytes.ok()) {
        appDialogs().warn(this, bytes.error());
        return;
    }
    // A file without a question to take leaves the teacher's grid alone.
    if (import.imported > 0)
        setExercise(import.exercise);
    appDialogs().inform(this, importNotice(import));
}

MultipleChoiceExercise MultipleChoiceEditor::exercise() const
{
    MultipleChoiceExercise exercise;
    const QList<QStringList> rows = questions_->rows();
    for (int n = 0; n < MultipleChoiceExercise::kQuestionCount; ++n) {
        const QStringList &row = rows[n];
        exercise.questions[n] = {row[0], row[1], {row[2], row[3], row[4]}};
    }
    return exercise;
}

void MultipleChoiceEditor::setExercise(const MultipleChoiceExercise &exercise)
{
    questions_->setRows(rowsOf(exercise));
}

QStringList MultipleChoiceEditor::recordLines() const
{
    return multiple_choice_layout::write(exercise());
}

void MultipleChoiceEditor::loadRecord(const QStringList &lines)
{
    questions_->loadRows(rowsOf(multiple_choice_layout::read(lines)));
}

PageText MultipleChoiceEditor::buildPage() const
{
    return multiple_choice_page::build(exercise());
}
