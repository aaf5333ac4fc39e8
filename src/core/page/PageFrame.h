#pragma once

#include <QString>
#include <QStringList>

// The frame every student page shares: the head line, the script block's
// start and end, the banner, the chronometer and the credits footer. Pages
// built from fixed texts (multiple choice, word path) use the one-line
// forms; pages built from templates (word market, puzzle) use the line
// lists, which their templates spread over separate lines.
namespace page {

inline const QString kHeadLine = QStringLiteral("<HTML><head><title>EXERCICES TAVRONA LEXIMA</title>");
inline const QString kBodyOpen = QStringLiteral("<BODY bgcolor=\"#FFFFD7\" LINK=\"blue\" VLINK=\"blue\">");
inline const QString kScriptEnd = QStringLiteral("//--></SCRIPT></head>");

// Pages from fixed texts: CR LF CR LF, then the script tag and comment.
QString fixedScriptStart();

// Template pages: the script tag and the comment opening, one line each.
QStringList templateScriptStartLines();

// The seven banner fragments joined by CR LF, around the kind's title line.
QString fixedBanner(const QString &titleLine);

// The banner of the template pages, eleven lines from "<center>" to
// "</center>", with the title line of the given exercise name.
QStringList templateBannerLines(const QString &exerciseName);

// The chronometer's script: its variables and cldt(), getdt(), da(), 35
// lines that the templates of both chronometer pages hold line for line.
QStringList chronometerScriptLines();

// A form's start tag, "<FORM name="voca" autocomplete="off">": browsers
// that restore fields on reload would otherwise refill what the page's
// script starts over without.
QString formStart(const char *tag, const char *name);

// The chronometer's form h, with its display and start/stop button.
QString chronometerForm();

// The credits footer in the pieces the template pages break it into;
// joined in this order they are the footer after its opening "<p>".
struct FooterPieces
{
    QStringList table; // the table's start, broken after each "<TR><TD "
    QStringList links; // each link followed by " | "
    QString credit; // "<br> Analyse, design et réalisation informatiques : "
    QStringList contacts; // each contact, " - " after all but the last
    QString spanEnd; // "</span> "
    QString spanStart; // "<br><span style=\"font-size: 9pt\">"
    QString date; // "Dernière mise à jour : " and the date and a blank
    QString end; // the rest, the closing tags down to "</html>"

    QString whole() const;
};

FooterPieces footerPieces(const QString &date);

// The footer as one page part: "<p>" and the pieces, no line break.
QString fixedFooter(const QString &date);

} // namespace page
