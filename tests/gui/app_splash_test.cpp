/*
 * Checks what makes the splash window give way to the chooser: its timer, a key that stands for a
 * character, or a click on one of several parts. init() puts up a new splash, a test sends it one
 * event, and left() or untouched() then tells which of the two states holds. The tables name
 * events of both sorts, so ignored keys and places are checked as well. leavesOnlyOnce() sends
 * three events in a row instead, and cleanup() removes whichever window remains.
 */
#include "gui/app/SplashWindow.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/ScriptedDialogs.h"

#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

using namespace harness;

class AppSplashTest : public QObject
{
    Q_OBJECT

    ScriptedDialogs dialogs;
    // Turns null by itself when the window is destroyed. left() relies on that, and cleanup() can
    // delete it in either state, since deleting null does nothing.
    QPointer<SplashWindow> splash;

    // Left: the splash is gone and one chooser is shown in its place.
    bool left()
    {
        const QList<QWidget *> choosers = windowsNamed(QStringLiteral("menu01"));
        return !splash && choosers.size() == 1 && choosers.first()->isVisible();
    }
    // An ignored event must leave the countdown running too, hence the timer check. The splash is
    // tested first because the rest dereferences it.
    bool untouched()
    {
        return splash && splash->isVisible() && windowsNamed(QStringLiteral("menu01")).isEmpty()
               && child<QTimer>(splash, "Timer1")->isActive();
    }

private slots:
    void init()
    {
        splash = new SplashWindow;
        splash->show();
    }
    void cleanup()
    {
        QVERIFY(dialogs.shown().isEmpty());
        delete splash;
        // A chooser left behind would be found by the next test, where left() would count two and
        // fail.
        qDeleteAll(windowsNamed(QStringLiteral("menu01")));
    }

    void timerLeavesAfterThreeSeconds()
    {
        auto *timer = child<QTimer>(splash, "Timer1");
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 3000);
        // Emits the signal directly instead of waiting out the three seconds; the interval has
        // just been checked.
        QMetaObject::invokeMethod(timer, "timeout");
        QVERIFY(left());
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("letter") << int(Qt::Key_A) << true;
        QTest::newRow("digit") << int(Qt::Key_5) << true;
        QTest::newRow("punctuation") << int(Qt::Key_Comma) << true;
        QTest::newRow("space") << int(Qt::Key_Space) << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << true;
        // Enter, Esc and Backspace count as character keys above although they print nothing;
        // these three do not.
        QTest::newRow("Shift") << int(Qt::Key_Shift) << false;
        QTest::newRow("arrow") << int(Qt::Key_Left) << false;
        QTest::newRow("function key") << int(Qt::Key_F5) << false;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(bool, leaves);
        QTest::keyClick(splash, Qt::Key(key));
        QVERIFY(leaves ? left() : untouched());
    }

    void clicks_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("leaves");
        for (const char *name : {"Frame1", "Image1", "imgLogo", "lblProductName", "lblExercices", "lblVersion",
                                 "lblPlatform", "lblCredit"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        QTest::newRow("Janvier 2005") << QStringLiteral("lblDate") << false;
        QTest::newRow("band around the date") << QStringLiteral("bandeau") << false;
    }
    void clicks()
    {
        QFETCH(QString, target);
        QFETCH(bool, leaves);
        auto *widget = splash->findChild<QWidget *>(target);
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(leaves ? left() : untouched());
    }

    // Whatever comes next, before the splash is gone, opens no second chooser.
    void leavesOnlyOnce()
    {
        QTimer *timer = child<QTimer>(splash, "Timer1");
        // A key, a click and the timer, back to back. If a later one opened a chooser again,
        // left() would count more than one.
        QTest::keyClick(splash, Qt::Key_A);
        QTest::mouseClick(child<QWidget>(splash, "Frame1"), Qt::LeftButton);
        QMetaObject::invokeMethod(timer, "timeout");
        QVERIFY(left());
    }
};

QTEST_MAIN(AppSplashTest)
#include "app_splash_test.moc"
