/*
 * Adds items to menus, gives them access keys and builds the help menu. Both ways of adding an
 * item meet in insertMenuItem, which compares a caption without a key with the items already in
 * the menu. Order therefore matters: a key chosen here avoids those of earlier items, but an item
 * added later with its own "&" is not checked against it.
 */
#include "gui/shell/MenuItems.h"

#include "gui/shell/AboutWindow.h"
#include "gui/shell/GuideWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QWhatsThis>

namespace {

// The letter after the caption's single "&", lower case; null if none.
QChar accessKey(const QString &caption)
{
    // Stopping one short of the end means a final "&" marks nothing and caption[n + 1] stays in
    // range. "A && &B" gives "b": the pair is skipped, then the single "&" is found.
    for (qsizetype n = 0; n + 1 < caption.size(); ++n) {
        if (caption[n] != QLatin1Char('&'))
            continue;
        if (caption[n + 1] != QLatin1Char('&'))
            return caption[n + 1].toLower();
        ++n; // "&&" is a plain "&"
    }
    return {};
}

QString withAccessKey(const QMenu *menu, const QString &caption)
{
    if (!accessKey(caption).isNull())
        return caption;
    QSet<QChar> taken;
    for (const QAction *action : menu->actions())
        taken.insert(accessKey(action->text()));
    const auto free = [&](qsizetype n) { return caption[n].isLetter() && !taken.contains(caption[n].toLower()); };
    for (qsizetype n = 0; n < caption.size(); ++n) {
        if ((n == 0 || caption[n - 1] == QLatin1Char(' ')) && free(n))
            return QString(caption).insert(n, QLatin1Char('&'));
    }
    // Reached when the first letter of each word is taken or is no letter. With "g" taken, "Grande
    // grille" fails twice above and becomes "G&rande grille" here. If this fails too, the caption
    // stays without a key.
    for (qsizetype n = 0; n < caption.size(); ++n) {
        if (free(n))
            return QString(caption).insert(n, QLatin1Char('&'));
    }
    return caption;
}

// Shift+F1: the focused control's own explanation where it has one, else
// the pointer asks which control to explain.
void explainFocusedControl()
{
    QWidget *focused = QApplication::focusWidget();
    // Climbs from the focused control through its parents, so a part of a larger control can use
    // the explanation set on the whole. The window's own text is not considered, and with no focus
    // the loop is skipped.
    for (QWidget *widget = focused; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (!widget->whatsThis().isEmpty()) {
            QWhatsThis::showText(widget->mapToGlobal(widget->rect().center()), widget->whatsThis(), widget);
            return;
        }
    }
    QWhatsThis::enterWhatsThisMode();
}

} // namespace

QAction *addMenuItem(QMenu *menu, const QString &caption, const QString &name)
{
    return insertMenuItem(menu, nullptr, caption, name);
}

QAction *insertMenuItem(QMenu *menu, QAction *before, const QString &caption, const QString &name)
{
    auto *action = new QAction(withAccessKey(menu, caption), menu);
    action->setObjectName(name);
    // A null before appends the action, which is how addMenuItem uses this. The menu is the
    // action's parent and deletes it.
    menu->insertAction(before, action);
    return action;
}

QMenu *addHelpMenu(QMainWindow *window, const QString &menuName, std::function<QString()> guidePage)
{
    QMenu *help = window->menuBar()->addMenu(QStringLiteral("&Aide"));
    help->setObjectName(menuName);
    QAction *guide = addMenuItem(help, QStringLiteral("&Guide de l'enseignant"), QStringLiteral("mnuGuide"));
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    // Also while a grid or a text box has the keys.
    guide->setShortcutContext(Qt::WindowShortcut);
    QAction *whatsThis = addMenuItem(help, QStringLiteral("&Qu'est-ce que c'est ?"), QStringLiteral("mnuQuoi"));
    whatsThis->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    help->addSeparator();
    QAction *about = addMenuItem(help, QStringLiteral("&A propos de..."), QStringLiteral("about"));
    // The page is asked for at each trigger, not now, so it can follow the window's state. The
    // function must not be empty, since calling an empty one throws. With the window as context,
    // the connection ends when the window is destroyed.
    QObject::connect(guide, &QAction::triggered, window,
                     [window, guidePage = std::move(guidePage)] { showGuide(window, guidePage()); });
    QObject::connect(whatsThis, &QAction::triggered, window, explainFocusedControl);
    QObject::connect(about, &QAction::triggered, window, [window] { showAboutWindow(window); });
    return help;
}
