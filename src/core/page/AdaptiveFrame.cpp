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
.annonce{position:sticky;bottom:0;z-index:1;margin:1rem 0 0;padding:.75rem 1rem;background:#0b3f8a;
  color:#fff;font-weight:bold;border-radius:.5rem .5rem 0 0}
.annonce:empty{padding:0;margin:0}
.credits{margin-top:2rem;padding:.5rem 0 2rem;border-top:1px solid #7a7650}
.credits p{margin:.25rem 0}
.credits a{display:inline-block;min-height:44px;min-width:44px;padding:.6rem .25rem}
.devoir{margin:1.5rem 0 0;padding:.75rem 1rem;background:#F3F0B9;border-radius:.5rem}
.devoir h2{font-size:1.125rem;margin:0 0 .5rem}
.devoir label{display:block;font-weight:bold}
.devoir .code{font-family:"DejaVu Sans Mono",monospace;font-size:1.25rem;font-weight:bold;user-select:all}
)css");

// The helpers the kinds' scripts share, described in the header.
const QString kCommonScript = QStringLiteral(R"js(
var lexima = (function () {
  var region = document.getElementById('annonce');
  function announce(text) {
    // A screen reader speaks a change of the text: the same words again
    // get a no-break space, so they are heard again.
    region.textContent = region.textContent === text ? text + '\u00a0' : text;
  }
  function scoreChanged() {
    window.dispatchEvent(new Event('leximascore'));
  }
  function scoreBoard(itemCount) {
    var earned = {};
    var shares = {};
    var done = {};
    var doneCount = 0;
    var total = 0;
    function markDone(item) {
      if (done[item]) return false;
      done[item] = true;
      doneCount++;
      return true;
    }
    window.leximaScore = {
      score: function () { return itemCount > 0 ? Math.round(100 * total / itemCount) : 0; },
      complete: function () { return doneCount >= itemCount; },
      items: function () { return { count: itemCount, shares: Object.assign({}, shares) }; }
    };
    return {
      earn: function (item, share) {
        if (earned[item]) return;
        earned[item] = true;
        shares[item] = share;
        total += share;
        markDone(item);
        scoreChanged();
      },
      tried: function (item) {
        if (!earned[item]) shares[item] = 0;
        if (markDone(item)) scoreChanged();
      }
    };
  }
  return { announce: announce, scoreBoard: scoreBoard, scoreChanged: scoreChanged };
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
    if (typeof score.items === 'function') {
      var shares = score.items().shares;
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
    static const char symbols[] = "abcdefghijkmnpqrstuvwxyz23456789";
    QString identity;
    for (int n = 0; n < 6; ++n, sum /= 32)
        identity.prepend(QLatin1Char(symbols[sum % 32]));
    return identity;
}

void writeBanner(page::PageSink &sink, const QString &title)
{
    sink << "<header class=\"bandeau\"><p class=\"produit\">Tavrona Lexima</p>"
         << QStringLiteral("<p class=\"devise\">Lire, comprendre, s'exercer</p><h1>") << title << "</h1></header>";
}

// The links and contacts of the classic pages' footer, in the same order.
void writeFooter(page::PageSink &sink, const QString &date)
{
    QStringList links;
    for (const settings::Link &link : settings::footerLinks())
        links += QStringLiteral("<a href=\"%1\">%2</a>").arg(page::escapeForAttribute(link.target), link.text);
    QStringList contacts;
    for (const settings::Contact &contact : settings::footerContacts()) {
        contacts += QStringLiteral("<a href=\"mailto:%1\">%2</a>")
                        .arg(page::escapeForAttribute(contact.address), contact.shortName);
    }
    sink << "<footer class=\"credits\"><p>" << links.join(QStringLiteral(" | ")) << "</p>\n<p>"
         << QStringLiteral("Analyse, design et réalisation informatiques : ") << contacts.join(QStringLiteral(" - "))
         << "</p>\n<p>" << QStringLiteral("Dernière mise à jour : ") << date << "</p></footer>\n";
}

} // namespace

void writeStart(page::PageSink &sink, const QString &title, QStringView kindStyle)
{
    sink << "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n"
         << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         << "<title>" << title << " - Tavrona Lexima</title>\n<style>" << kCommonStyle << kindStyle
         << "</style>\n</head>\n<body>\n<div class=\"cadre\">\n";
    writeBanner(sink, title);
    sink << "\n<main>\n";
    sink.startDigest();
}

void writeEnd(page::PageSink &sink, const QString &footerDate, QStringView kindScript)
{
    const quint32 sum = page::fnv1a(sink.digest(), kindScript.toUtf8());
    sink << "</main>\n<div id=\"annonce\" class=\"annonce\" role=\"status\"></div>\n";
    writeFooter(sink, footerDate);
    sink << "</div>\n<script>var leximaIdentity = '" << identityOf(sum) << "';" << kCommonScript << kindScript
         << "</script>\n</body>\n</html>\n";
}

} // namespace adaptive_frame
