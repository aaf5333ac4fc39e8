/*
 * Exports an exercise's record lines as a question bank file. The lines are turned into a bank
 * twice: once to learn whether it holds any question, then again under the name settled after the
 * file dialog. The chosen path stays in the object and pre-fills the next dialog.
 */
#include "gui/editor/QuestionBankWriter.h"

#include "core/conversion/PageConversion.h"
#include "core/fileio/FileIo.h"
#include "core/question_bank/BankFile.h"
#include "gui/document/ExerciseDocument.h"
#include "gui/editor/WriteTellingFailure.h"
#include "gui/platform/Dialogs.h"

#include <QFileInfo>

namespace {

// "capitales.gift.txt" names the exercise capitales.
QString exerciseNameOf(const QString &bankPath)
{
    QString name = QFileInfo(bankPath).completeBaseName();
    for (const QLatin1StringView suffix : {QLatin1StringView(".gift"), QLatin1StringView(".moodle")}) {
        // The size test keeps a name that is nothing but the suffix: ".gift.txt" gives ".gift",
        // not an empty name.
        if (name.endsWith(suffix, Qt::CaseInsensitive) && name.size() > suffix.size())
            name.chop(suffix.size());
    }
    return name;
}

} // namespace

void QuestionBankWriter::write(const QStringList &recordLines, const QString &exercisePath)
{
    using namespace question_bank;
    // Said before any name is asked, when nothing could be written.
    if (kind_.questionBank(recordLines, {}).questions.isEmpty()) {
        appDialogs().inform(window_, noQuestionMessage({}));
        return;
    }
    QString initial = bankPath_;
    if (initial.isEmpty() && !exercisePath.isEmpty())
        initial = conversion::outputPathFor(exercisePath, fileSuffix(Format::Gift));
    const std::optional<QString> chosen =
        appDialogs().saveFileName(window_, QStringLiteral("GIFT (*.txt)|*.txt|Moodle XML (*.xml)|*.xml"), initial);
    if (!chosen)
        return;
    // Kept before the replacement is confirmed, so a refusal there still leaves this path as the
    // next suggestion.
    bankPath_ = *chosen;
    const QString name =
        exercisePath.isEmpty() ? exerciseNameOf(bankPath_) : QFileInfo(exercisePath).completeBaseName();
    const Bank bank = kind_.questionBank(recordLines, name);
    if (!confirmReplaceIfExists(window_, bankPath_))
        return;
    // The format is taken from the final path; which filter was picked in the dialog is not
    // consulted here.
    const bool written = writeTellingFailure(
        window_, [&] { return fileio::writeFileAtomically(bankPath_, bytesOf(bank, formatOfPath(bankPath_))); });
    if (!written)
        return;
    const QString skipped = skippedNotice(bank);
    appDialogs().inform(window_, skipped.isEmpty() ? QStringLiteral("L'exportation est terminée.")
                                                   : QStringLiteral("L'exportation est terminée.\n") + skipped);
}
