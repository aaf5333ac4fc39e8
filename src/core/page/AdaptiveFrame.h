#pragma once

#include "core/page/AdaptiveSettings.h"
#include "core/page/PageSink.h"
#include "core/page/PageText.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The frame every adaptive page shares, for phones, tablets, the keyboard
// and screen readers: one UTF-8 file whose head holds the viewport and the
// common style, then the banner, the kind's content in <main>, the one
// live region, the credits footer of the classic pages and the shared
// script. A kind writes start, its content, then end.
//
// The teacher's markup reaches the page only inside the script, as
// strings (see TeacherMarkup): the browser parses each field on its own,
// so a tag or a comment left open in one field ends with it, and no field
// can bend the page or swallow its script.
//
// The shared script gives the kind's script a global `lexima`:
// - lexima.announce(text): says text through the live region (and shows it);
// - lexima.seen(html): a teacher text as the student reads it, markup
//   rendered and entities decoded (the text as written when it renders to
//   nothing), for comparing and showing answers;
// - lexima.render(element, html): the teacher's markup into element, the
//   same way;
// - lexima.compare(expected, typed): 'juste', 'majuscules', 'accents' or
//   'faux', the one rule of every typed answer (French spacing,
//   apostrophes, ligatures and accents' forms are no fault), and
//   lexima.nearMiss(verdict) the sentence that names a near miss ("" for
//   the others);
// - lexima.record(action) keeps one of the student's actions in the
//   browser (a JSON value), under a key made of the exercise's content;
//   lexima.resumable(replay), called once the kind is set up, offers
//   "Reprendre" (replay(action) for each kept action, silently) and
//   "Recommencer" when the page is opened again; the tries replayed are
//   told apart in items() (replayed), so that a launcher counts them once;
//   the window event "leximareprise" says the choice (detail "reprendre"
//   before the replay, or "recommencer", also when a new action is made
//   before choosing), and window.leximaResume.offered() whether it is
//   still to be made; a class session names itself in
//   window.leximaSeance (a string set before the page's script), and the
//   actions are kept under that name too;
// - lexima.accentBar(fields): the bar "Accents" under whichever of these
//   typed fields has the focus (the kind's script includes
//   kRovingFocusScript, for its arrow keys);
// - lexima.scoreBoard(items): installs window.leximaScore, the score a
//   SCORM launcher reads, for the items named in the list, each worth
//   100 / their number, and returns
//   { attempt(item), settle(item, right), reach(item), settled(item),
//   changed() }: attempt counts one more try of an item not settled;
//   settle fixes its share, 1 over its tries when right, else nothing, for
//   good; reach counts it as no longer remaining (complete() once every
//   item is). score() is the rounded sum, items() each item's { tries,
//   replayed, right, settled, done }, from which a launcher keeps a session's count
//   across reloads; outcomes() the same for a class session and a
//   homework code: { count, shares: { item number: share earned } } for
//   the items done or tried (a share of 0 until settled). The kind calls
//   changed() after a student's action: the window event "leximascore"
//   is dispatched when the action changed any item.
// Once the score is complete, a page alone (not in a class session, which
// sets window.leximaSeance, nor in a frame) offers its homework code. The
// code names the exercise by leximaIdentity: six letters and digits summing
// up the page's content, the teacher's texts and the kind's script.
namespace adaptive_frame {

// The teacher's markup of a page, field by field: each field gets an
// empty element in the page, which the shared script fills from the
// field's text, kept as a script string.
//
// The teacher's texts are in the exercise's language: each element gets
// its lang, when the settings name one, and the settings' acceptance
// reaches the shared script's lexima.compare.
class TeacherMarkup
{
public:
    TeacherMarkup() = default;
    explicit TeacherMarkup(Settings settings) : m_settings(std::move(settings)) {}

    // Writes <tag attributes data-balisage="N"></tag> for this markup.
    void write(page::PageSink &sink, QLatin1StringView tag, const QString &markup, const QString &attributes = {});
    // The script line that holds every field written, in order.
    QString script() const;
    // ' lang="CODE"' for an element holding the exercise's language, or "".
    QString langAttribute() const;
    const Settings &settings() const { return m_settings; }

private:
    Settings m_settings;
    QStringList m_fields;
};

// The instructions' sentence on typed answers: what counts, and what is
// written as one likes (the apostrophe, the spaces around punctuation).
QString typingRule(const Settings &settings);

// Everything before the kind's content, down to "<main>": the kind's style
// follows the common one; the title is the banner's exercise line
// ("Exercices : Choix multiple").
void writeStart(page::PageSink &sink, const QString &title, QStringView kindStyle);

// "</main>", the live region, the credits footer with the update date of
// the kind's classic page, the teacher's markup, the shared script, then
// the kind's script.
void writeEnd(page::PageSink &sink, const QString &footerDate, const TeacherMarkup &markup, QStringView kindScript);

// An exercise with the teacher's settings for its page.
template <typename Exercise>
struct Shown
{
    Exercise exercise;
    Settings settings;
};

// The adaptive page that write gives for this exercise, encoded as UTF-8.
template <typename Exercise>
PageText pageOf(Exercise exercise, const Settings &settings, void (*write)(page::PageSink &, const Shown<Exercise> &))
{
    return PageText::of(Shown<Exercise>{std::move(exercise), settings}, write, page::Encoding::Utf8);
}

} // namespace adaptive_frame
