#pragma once

#include "core/page/PageText.h"
#include "core/question_bank/QuestionBank.h"

#include <QList>
#include <QString>
#include <QStringList>

// The one list of the exercise kinds. What the converter, the fuzzers and
// the editors share about each: its file extension and dialog filter, how
// many lines its layout uses, and the whole road from the lines of its
// file to its model and its student page. A new kind adds one entry.
struct ExerciseKind
{
    QString extension; // without dot, upper case, as the files carry it
    QString fileFilter; // description and pattern joined by "|"
    QString name; // as the chooser and the page's banner call it
    int lineLimit; // the lines the layout reads; 0 when it reads them all
    // Given the lines to keep, a kind holds each text once: what it takes
    // into its model is let go from the lines.
    PageText (*pageFromLines)(QStringList lines);
    // The lines the layout writes for the model it reads from these lines.
    QStringList (*layoutRoundTrip)(const QStringList &lines);
    // The lines before the kind's one long text, which it joins with CR LF
    // and reads whole; 0 when it has none.
    int textFrom = 0;
    // The questions of the model it reads from these lines, for a learning
    // platform's question bank, under the exercise's name; null for a kind
    // the platforms have no question type for.
    question_bank::Bank (*questionBank)(QStringList lines, const QString &name) = nullptr;
    // The adaptive page (phones, touch, keyboard, screen readers) of the
    // same model, from the same lines as pageFromLines.
    PageText (*adaptivePageFromLines)(QStringList lines) = nullptr;
};

const QList<ExerciseKind> &exerciseKinds();

// The kind whose extension the path ends with, in any case; null if none.
const ExerciseKind *exerciseKindForPath(const QString &path);

// The kinds for a help text, one a line: "  .TLB  Choix multiple".
QString exerciseKindsDescription();
