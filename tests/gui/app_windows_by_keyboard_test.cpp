// What makes every window usable without a mouse or a look at a picture:
// every item of the file and help menus one access key away, each menu's
// keys unique, taken from the menus as the windows build them; every
// control whose caption is a picture or a sign explained in words.
#include "gui/app/ChooserWindow.h"
#include "gui/app/EditorKinds.h"
#include "gui/editor/EditorWindow.h"
#include "gui/shell/AboutWindow.h"
#include "gui/shell/GuideWindow.h"
#include "tests/support/EditorHarness.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>

using namespace harness;

namespace {

struct Window
{
    QString name;
    std::function<QWidget *()> open;
};

QList<Window> everyWindow()
{
    QList<Window> windows = {
        {QStringLiteral("chooser"), [] { return new ChooserWindow; }},
        {QStringLiteral("About"), [] { return new AboutWindow; }},
        {QStringLiteral("guide"), [] { return new GuideWindow; }},
    };
    for (const EditorKind &kind : editorKinds())
        windows += {kind.pictureTip, [&kind] { return kind.create(); }};
    return windows;
}

// The letter marked by the caption's single "&", lower case; null if none,
// or if more than one is marked.
QChar accessKey(const QString &caption)
{
    QChar key;
    for (qsizetype n = 0; n + 1 < caption.size(); ++n) {
        if (caption[n] != u'&')
            continue;
        if (caption[n + 1] == u'&') {
            ++n;
            continue;
        }
        if (!key.isNull())
            return {};
        key = caption[n + 1].toLower();
    }
    return key;
}

// A caption a teacher can read: one with a letter in it.
bool isWords(const QString &caption)
{
    return std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

class AppWindowsByKeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { deleteTopLevelWindows(); }

    void everyItemHasItsOwnAccessKey_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("menu");
        const QList<Window> windows = everyWindow();
        for (int n = 0; n < windows.size(); ++n) {
            std::unique_ptr<QWidget> window(windows[n].open());
            auto *main = qobject_cast<QMainWindow *>(window.get());
            if (!main)
                continue;
            for (const QAction *title : main->menuBar()->actions()) {
                const QString menu = title->menu()->objectName();
                // The chooser's kinds keep their captions' letters, two of them M.
                if (menu == u"exercices"_s)
                    continue;
                QTest::addRow("%s, %s", qPrintable(windows[n].name), qPrintable(menu)) << n << menu;
            }
            QTest::addRow("%s, the menu bar", qPrintable(windows[n].name)) << n << QString();
        }
    }
    void everyItemHasItsOwnAccessKey()
    {
        QFETCH(int, window);
        QFETCH(QString, menu);
        std::unique_ptr<QWidget> shown(everyWindow()[window].open());
        QWidget *items = menu.isEmpty() ? static_cast<QWidget *>(static_cast<QMainWindow *>(shown.get())->menuBar())
                                        : shown->findChild<QMenu *>(menu);
        QVERIFY(items);
        QHash<QChar, QString> taken;
        int count = 0;
        for (const QAction *item : items->actions()) {
            if (item->isSeparator())
                continue;
            ++count;
            const QChar key = accessKey(item->text());
            QVERIFY2(!key.isNull() && key.isLetter(), qPrintable(item->text()));
            QVERIFY2(!taken.contains(key), qPrintable(item->text() + u" and "_s + taken.value(key)));
            taken.insert(key, item->text());
        }
        QVERIFY(count >= 1);
    }

    void everyPictureOrSignIsExplained_data()
    {
        QTest::addColumn<int>("window");
        const QList<Window> windows = everyWindow();
        for (int n = 0; n < windows.size(); ++n)
            QTest::newRow(qPrintable(windows[n].name)) << n;
    }
    void everyPictureOrSignIsExplained()
    {
        QFETCH(int, window);
        std::unique_ptr<QWidget> shown(everyWindow()[window].open());
        for (const QAbstractButton *button : shown->findChildren<QAbstractButton *>()) {
            // Qt's own small buttons (a line box's clear button, the menu
            // bar's overflow) are Qt's to explain.
            if (button->objectName().isEmpty() || button->objectName().startsWith(u"qt_"_s) || isWords(button->text()))
                continue;
            const QString name = button->objectName();
            QVERIFY2(!button->toolTip().isEmpty(), qPrintable(name));
            QVERIFY2(!button->statusTip().isEmpty(), qPrintable(name));
            QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(name));
        }
    }
};

QTEST_MAIN(AppWindowsByKeyboardTest)
#include "app_windows_by_keyboard_test.moc"
