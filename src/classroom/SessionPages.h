#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The pages a class session serves beside the exercises' own, and what it
// adds to those: each exercise page keeps its code untouched and gets the
// session's script before its end.
namespace classroom {

// Sent with every answer: scripts and styles of the page itself, pictures
// from it, requests to the session's own address only.
QByteArray contentSecurityPolicy();

// The student's first screen (a first name or pseudonym, nothing else),
// then the list of the exercises, each a link to /CODE/N.
QByteArray startPage(const QString &code, const QStringList &titles);

// The exercise's page with the session's script: the pseudonym shown, and
// the page's score (window.leximaScore, at each "leximascore" event) sent
// to the session, kept in the browser until it arrives. exercise counts
// from 1, of count.
QByteArray sessionExercisePage(const QByteArray &page, const QString &code, int exercise, int count);

} // namespace classroom
