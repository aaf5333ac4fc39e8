#pragma once

#include "core/page/PageSink.h"
#include "core/page/PageText.h"

#include <QString>
#include <QStringView>

// The frame every adaptive page shares, for phones, tablets, the keyboard
// and screen readers: one UTF-8 file whose head holds the viewport and the
// common style, then the banner, the kind's content in <main>, the one
// live region, the credits footer of the classic pages and the shared
// script. A kind writes start, its content, then end.
//
// The shared script gives the kind's script a global `lexima`:
// - lexima.announce(text): says text through the live region (and shows it);
// - lexima.scoreBoard(itemCount): installs window.leximaScore, the score a
//   SCORM launcher reads, and returns { earn(item, share), tried(item) }.
//   Each item is worth 100 / itemCount; earn(item, share) gives it share
//   (0 to 1) of that, once, later calls for the same item changing nothing;
//   tried(item) counts it as done without earning. score() is the rounded
//   sum, complete() true once every item was earned or tried, items() the
//   detail: { count, shares: { item: share earned, 0 when only tried } }
//   for the items done. Each change dispatches the window event
//   "leximascore".
// - lexima.scoreChanged(): dispatches that event, for a kind that defines
//   window.leximaScore itself.
// Once the score is complete, a page alone (not in a class session, which
// sets window.leximaSeance, nor in a frame) offers its homework code. The
// code names the exercise by leximaIdentity: six letters and digits summing
// up the kind's content and script.
namespace adaptive_frame {

// Everything before the kind's content, down to "<main>": the kind's style
// follows the common one; the title is the banner's exercise line
// ("Exercices : Choix multiple").
void writeStart(page::PageSink &sink, const QString &title, QStringView kindStyle);

// "</main>", the live region, the credits footer with the update date of
// the kind's classic page, the shared script, then the kind's script.
void writeEnd(page::PageSink &sink, const QString &footerDate, QStringView kindScript);

// The adaptive page that write gives for this exercise, encoded as UTF-8.
template <typename Exercise>
PageText pageOf(Exercise exercise, void (*write)(page::PageSink &, const Exercise &))
{
    return PageText::of(std::move(exercise), write, page::Encoding::Utf8);
}

} // namespace adaptive_frame
