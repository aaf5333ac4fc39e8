#pragma once

#include <QString>

namespace adaptive_frame {

// For an adaptive page's script: rovingFocus(container, selector) makes
// the items of the container that match selector one Tab stop, the item
// last reached or tapped; the arrow keys go from item to item in reading
// order, Home and End to the first and the last. Long rows of buttons
// (the letters, the words of a text) are then crossed without Tab.
extern const QString kRovingFocusScript;

} // namespace adaptive_frame
