/*
 * Builds the start page and fits an exercise page with the session's script. In the browser, the
 * start script posts the pseudonym, stores the token it gets and moves on to an exercise. The page
 * script reads that token, or goes back to the start page with ?suite=N when there is none, then
 * queues its states in localStorage and posts them one at a time, trying again after 3 seconds on
 * a 429, a server error or a lost network. Both scripts must build the same storage key from the
 * code, or a student who joined would be sent back.
 */
#include "classroom/SessionPages.h"

namespace classroom {
namespace {

// Placed inside the page, as contentSecurityPolicy() allows inline styles and no stylesheet
// address. The form and the section start with the hidden attribute, which a display rule for
// either of them here would override.
const char kStyle[] = R"css(
*,*::before,*::after{box-sizing:border-box}
body{margin:0;background:#FFFFD7;color:#1b1b1b;font-family:Verdana,"DejaVu Sans",sans-serif;font-size:1rem;
  line-height:1.5}
main{max-width:40rem;margin:0 auto;padding:1rem .75rem}
h1{color:#8f0000;font-size:1.5rem}
label{display:block;font-weight:bold;margin:0 0 .5rem}
input{font:inherit;min-height:44px;width:100%;padding:.4rem .6rem;border:2px solid #595959;border-radius:.4rem}
button{font:inherit;min-height:44px;min-width:44px;margin-top:1rem;padding:.5rem 1rem;border:2px solid #4a4512;
  border-radius:.5rem;background:#fff;color:#1b1b1b}
:focus-visible{outline:3px solid #0b47a8;outline-offset:2px}
li{margin:.5rem 0}
a{color:#0b3f8a;display:inline-block;min-height:44px;padding:.6rem .25rem}
.message{font-weight:bold;color:#9b0000}
)css";

// The token lives in the browser under the session's code: a reload, or
// the next exercise, keeps the student who joined.
const char kStartScript[] = R"js(
(function () {
  var key = 'lexima-seance-' + code;
  var form = document.getElementById('entree');
  var field = document.getElementById('pseudonyme');
  var message = document.getElementById('message');
  var list = document.getElementById('exercices');
  var next = Number(new URLSearchParams(location.search).get('suite')) || 0;
  function stored() {
    try { return JSON.parse(localStorage.getItem(key)); } catch (e) { return null; }
  }
  function go(me) {
    if (next >= 1 && next <= count) { location.replace('/' + code + '/' + next); return; }
    if (count === 1) { location.replace('/' + code + '/1'); return; }
    form.hidden = true;
    document.getElementById('bonjour').textContent = 'Bonjour ' + me.pseudonym + ', choisissez un exercice :';
    list.hidden = false;
    list.querySelector('a').focus();
  }
  var me = stored();
  if (me && me.token) { go(me); return; }
  form.hidden = false;
  field.focus();
  var busy = false;
  form.addEventListener('submit', function (event) {
    event.preventDefault();
    var pseudonym = field.value.trim();
    if (!pseudonym || Array.from(pseudonym).length > 40) {
      message.textContent = 'Écrivez votre prénom ou un pseudonyme, de 40 caractères au plus.';
      field.focus();
      return;
    }
    if (busy) return;
    busy = true;
    message.textContent = '';
    fetch('/' + code + '/eleves', { method: 'POST', headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ pseudonym: pseudonym }) })
      .then(function (response) {
        if (response.status === 429) throw new Error('La séance est complète : prévenez l\'enseignant.');
        if (!response.ok) throw new Error('Écrivez votre prénom ou un pseudonyme, de 40 caractères au plus.');
        return response.json();
      })
      .then(function (joined) {
        var me = { token: joined.token, pseudonym: joined.pseudonym };
        try {
          localStorage.setItem(key, JSON.stringify(me));
        } catch (e) {
          throw new Error('Ce navigateur ne garde rien pour la séance : ouvrez-la dans une fenêtre ' +
            'ordinaire, pas en navigation privée.');
        }
        go(me);
      })
      .catch(function (error) {
        message.textContent = error instanceof TypeError ?
          'L\'ordinateur de l\'enseignant ne répond pas. Réessayez dans un instant.' : error.message;
      })
      .finally(function () { busy = false; });
  });
})();
)js";

// The page's whole state goes, not its changes: the session keeps each
// item's first outcome, so a state sent twice, or a page that starts over,
// counts nothing twice. A run is one go at the exercise: a page that takes
// up the work kept in the browser ("Reprendre") goes on with the run that
// did it, so that what it still earns counts; one that starts over is a
// new run. What is not yet sent waits in the browser and goes when the
// network comes back, or at the next page.
const char kPageScript[] = R"js(
(function () {
  var key = 'lexima-seance-' + code;
  var waitingKey = key + '-envois';
  var runKey = key + '-passage-' + exercise;
  var me = null;
  try { me = JSON.parse(localStorage.getItem(key)); } catch (e) {}
  if (!me || !me.token) { location.replace('/' + code + '/?suite=' + exercise); return; }
  function newRun() {
    return Array.from(crypto.getRandomValues(new Uint8Array(8)),
      function (b) { return (b + 256).toString(16).slice(1); }).join('');
  }
  var earlierRun = null;
  try { earlierRun = localStorage.getItem(runKey); } catch (e) {}
  var run = newRun();
  function keepRun() {
    try { localStorage.setItem(runKey, run); } catch (e) {}
  }
  window.addEventListener('leximareprise', function (event) {
    run = event.detail === 'reprendre' && earlierRun ? earlierRun : newRun();
    keepRun();
  });
  // While "Reprendre" is offered, the run that did the work kept is kept.
  if (!window.leximaResume || !window.leximaResume.offered()) keepRun();

  var banner = document.createElement('p');
  banner.className = 'seance';
  banner.style.cssText = 'margin:.5rem 0;text-align:center';
  banner.textContent = 'Élève : ' + me.pseudonym + ' ';
  var back = document.createElement('a');
  back.href = '/' + code + '/';
  back.textContent = 'Autres exercices';
  if (count > 1) banner.append('– ', back);
  var frame = document.querySelector('.cadre') || document.body;
  frame.insertBefore(banner, frame.firstChild);

  function waiting() {
    try { return JSON.parse(localStorage.getItem(waitingKey)) || {}; } catch (e) { return {}; }
  }
  function keep(all) {
    try { localStorage.setItem(waitingKey, JSON.stringify(all)); } catch (e) {}
  }
  function state() {
    var score = window.leximaScore;
    var body = { token: me.token, exercise: exercise, run: run, score: 0, complete: false };
    if (score) {
      body.score = Math.max(0, Math.min(100, Math.round(Number(score.score()) || 0)));
      body.complete = !!score.complete();
      if (typeof score.outcomes === 'function') body.items = score.outcomes();
    }
    return body;
  }
  var sending = false;
  var retry = null;
  function later() {
    if (retry === null) retry = setTimeout(function () { retry = null; send(); }, 3000);
  }
  function send() {
    if (sending) return;
    var all = waiting();
    var names = Object.keys(all);
    if (!names.length) return;
    var name = names[0];
    var text = JSON.stringify(all[name]);
    sending = true;
    fetch('/' + code + '/resultats', { method: 'POST', headers: { 'Content-Type': 'application/json' },
      body: text, keepalive: true })
      .then(function (response) {
        sending = false;
        if (response.status === 429 || response.status >= 500) { later(); return; }
        // Sent, or refused for good: either way it is not sent again,
        // unless a newer state took its place meanwhile.
        var now = waiting();
        if (now[name] !== undefined && JSON.stringify(now[name]) === text) delete now[name];
        keep(now);
        send();
      }, function () { sending = false; later(); });
  }
  function report() {
    var all = waiting();
    all[exercise + '-' + run] = state();
    keep(all);
    send();
  }
  window.addEventListener('leximascore', report);
  window.addEventListener('online', send);
  report();
})();
)js";

// Goes at the head of the same script element as kStartScript or kPageScript, which read code,
// exercise and count as plain variables; a name changed here must change in both. For the second
// of three exercises it ends in "exercise = 2, count = 3;". The start page passes 0 as exercise,
// which its script does not read.
QByteArray scriptData(const QString &code, int exercise, int count)
{
    // The code is letters and digits only, the numbers are numbers: nothing
    // here needs escaping.
    return QStringLiteral("var code = '%1', exercise = %2, count = %3;").arg(code).arg(exercise).arg(count).toUtf8();
}

} // namespace

// Everything is refused unless listed. Inline scripts and styles have to be allowed because the
// pages carry theirs in their own text, and connect-src 'self' lets the scripts post to /eleves
// and /resultats. The pages built here do not contain this policy: it takes effect when sent as
// the Content-Security-Policy header, and browsers ignore frame-ancestors in a meta element.
QByteArray contentSecurityPolicy()
{
    return "default-src 'none'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; img-src 'self' data:; "
           "media-src 'self' data:; font-src 'self' data:; connect-src 'self'; form-action 'self'; "
           "base-uri 'none'; frame-ancestors 'none'";
}

// The form and the list of exercises both start hidden, and the script shows the one that applies:
// the form without a stored token, the list with one. With a single title the list stays hidden,
// as the script goes straight to exercise 1. The order of titles must be that of the session's
// exercises, because a link's number is its place in the list.
QByteArray startPage(const QString &code, const QStringList &titles)
{
    QByteArray links;
    for (qsizetype n = 0; n < titles.size(); ++n) {
        // The title is escaped so that an ampersand or an angle bracket in it shows as itself. It
        // is also filled in last: a "%1" inside a title would otherwise be taken for a place to
        // fill by the next arg().
        links += QStringLiteral("<li><a href=\"/%1/%2\">%3</a></li>\n")
                     .arg(code)
                     .arg(n + 1)
                     .arg(titles[n].toHtmlEscaped())
                     .toUtf8();
    }
    // The ids are those kStartScript looks up, so they change together. The script comes at the
    // end of the body, when the elements it asks for already exist.
    return QByteArray("<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                      "<title>Séance en classe - Tavrona Lexima</title>\n<style>")
           + kStyle
           + "</style>\n</head>\n<body>\n<main>\n<h1>Séance en classe</h1>\n"
             "<form id=\"entree\" hidden>\n<label for=\"pseudonyme\">Votre prénom ou un pseudonyme</label>\n"
             "<input id=\"pseudonyme\" type=\"text\" maxlength=\"40\" autocomplete=\"off\" required>\n"
             "<button type=\"submit\">Commencer</button>\n</form>\n"
             "<section id=\"exercices\" hidden>\n<p id=\"bonjour\"></p>\n<ul>\n"
           + links + "</ul>\n</section>\n<p id=\"message\" class=\"message\" role=\"status\"></p>\n</main>\n<script>"
           + scriptData(code, 0, int(titles.size())) + kStartScript + "</script>\n</body>\n</html>\n";
}

// Adds two scripts to a finished page: a short one at the top that sets its session name, and the
// reporting one at the end of the body, after the page's own content. The second reads
// window.leximaScore and listens for the page's leximascore events; a page that sets no
// leximaScore is reported with score 0 and not complete.
QByteArray sessionExercisePage(const QByteArray &page, const QString &code, int exercise, int count)
{
    // Named before the page's own script runs: its results go to the
    // session, not into a homework code, and the work it keeps in the
    // browser is this session's.
    const QByteArray name =
        QStringLiteral("<script>window.leximaSeance = 'seance-%1-%2';</script>\n").arg(code).arg(exercise).toUtf8();
    const QByteArray script = "<script>" + scriptData(code, exercise, count) + kPageScript + "</script>\n";
    QByteArray served = page;
    // The last closing body tag is the one wanted, as the same text may stand earlier, inside one
    // of the page's scripts. Without any, the script goes at the very end.
    const qsizetype end = served.lastIndexOf("</body>");
    served.insert(end < 0 ? served.size() : end, script);
    const qsizetype head = served.indexOf("<head>\n");
    // Without a head tag, the name goes just before the session's script, which therefore has to
    // be inserted first. Otherwise it goes after the tag and its line break: sizeof counts the
    // closing zero as well, so 8 - 1 = 7 characters are skipped.
    served.insert(head < 0 ? served.indexOf(script) : head + qsizetype(sizeof("<head>\n") - 1), name);
    return served;
}

} // namespace classroom
