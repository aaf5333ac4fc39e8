#pragma once

#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QString;

// An item of a menu, named. A caption that marks no access key gets one:
// the first letter of one of its words that no other item of the menu has
// taken, else any such letter, so every item is one key away.
QAction *addMenuItem(QMenu *menu, const QString &caption, const QString &name);
// The same, placed before another item.
QAction *insertMenuItem(QMenu *menu, QAction *before, const QString &caption, const QString &name);

// The "&Aide" menu every window has: the teacher's guide (F1) opened at the
// window's own section, "what is this?" for the control under focus
// (Shift+F1), and the About window.
QMenu *addHelpMenu(QMainWindow *window, const QString &menuName, std::function<QString()> guidePage);
