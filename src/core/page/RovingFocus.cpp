/*
 * Holds the JavaScript function that keeps one item of a container at tabIndex 0 and the others at
 * -1.
 */
#include "core/page/RovingFocus.h"

namespace adaptive_frame {

// Keys only move the focus; the focusin listener then moves the Tab stop. Targets are clamped: on
// the last of five items, ArrowRight gives 5, cut to 4.
const QString kRovingFocusScript = QStringLiteral(R"js(
function rovingFocus(container, selector) {
  function items() { return Array.prototype.slice.call(container.querySelectorAll(selector)); }
  function reach(item) {
    items().forEach(function (other) { other.tabIndex = other === item ? 0 : -1; });
  }
  var all = items();
  if (all.length > 0) reach(all[0]);
  container.addEventListener('focusin', function (event) {
    if (event.target.matches(selector)) reach(event.target);
  });
  container.addEventListener('keydown', function (event) {
    var list = items();
    var at = list.indexOf(event.target);
    var to = { ArrowRight: at + 1, ArrowDown: at + 1, ArrowLeft: at - 1, ArrowUp: at - 1, Home: 0,
      End: list.length - 1 }[event.key];
    if (at < 0 || to === undefined) return;
    event.preventDefault();
    list[Math.max(0, Math.min(list.length - 1, to))].focus();
  });
}
)js");

} // namespace adaptive_frame
