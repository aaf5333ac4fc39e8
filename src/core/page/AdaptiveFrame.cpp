/*
 * Builds the shell of an adaptive exercise page around the content that a kind of exercise
 * supplies. writeStart opens the page and starts the digest, the body follows through the same
 * sink, and writeEnd closes the page with one inline script. The teacher's own markup takes a
 * detour: TeacherMarkup leaves numbered empty elements in the body and keeps the texts, which the
 * common script puts in place when the page loads. One TeacherMarkup therefore has to serve the
 * whole page and be filled before writeEnd. The digest, the teacher's texts, the acceptance
 * settings and the kind's script together give the identity carried by homework codes.
 */
#include "core/page/AdaptiveFrame.h"

#include "core/page/Escapes.h"
#include "core/settings/ProductSettings.h"

#include <QStringList>

namespace adaptive_frame {
namespace {

// Readable lines on a desktop, nothing wider than a 360 px phone, 16 px
// text, 44 px targets, a focus ring that shows on every background, and
// colours above 4.5:1 on the page's pale yellow.
const QString kCommonStyle = QStringLiteral(R"css(
*,*::before,*::after{box-sizing:border-box}
html{-webkit-text-size-adjust:100%;text-size-adjust:100%}
body{margin:0;background:#FFFFD7;color:#1b1b1b;font-family:Verdana,"DejaVu Sans",sans-serif;
  font-size:1rem;line-height:1.5;overflow-wrap:anywhere}
.cadre{max-width:48rem;margin:0 auto;padding:0 .75rem}
img,video{max-width:100%;height:auto}
main table{display:block;max-width:100%;overflow-x:auto}
.bandeau{background:#F3F0B9;text-align:center;padding:.75rem 1rem;margin:.75rem 0 1rem;border-radius:.5rem}
.produit{font-size:1.5rem;font-weight:bold;margin:0}
.devise{font-style:italic;margin:0}
h1{color:#8f0000;font-size:1.25rem;margin:.5rem 0 0}
button,input,select,textarea{font:inherit;color:inherit}
button{min-height:44px;min-width:44px;padding:.5rem 1rem;border:2px solid #4a4512;
  border-radius:.5rem;background:#fff;color:#1b1b1b;cursor:pointer;touch-action:manipulation}
@media (hover:hover){button:hover{background:#F3F0B9}}
input[type=text]{min-height:44px;max-width:100%;line-height:1.5;padding:.4rem .6rem;
  border:2px solid #595959;border-radius:.4rem;background:#fff;color:#1b1b1b;
  touch-action:manipulation}
:focus-visible{outline:3px solid #0b47a8;outline-offset:2px}
a{color:#0b3f8a}
.juste{color:#0a5c1b;font-weight:bold}
.faux{color:#9b0000;font-weight:bold}
.annonce{margin:1rem 0 0;padding:.75rem 1rem;background:#0b3f8a;
  color:#fff;font-weight:bold;border-radius:.5rem .5rem 0 0}
.epingle-active{position:sticky;z-index:1}
.epingle.epingle-active{top:0}
.annonce.epingle-active{bottom:0}
.annonce:empty{padding:0;margin:0}
.accents{display:flex;flex-wrap:wrap;gap:.25rem;margin:.5rem 0}
.accents[hidden]{display:none}
.accents button{padding:.25rem .5rem;min-width:44px}
.accents button[aria-pressed=true]{background:#0b3f8a;color:#fff}
.reprise{display:flex;flex-wrap:wrap;align-items:center;gap:.5rem;margin:0 0 1rem;padding:.5rem .75rem;
  background:#FFFDEB;border:2px solid #0b47a8;border-radius:.5rem}
.reprise p{margin:0;flex-basis:100%}
.credits{margin-top:2rem;padding:.5rem 0 2rem;border-top:1px solid #7a7650}
.credits p{margin:.25rem 0}
.credits a{display:inline-block;min-height:44px;min-width:44px;padding:.6rem .25rem}
.devoir{margin:1.5rem 0 0;padding:.75rem 1rem;background:#F3F0B9;border-radius:.5rem}
.devoir h2{font-size:1.125rem;margin:0 0 .5rem}
.devoir label{display:block;font-weight:bold}
.devoir .code{font-family:"DejaVu Sans Mono",monospace;font-size:1.25rem;font-weight:bold;user-select:all}
)css");

// The helpers the kinds' scripts share, described in the header. Boxes
// of class "epingle" (the market, the text) and the live region stay in
// sight while the page scrolls, but only in a window tall enough to leave
// most of it to the items, and a box only when it fits in 40 % of the
// window, unless it scrolls inside itself (data-defile) with its scroll
// bar shown; whatever takes the focus is then scrolled clear of them.
const QString kCommonScript = QStringLiteral(R"js(
var lexima = (function () {
  var region = document.getElementById('annonce');
  // Content that shows without a text of its own.
  var shownWithoutText = 'img,svg,video,audio,canvas,object,embed,iframe,math,input,select,textarea,hr';

  // Parsed on its own, each field closes what it opened.
  function fragmentOf(html) {
    var template = document.createElement('template');
    template.innerHTML = html;
    var fragment = template.content;
    if (html.trim() !== '' && fragment.textContent.trim() === '' && !fragment.querySelector(shownWithoutText)) {
      fragment = document.createDocumentFragment();
      fragment.append(html);
    }
    return fragment;
  }
  function render(element, html) { element.replaceChildren(fragmentOf(html)); }
  function seen(html) { return fragmentOf(html).textContent; }

  document.querySelectorAll('[data-balisage]').forEach(function (element) {
    render(element, teacherMarkup[Number(element.dataset.balisage)]);
  });

  var pinned = Array.prototype.slice.call(document.querySelectorAll('.epingle'));
  var tallEnough = function () { return window.innerHeight >= 480; };
  var pinnedFor = '';
  function pin() {
    pinnedFor = window.innerWidth + 'x' + window.innerHeight;
    pinned.forEach(function (box) {
      box.classList.remove('epingle-active');
      var fits = box.dataset.defile !== undefined || box.offsetHeight <= 0.4 * window.innerHeight;
      box.classList.toggle('epingle-active', tallEnough() && fits);
    });
    region.classList.toggle('epingle-active', tallEnough());
    pad();
  }
  // What the browser scrolls into view (a link, a drop, its own focus
  // scrolling) it keeps clear of them too.
  function pad() {
    var top = 0;
    pinned.forEach(function (box) {
      if (box.classList.contains('epingle-active')) top = Math.max(top, box.offsetHeight);
    });
    var bottom = region.classList.contains('epingle-active') ? region.offsetHeight : 0;
    document.documentElement.style.scrollPaddingTop = top > 0 ? top + 8 + 'px' : '';
    document.documentElement.style.scrollPaddingBottom = bottom > 0 ? bottom + 8 + 'px' : '';
  }
  function overlap(a, b) { return a.bottom > b.top && a.top < b.bottom; }
  function uncover() {
    var target = document.activeElement;
    if (!target || target === document.body || target === document.documentElement) return;
    // The window may have changed since the last resize event came.
    if (pinnedFor !== window.innerWidth + 'x' + window.innerHeight) pin();
    var shown = target.getBoundingClientRect();
    if (shown.top < 0 || shown.bottom > window.innerHeight) target.scrollIntoView({ block: 'nearest' });
    for (var round = 0; round < 2; round++) {
      var place = target.getBoundingClientRect();
      var by = 0;
      pinned.forEach(function (box) {
        if (!box.classList.contains('epingle-active') || box.contains(target)) return;
        var covered = box.getBoundingClientRect();
        if (overlap(place, covered)) by = Math.min(by, place.top - covered.bottom - 8);
      });
      if (by === 0 && region.classList.contains('epingle-active') && region.textContent !== '') {
        var bar = region.getBoundingClientRect();
        if (overlap(place, bar)) by = place.bottom - bar.top + 8;
      }
      if (by === 0) return;
      window.scrollBy(0, by);
    }
  }
  pin();
  window.addEventListener('resize', function () { pin(); uncover(); });
  document.addEventListener('focusin', uncover);

  // One rule for every answer the student types: none of these is a
  // fault of French, so they compare equal: the apostrophes ’ ʼ ‘ and ',
  // the no-break spaces and a plain one, a space or none before ; : ! ?
  // and inside « », composed and decomposed accents, œ and oe, æ and ae,
  // runs of blanks, blanks at either end. An answer right but for its
  // capitals or its accents is named so, and stays wrong.
  function plain(text) {
    return text.normalize('NFC').replace(/[\u2019\u02bc\u2018]/g, '\'').replace(/\u0153/g, 'oe')
      .replace(/\u0152/g, 'OE').replace(/\u00e6/g, 'ae').replace(/\u00c6/g, 'AE').replace(/\s+/g, ' ')
      .replace(/ (?=[;:!?\u00bb])/g, '').replace(/\u00ab /g, '\u00ab').trim();
  }
  function withoutAccents(text) { return text.normalize('NFD').replace(/\p{M}/gu, '').normalize('NFC'); }
  function compare(expected, typed) {
    var wanted = plain(expected);
    var given = plain(typed);
    if (wanted === given) return 'juste';
    if (wanted.toLowerCase() === given.toLowerCase()) return 'majuscules';
    if (withoutAccents(wanted).toLowerCase() === withoutAccents(given).toLowerCase()) return 'accents';
    return 'faux';
  }
  var almost = { majuscules: 'Presque : attention aux majuscules.', accents: 'Presque : attention aux accents.' };
  function nearMiss(verdict) { return almost[verdict] || ''; }

  var replaying = false;
  function announce(text) {
    if (replaying) return;
    // A screen reader speaks a change of the text: the same words again
    // get a no-break space, so they are heard again.
    region.textContent = region.textContent === text ? text + '\u00a0' : text;
    pad();
    uncover();
  }
  function scoreBoard(names) {
    var items = {};
    var changed = false;
    names.forEach(function (name) {
      items[name] = { tries: 0, replayed: 0, right: false, settled: false, done: false, share: 0 };
    });
    window.leximaScore = {
      score: function () {
        var total = 0;
        names.forEach(function (name) { total += items[name].share; });
        return names.length > 0 ? Math.round(100 * total / names.length) : 0;
      },
      complete: function () { return names.every(function (name) { return items[name].done; }); },
      items: function () {
        return names.map(function (name) {
          var item = items[name];
          return { tries: item.tries, replayed: item.replayed, right: item.right, settled: item.settled,
            done: item.done };
        });
      },
      // For a class session and a homework code: the count of items and,
      // by item number from 1, the share earned by each item done, or
      // tried and not settled yet (nothing so far): a session then knows
      // the first try, even if the page starts over before the item is
      // settled.
      outcomes: function () {
        var shares = {};
        names.forEach(function (name, n) {
          var item = items[name];
          if (item.settled || item.done || item.tries > 0) shares[n + 1] = item.right ? 1 / Math.max(1, item.tries) : 0;
        });
        return { count: names.length, shares: shares };
      }
    };
    return {
      attempt: function (name) {
        if (items[name].settled) return;
        items[name].tries++;
        if (replaying) items[name].replayed++;
        changed = true;
      },
      settle: function (name, right) {
        var item = items[name];
        if (item.settled) return;
        item.settled = true;
        item.right = right;
        item.share = right ? 1 / Math.max(1, item.tries) : 0;
        changed = true;
      },
      reach: function (name) {
        if (items[name].done) return;
        items[name].done = true;
        changed = true;
      },
      settled: function (name) { return items[name].settled; },
      changed: function () {
        if (!changed) return;
        changed = false;
        window.dispatchEvent(new Event('leximascore'));
      }
    };
  }
  // The student's actions, kept in the browser under a key made of the
  // exercise's content (the page's script holds all of it), so that the
  // page opened again offers to take them up. In a class session, under
  // the session's name too: an earlier session's work on this device is
  // not this one's.
  var script = document.currentScript ? document.currentScript.textContent : '';
  var session = typeof window.leximaSeance === 'string' ? window.leximaSeance + ':' : '';
  var key = 'lexima:' + session + script.length + ':' + (function () {
    var hash = 2166136261;
    for (var i = 0; i < script.length; i++) hash = Math.imul(hash ^ script.charCodeAt(i), 16777619) >>> 0;
    return hash.toString(36);
  })();
  var journal = [];
  var offer = null;
  function stored() {
    try {
      var kept = JSON.parse(window.localStorage.getItem(key) || '[]');
      return Array.isArray(kept) ? kept : [];
    } catch (unavailable) {
      return [];
    }
  }
  function store() {
    try {
      window.localStorage.setItem(key, JSON.stringify(journal));
    } catch (unavailable) { /* a browser that keeps nothing: the page works as before */ }
  }
  function closeOffer() {
    if (!offer) return;
    offer.remove();
    offer = null;
  }
  // Whoever counts the page's work (a class session) learns whether it
  // goes on with the work kept or starts over, before any replay.
  function chosen(choice) { window.dispatchEvent(new CustomEvent('leximareprise', { detail: choice })); }
  // record(action): one action of the student's, as the kind's replay
  // takes it back; a new action before any choice starts over.
  function record(action) {
    if (replaying) return;
    if (offer) {
      closeOffer();
      journal = [];
      chosen('recommencer');
    }
    journal.push(action);
    store();
  }
  // resumable(replay): offers "Reprendre" and "Recommencer" when the
  // browser kept actions of this exercise; replay(action) carries one out.
  // A platform's launcher reads the actions (window.leximaResume.journal())
  // and may hand the ones its platform kept (offer(journal)) to a page
  // that has none of its own; offered() says whether the choice is still
  // to be made.
  function resumable(replay) {
    window.leximaResume = {
      journal: function () { return JSON.stringify(journal); },
      offered: function () { return offer !== null; },
      offer: function (text) {
        if (offer || journal.length > 0) return;
        try {
          var kept = JSON.parse(text);
          if (Array.isArray(kept) && kept.length > 0) offerToResume(kept, replay);
        } catch (unreadable) { /* nothing to take up */ }
      }
    };
    var kept = stored();
    if (kept.length > 0) offerToResume(kept, replay);
  }
  function offerToResume(kept, replay) {
    offer = document.createElement('div');
    offer.className = 'reprise';
    offer.setAttribute('role', 'group');
    offer.setAttribute('aria-label', 'Reprise');
    var said = document.createElement('p');
    said.textContent = 'Vous aviez commencé cet exercice sur cet appareil.';
    var again = document.createElement('button');
    again.type = 'button';
    again.textContent = 'Reprendre';
    var anew = document.createElement('button');
    anew.type = 'button';
    anew.textContent = 'Recommencer';
    offer.append(said, again, ' ', anew);
    document.querySelector('main').prepend(offer);
    again.addEventListener('click', function () {
      closeOffer();
      chosen('reprendre');
      replaying = true;
      try {
        kept.forEach(function (action) { replay(action); });
      } finally {
        replaying = false;
      }
      journal = kept;
      announce('Exercice repris là où vous l\'aviez laissé.');
    });
    anew.addEventListener('click', function () {
      closeOffer();
      journal = [];
      store();
      chosen('recommencer');
      announce('Exercice recommencé.');
    });
  }

  // accentBar(fields): under the typed field that has the focus, a bar
  // "Accents" of the letters a French keyboard may lack, capitals through
  // its key "Majuscules"; a tap or Enter puts the letter at the field's
  // caret, as typing would. One Tab stop after the field, crossed with the
  // arrow keys; away from the fields it is hidden.
  function accentBar(fields) {
    var bar = document.createElement('div');
    bar.className = 'accents';
    bar.setAttribute('role', 'toolbar');
    bar.setAttribute('aria-label', 'Accents');
    bar.hidden = true;
    var shift = document.createElement('button');
    shift.type = 'button';
    shift.textContent = 'Majuscules';
    shift.setAttribute('aria-pressed', 'false');
    var letters = Array.from('àâäçéèêëîïôöùûüÿœæ«»').map(function (letter) {
      var button = document.createElement('button');
      button.type = 'button';
      button.dataset.lettre = letter;
      button.textContent = letter;
      return button;
    });
    bar.append.apply(bar, letters.concat([shift]));
    var field = null;
    function capitals(on) {
      shift.setAttribute('aria-pressed', String(on));
      letters.forEach(function (button) {
        var letter = button.dataset.lettre;
        button.textContent = on ? letter.toUpperCase() : letter;
      });
    }
    function isField(element) { return fields.indexOf(element) >= 0; }
    function follow(target) {
      if (bar.contains(target)) return;
      if (!isField(target)) {
        bar.hidden = true;
      } else {
        field = target;
        var after = field.closest('p, .saisie') || field;
        if (after.nextSibling !== bar) after.after(bar);
        bar.hidden = false;
      }
      uncover();
    }
    // Moved under a finger, the bar would move what it is about to tap:
    // a tap moves it once the tap is over.
    var pressing = false;
    var tapped = null;
    function tapOver() {
      pressing = false;
      if (tapped) follow(tapped);
      tapped = null;
    }
    document.addEventListener('pointerdown', function () { pressing = true; }, true);
    document.addEventListener('click', tapOver, true);
    document.addEventListener('pointercancel', tapOver, true);
    document.addEventListener('keydown', tapOver, true);
    document.addEventListener('focusin', function (event) {
      if (pressing) tapped = event.target;
      else follow(event.target);
    });
    // A tap keeps the focus (and the phone's keyboard) in the field.
    bar.addEventListener('pointerdown', function (event) { event.preventDefault(); });
    bar.addEventListener('click', function (event) {
      var button = event.target.closest('button');
      if (!button || !field) return;
      if (button === shift) {
        capitals(shift.getAttribute('aria-pressed') !== 'true');
        return;
      }
      var start = field.selectionStart === null ? field.value.length : field.selectionStart;
      var end = field.selectionEnd === null ? start : field.selectionEnd;
      field.setRangeText(button.textContent, start, end, 'end');
      field.dispatchEvent(new Event('input', { bubbles: true }));
      if (shift.getAttribute('aria-pressed') === 'true') capitals(false);
      field.focus();
    });
    rovingFocus(bar, 'button');
  }

  return { announce: announce, render: render, seen: seen, compare: compare, nearMiss: nearMiss, scoreBoard: scoreBoard,
    record: record, resumable: resumable, accentBar: accentBar };
})();

// Homework: a page done alone (in no class session, in no platform's
// frame) gives a code the student copies into a message to the teacher:
// pseudonym-exercise-score-outcomes-checksum, the outcomes one letter an
// item (j right at the first try, f not, x no such item).
(function () {
  var symbols = 'abcdefghijkmnpqrstuvwxyz23456789';
  function letters(n, count) {
    var text = '';
    for (var i = 0; i < count; i++, n = Math.floor(n / 32)) text = symbols[n % 32] + text;
    return text;
  }
  function checksum(text) {
    var sum = 0x811c9dc5;
    new TextEncoder().encode(text).forEach(function (b) { sum = Math.imul(sum ^ b, 0x01000193) >>> 0; });
    return sum % 1048576;
  }
  function codeFor(pseudonym) {
    var score = window.leximaScore;
    var outcomes = '';
    if (typeof score.outcomes === 'function') {
      var shares = score.outcomes().shares;
      var last = Math.max.apply(null, Object.keys(shares).map(Number).concat([0]));
      for (var k = 1; k <= last; k++) outcomes += shares[k] === undefined ? 'x' : shares[k] === 1 ? 'j' : 'f';
    }
    var text = pseudonym + '-' + leximaIdentity + '-' + letters(Math.round(score.score()), 2) + '-' + outcomes;
    return text + '-' + letters(checksum(text), 4);
  }
  var shown = false;
  window.addEventListener('leximascore', function () {
    if (shown || window.leximaSeance || window.parent !== window || !window.leximaScore.complete()) return;
    shown = true;
    var box = document.createElement('section');
    box.className = 'devoir';
    box.setAttribute('aria-labelledby', 'devoir-titre');
    box.innerHTML = '<h2 id="devoir-titre">Code de résultat</h2><p>Pour envoyer votre résultat à ' +
      'l\'enseignant, écrivez votre prénom ou un pseudonyme, puis recopiez le code dans un message.</p>' +
      '<label for="devoir-nom">Votre prénom ou un pseudonyme</label><input id="devoir-nom" type="text" ' +
      'maxlength="40" autocomplete="off"> <button type="button">Afficher le code</button>' +
      '<p class="code" id="devoir-code"></p>';
    document.getElementById('annonce').before(box);
    var field = box.querySelector('input');
    box.querySelector('button').addEventListener('click', function () {
      var pseudonym = field.value.trim();
      if (!pseudonym || Array.from(pseudonym).length > 40 || /[\u0000-\u001f]/.test(pseudonym)) {
        lexima.announce('Écrivez votre prénom ou un pseudonyme, de 40 caractères au plus.');
        field.focus();
        return;
      }
      var code = codeFor(pseudonym);
      document.getElementById('devoir-code').textContent = code;
      lexima.announce('Code de résultat : ' + code);
    });
  });
})();
)js");

// Six letters or digits that name the page's content, for its homework
// codes: 30 bits of the content's sum.
QString identityOf(quint32 sum)
{
    // The 32 symbols leave out l, o, 0 and 1, which are easily mixed up when a code is copied by
    // hand. The homework script in kCommonScript holds the same alphabet for the score and the
    // checksum, so a change here has to be made there too. The length matters as well: the
    // remainder by 32 indexes this array directly.
    static const char symbols[] = "abcdefghijkmnpqrstuvwxyz23456789";
    QString identity;
    // Each turn takes the lowest five bits and puts their symbol in front, so the result reads
    // from the highest digit down and is padded with 'a'. A sum of 35 gives 'd' (35 % 32 = 3),
    // then 'b' (35 / 32 = 1), then four zeros: "aaaabd". The two highest bits of the 32 are never
    // reached, so two sums that differ only there share an identity.
    for (int n = 0; n < 6; ++n, sum /= 32)
        identity.prepend(QLatin1Char(symbols[sum % 32]));
    return identity;
}

// The title is written as it is, so it has to arrive as text already fit for HTML. The banner
// comes before the main element, where the digest starts, so the title alone does not change the
// page's identity.
void writeBanner(page::PageSink &sink, const QString &title)
{
    sink << "<header class=\"bandeau\"><p class=\"produit\">Tavrona Lexima</p>"
         << QStringLiteral("<p class=\"devise\">Lire, comprendre, s'exercer</p><h1>") << title << "</h1></header>";
}

// The links and contacts of the classic pages' footer, in the same order.
void writeFooter(page::PageSink &sink, const QString &date)
{
    // The pieces are gathered in a list and joined afterwards, so that separators stand only
    // between entries; with no entry the paragraph is simply empty.
    QStringList links;
    // Only the target is escaped, since it stands inside a quoted attribute; the link's text goes
    // in as markup. Both values are given to one arg call on purpose: with two chained calls, a
    // percent sequence inside an address, such as "%1F", could be taken for a marker by the second
    // call.
    for (const settings::Link &link : settings::footerLinks())
        links += QStringLiteral("<a href=\"%1\">%2</a>").arg(page::escapeForAttribute(link.target), link.text);
    QStringList contacts;
    for (const settings::Contact &contact : settings::footerContacts()) {
        // As for the links, the address is escaped for its attribute and both values are filled in
        // by a single arg call, so that nothing inside the address is read as a marker. The reader
        // sees the short name, not the address.
        contacts += QStringLiteral("<a href=\"mailto:%1\">%2</a>")
                        .arg(page::escapeForAttribute(contact.address), contact.shortName);
    }
    // The date is inserted unchanged. The footer is written after writeEnd has read the digest, so
    // a new date, link or contact leaves the identity, and with it the exercise part of the
    // homework codes, as it was.
    sink << "<footer class=\"credits\"><p>" << links.join(QStringLiteral(" | ")) << "</p>\n<p>"
         << QStringLiteral("Analyse, design et réalisation informatiques : ") << contacts.join(QStringLiteral(" - "))
         << "</p>\n<p>" << QStringLiteral("Dernière mise à jour : ") << date << "</p></footer>\n";
}

} // namespace

// Leaves the body, the "cadre" div and the main element open: whatever the caller writes next
// lands inside main, and only writeEnd closes the three. Title and kindStyle go into the page
// without escaping. The title is used twice, in the head and in the banner.
void writeStart(page::PageSink &sink, const QString &title, QStringView kindStyle)
{
    // The kind's style follows the common one in the same style element, so at equal specificity a
    // kind's rule wins over the shared rule. Reversing the two would silently undo the kinds'
    // adjustments. The charset comes first in the head because a browser looks for it only near
    // the start of the document.
    sink << "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n"
         << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         << "<title>" << title << " - Tavrona Lexima</title>\n<style>" << kCommonStyle << kindStyle
         << "</style>\n</head>\n<body>\n<div class=\"cadre\">\n";
    writeBanner(sink, title);
    sink << "\n<main>\n";
    // Started once the head, the styles and the banner are out, so the sum is about the exercise's
    // content and not its dress: a changed colour or a corrected title does not give the exercise
    // another identity. Anything a caller writes after this point does count.
    sink.startDigest();
}

// Writes a placeholder, not the text itself: an element with nothing in it, whose data-balisage
// number is the text's position in m_fields. Written straight into the page, a tag the teacher
// left open would swallow the items that follow. For the second field, with tag "p" and language
// "en", the page gets a p element with lang "en" and data-balisage "1", and the common script
// renders teacherMarkup[1] into it.
void TeacherMarkup::write(page::PageSink &sink, QLatin1StringView tag, const QString &markup, const QString &attributes)
{
    sink << "<" << tag;
    // The attributes come as ready HTML without a leading space, which is added here; an empty
    // string adds nothing. They must not repeat lang or data-balisage, which follow, because a
    // browser keeps only the first of two attributes of the same name.
    if (!attributes.isEmpty())
        sink << " " << attributes;
    // The number is the size of the list before this field joins it, which is the index the field
    // is about to get. The append therefore has to stay after this line: done earlier, it would
    // shift each placeholder to the next field's text and leave the last one without any.
    sink << langAttribute() << " data-balisage=\"" << QString::number(m_fields.size()) << "\"></" << tag << ">";
    m_fields += markup;
}

// Gives the fields as a JavaScript array in the order of the write calls, which the placeholders'
// numbers depend on. writeEnd uses the result twice, for the identity and for the page, so it has
// to be the same text both times: nothing may be added to the fields between the two calls.
QString TeacherMarkup::script() const
{
    // Declared with var at the top level, since the common script, a function of its own further
    // down the same script element, reads this name. Without any field the array is still
    // declared, as an empty one.
    QString script = QStringLiteral("\nvar teacherMarkup = [");
    for (qsizetype n = 0; n < m_fields.size(); ++n) {
        // The comma goes before each field but the first, so two fields a and b give ['a','b']
        // with no trailing comma.
        if (n > 0)
            script += u',';
        // Each field becomes a single-quoted literal inside an inline script. A bare quote or line
        // break would end the literal, and a closing script tag would end the whole element, hence
        // the escaping of every field before it is quoted.
        script += QLatin1Char('\'') + page::escapeForScript(m_fields[n]) + QLatin1Char('\'');
    }
    return script + QStringLiteral("];\n");
}

// The result carries its own leading space, so write can put it directly after the tag name or the
// attributes. With no language set, or one that isLanguageTag refuses, it is empty and the element
// keeps the page's language, French.
QString TeacherMarkup::langAttribute() const
{
    // Checked again here: the tag goes into the page as it is.
    if (m_settings.lang.isEmpty() || !isLanguageTag(m_settings.lang))
        return {};
    // The tag is quoted without being escaped; only the check above makes that possible, so the
    // two have to stay together.
    return QStringLiteral(" lang=\"%1\"").arg(m_settings.lang);
}

// Tells the student in French what the comparison will forgive, so it must stay in step with the
// script: the free part describes what plain() evens out in the common script, and the two flags
// are the ones acceptanceScript acts on. A change in either place calls for one here.
QString typingRule(const Settings &settings)
{
    // Starts in lower case because three of the four sentences continue with it after a semicolon.
    const QString free =
        QStringLiteral("l'apostrophe et les espaces autour de la ponctuation s'écrivent comme on veut.");
    // Tested first, since each of the two tests below looks at one flag only and would claim that
    // the other fault still counts. Here the free part opens a sentence of its own after a full
    // stop, so its first letter is swapped for a capital: mid(1) drops the "l" and the result
    // reads "L'apostrophe et les espaces...".
    if (settings.acceptAccents && settings.acceptCase)
        return QStringLiteral("Les accents ne comptent pas. Les majuscules ne comptent pas. L") + free.mid(1);
    if (settings.acceptAccents)
        return QStringLiteral("Les accents ne comptent pas. Les majuscules comptent ; ") + free;
    if (settings.acceptCase)
        return QStringLiteral("Les majuscules ne comptent pas. Les accents comptent ; ") + free;
    return QStringLiteral("Les accents et les majuscules comptent ; ") + free;
}

namespace {

// The near misses the teacher accepts count as right: lexima.compare
// judges again without what is accepted, so an answer off by its
// accents and its capitals, with only the accents accepted, is still
// named for its capitals.
QString acceptanceScript(const Settings &settings)
{
    // An empty result leaves lexima.compare as it was and adds no byte to the identity's sum, so a
    // page without these settings has the same identity as if they did not exist.
    if (!settings.acceptAccents && !settings.acceptCase)
        return {};
    // With only accents accepted, "ete" typed for "Été" is first judged 'accents'; stripped, the
    // two are "Ete" and "ete", and the second judgement is 'majuscules'. A 'faux' is returned at
    // once, because the strict comparison has already ignored accents and capitals before giving
    // it. The text passes through arg, so a percent sign followed by a digit in this JavaScript
    // would be taken for a marker. The backslash of \p is doubled in the inserted line because
    // that literal, unlike this one, is not raw.
    return QStringLiteral(R"js(
(function () {
  var strict = lexima.compare;
  function accepted(text) {
    text = String(text);%1%2
    return text;
  }
  lexima.compare = function (expected, typed) {
    var verdict = strict(expected, typed);
    if (verdict === 'juste' || verdict === 'faux') return verdict;
    return strict(accepted(expected), accepted(typed));
  };
})();
)js")
        .arg(settings.acceptAccents
                 ? QStringLiteral("\n    text = text.normalize('NFD').replace(/\\p{M}/gu, '').normalize('NFC');")
                 : QString(),
             settings.acceptCase ? QStringLiteral("\n    text = text.toLowerCase();") : QString());
}

} // namespace

// Closes what writeStart opened, so it comes last and once per page. The markup has to hold every
// field of the body by now: a placeholder whose number is past the end of the array would have no
// text to render.
void writeEnd(page::PageSink &sink, const QString &footerDate, const TeacherMarkup &markup, QStringView kindScript)
{
    // The teacher's texts are in the markup's script, not in the content;
    // what the teacher accepts changes the scores, so it is summed too
    // (nothing, when nothing is accepted).
    const QString acceptance = acceptanceScript(markup.settings());
    // Computed before anything more is written, while the digest holds the exercise's content
    // alone. Each fnv1a call continues from the sum of the one before, so the order counts:
    // swapping two parts, or adding one, gives existing exercises new identities, and codes made
    // from the older pages no longer name the same exercise. The common script is left out, so
    // changing a shared helper does not alter the identity.
    const quint32 sum = page::fnv1a(
        page::fnv1a(page::fnv1a(sink.digest(), markup.script().toUtf8()), acceptance.toUtf8()), kindScript.toUtf8());
    // The live region has to stand in the page before the script, which looks it up by its id as
    // soon as it runs and uses it at once to set the pinned boxes. It starts empty because a
    // screen reader announces changes to such a region, not what it held from the start.
    sink << "</main>\n<div id=\"annonce\" class=\"annonce\" role=\"status\"></div>\n";
    writeFooter(sink, footerDate);
    // The order is a chain: the common script reads teacherMarkup, the acceptance script wraps
    // lexima.compare once it exists, and the kind's script comes last to find the wrapped version.
    // All of it stays in one inline element because the common script hashes its own element's
    // text to make the key of the student's kept work. The identity is part of that text, so new
    // content gives a new key; so does a change to the common script, after which work kept
    // earlier is no longer offered.
    sink << "</div>\n<script>var leximaIdentity = '" << identityOf(sum) << "';" << markup.script() << kCommonScript
         << acceptance << kindScript << "</script>\n</body>\n</html>\n";
}

} // namespace adaptive_frame
