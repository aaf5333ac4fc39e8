/*
 * Joins the word market's layout, pages, worksheet and question bank under one type that holds no
 * state. Text lines go through read into an Exercise, and the page, worksheet and question outputs
 * are built from that; the converter's bytes take a road of their own straight to the classic
 * page.
 */
#pragma once

#include "core/exercises/ExerciseKind.h"
#include "core/exercises/word_market/WordMarketAdaptivePage.h"
#include "core/exercises/word_market/WordMarketLayout.h"
#include "core/exercises/word_market/WordMarketPage.h"
#include "core/exercises/word_market/WordMarketQuestionBank.h"
#include "core/exercises/word_market/WordMarketWorksheet.h"

// What the word market gives the list of kinds and its editor.
struct WordMarketKind
{
    static constexpr ChooserCaptions chooser{u"Mercavia", u"Image1", u"Label3", 26.25, u"MERCAVIA, le marché des mots"};
    // The converter's road joins the bank into one buffer too.
    static constexpr int cp1252TextFrom = word_market_layout::kGridLineCount;
    using Exercise = WordMarketExercise;

    static Exercise read(const QStringList &lines) { return word_market_layout::read(lines); }
    static QStringList write(const Exercise &exercise) { return word_market_layout::write(exercise); }
    // The settings are left out, so this page is built with the default ones.
    static PageText adaptivePage(const Exercise &exercise) { return word_market_adaptive_page::build(exercise); }
    static PageText page(const Exercise &exercise) { return word_market_page::build(exercise); }
    static Worksheet worksheet(const Exercise &exercise) { return word_market_worksheet::build(exercise); }
    static question_bank::Bank questionBank(const Exercise &exercise, const QString &name)
    {
        return wordMarketBank(exercise, name);
    }
    // Expects the 40 grid lines, then the bank already joined as one last line, at index 40.
    static PageText pageFromCp1252Lines(QByteArrayList lines)
    {
        return word_market_page::buildCp1252(word_market_layout::readCp1252(std::move(lines)));
    }
};
