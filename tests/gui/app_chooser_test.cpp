/*
 * Drives the chooser window the way a user does, through its menu, pictures and labels, and
 * follows what it opens: the multiple choice editor and the About window. A new chooser is shown
 * before each test, and the cleanup removes all top-level windows and the scripted dialog answers,
 * so no test depends on another. Windows are found by object name, which must therefore stay as
 * they are here. The tests of closing and quitting run a real event loop and post their clicks
 * into it, because the end of the program can only be seen there.
 */
#include "gui/app/ChooserWindow.h"
#include "gui/exercises/multiple_choice/MultipleChoiceEditor.h"
#include "gui/platform/SystemInfo.h"
#include "gui/shell/AboutWindow.h"
#include "gui/shell/Picture.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAccessible>
#include <QDir>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

using namespace Qt::StringLiterals;

using namespace harness;

namespace {

// Null when there is no such window, when there are several, or when it is of another type. A
// non-null result therefore also proves that there is just one.
template <typename T = QWidget>
T *onlyWindow(const char *name)
{
    const QList<QWidget *> found = windowsNamed(QString::fromLatin1(name));
    return found.size() == 1 ? qobject_cast<T *>(found.first()) : nullptr;
}

// Replaces the lookup of system information with one whose answer is empty.
QString nothingFound()
{
    return {};
}

} // namespace

class AppChooserTest : public QObject
{
    Q_OBJECT

    ScriptedDialogs dialogs;
    // Turns null if the window is deleted, so a test can tell a chooser that was kept from one
    // that was destroyed.
    QPointer<ChooserWindow> chooser;

    // The program's own event loop, which ends with the program; a test
    // that goes wrong gets -1 instead of hanging.
    static int runProgram()
    {
        // Lives only as long as the call, so a timeout can't end the event loop of a later test.
        QTimer guard;
        guard.setSingleShot(true);
        // A normal end returns 0, so comparing the result with 0 also catches the timeout.
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        guard.start(10000);
        return QApplication::exec();
    }

    // Goes through the chooser's menu, so the chooser is hidden afterwards. Gives null unless
    // exactly one editor is open.
    MultipleChoiceEditor *openMultipleChoice()
    {
        action(chooser, "choixmultiple")->trigger();
        return onlyWindow<MultipleChoiceEditor>("frmchoixmultiple");
    }

private slots:
    // Must run before the picture tests, whose rows are read from the resources. Resources in a
    // static library are not registered unless asked for.
    void initTestCase() { Q_INIT_RESOURCE(pictures); }
    void init()
    {
        // Has no parent to delete it; cleanup() deletes it with the other top-level windows.
        chooser = new ChooserWindow;
        chooser->show();
    }
    void cleanup()
    {
        QVERIFY(pointerIsNormal());
        dialogs.clear();
        // Takes back the lookup that a test may have set, or it would stay for the tests that
        // follow.
        setSystemInfoLookup(nullptr);
        deleteTopLevelWindows();
    }

    // From the SVG, or where Qt has no Svg from the PNG rendered from it for
    // that screen scale.
    void everyPictureDrawsOnScreensOfEveryScale_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("scale");
        // The rows come from the resources themselves, so a picture added there is tested without
        // a change here.
        const QStringList pictures = QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.svg")});
        // An empty or unregistered directory would otherwise leave no rows, and so nothing tested.
        QVERIFY(pictures.size() >= 8);
        for (const QString &name : pictures)
            for (const int scale : {1, 2})
                QTest::addRow("%s at %dx", qPrintable(name), scale) << QStringLiteral(":/pictures/") + name << scale;
    }
    void everyPictureDrawsOnScreensOfEveryScale()
    {
        QFETCH(QString, picture);
        QFETCH(int, scale);
        // At scale 2 the image has 80 by 80 pixels, but with its device pixel ratio set it is
        // still painted in 40 by 40 units.
        QImage image(QSize(40, 40) * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintPicture(painter, picture, QRectF(0, 0, 40, 40));
        painter.end();
        int painted = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                painted += qAlpha(image.pixel(x, y)) != 0;
        // More than a twentieth of the pixels must be touched: over 80 of 1600 at scale 1, and
        // over 320 of 6400 at scale 2. This catches a blank picture without fixing its look.
        QVERIFY2(painted > image.width() * image.height() / 20, qPrintable(QString::number(painted)));
        QVERIFY(!pictureIcon(picture).pixmap(32).isNull());
    }

    void theHandIsOverEveryRow()
    {
        for (const char *name : {"Image1", "Image2", "Image3", "Image4", "Label3", "Label4", "Label5", "Label6"}) {
            const QCursor cursor = child<QWidget>(chooser, name)->cursor();
            // Checked first, because only a bitmap cursor has a pixmap to look into.
            QCOMPARE(cursor.shape(), Qt::BitmapCursor);
            const QImage hand = cursor.pixmap().toImage();
            // Three pixels below the hot spot must be drawn, which shows that the hot spot sits on
            // the hand and not on the transparent part around it.
            QVERIFY2(hand.pixelColor(cursor.hotSpot() + QPoint(0, 3)).alpha() > 0, name); // inside the finger
        }
    }

    void picturesAreNamedForScreenReaders()
    {
        for (const auto &[name, spoken] :
             {std::pair{"Image1", u"Mercavia, le marché des mots"_qs}, std::pair{"Image2", u"Choix multiple"_qs},
              std::pair{"Image3", u"Mots sur sentier"_qs}, std::pair{"Image4", u"Le Puzzle"_qs}})
            QCOMPARE(QAccessible::queryAccessibleInterface(child<QWidget>(chooser, name))->text(QAccessible::Name),
                     spoken);
    }

    void opensTheMultipleChoiceEditor_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("menu item") << QStringLiteral("choixmultiple");
        QTest::newRow("picture") << QStringLiteral("Image2");
        QTest::newRow("label") << QStringLiteral("Label4");
    }
    void opensTheMultipleChoiceEditor()
    {
        QFETCH(QString, how);
        // The name is looked for among the actions first; the picture and the label are no actions
        // and are clicked as widgets.
        if (auto *item = chooser->findChild<QAction *>(how))
            item->trigger();
        else
            QTest::mouseClick(chooser->findChild<QWidget *>(how), Qt::LeftButton);
        auto *editor = onlyWindow("frmchoixmultiple");
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        QVERIFY(chooser->isHidden());
    }

    void closingTheEditorComesBackWithAnEmptyExercise_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Fermer") << true;
        QTest::newRow("title bar") << false;
    }
    void closingTheEditorComesBackWithAnEmptyExercise()
    {
        QFETCH(bool, byMenu);
        // The editor may be deleted when it closes, and a QPointer does not dangle then.
        QPointer<MultipleChoiceEditor> editor = openMultipleChoice();
        QVERIFY(editor);
        MultipleChoiceExercise typed;
        typed.questions[2] = {QStringLiteral("Capitale ?"),
                              QStringLiteral("Paris"),
                              {QStringLiteral("Lyon"), QStringLiteral("Paris"), QStringLiteral("Nice")}};
        // Set by code rather than typed, so closing raises no question, as the check on the
        // dialogs below confirms.
        editor->setExercise(typed);

        if (byMenu)
            action(editor, "fermer")->trigger();
        else
            editor->close();
        QVERIFY(chooser->isVisible());
        QVERIFY(windowsNamed(QStringLiteral("frmchoixmultiple")).isEmpty());
        QVERIFY(dialogs.shown().isEmpty());

        MultipleChoiceEditor *again = openMultipleChoice();
        QVERIFY(again);
        // What the first editor held must not come back when it is opened again.
        QCOMPARE(again->exercise(), MultipleChoiceExercise());
    }

    void oneAboutWindowFromEveryWindow()
    {
        action(chooser, "about")->trigger();
        QPointer<QWidget> about = onlyWindow("frmAbout");
        QVERIFY(about);
        QVERIFY(about->isVisible());
        // Without a parent window it does not go away when the chooser is hidden or closed.
        QVERIFY(!about->parentWidget());
        QCOMPARE(about->windowTitle(), QStringLiteral("Tavrona Lexima - A propos de "));

        action(chooser, "about")->trigger();
        // The same window is used again; a second one would make onlyWindow() give null and fail
        // here.
        QCOMPARE(onlyWindow("frmAbout"), about.data());

        MultipleChoiceEditor *editor = openMultipleChoice();
        action(editor, "about")->trigger();
        QCOMPARE(onlyWindow("frmAbout"), about.data());
        QVERIFY(editor->isVisible()); // not blocked behind the About window
    }

    void enterAndEscCloseAbout_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void enterAndEscCloseAbout()
    {
        QFETCH(int, key);
        showAboutWindow(chooser);
        QWidget *about = onlyWindow("frmAbout");
        QVERIFY(about);
        QTest::keyClick(about, Qt::Key(key));
        QVERIFY(windowsNamed(QStringLiteral("frmAbout")).isEmpty());
        QVERIFY(chooser->isVisible());
    }

    void sysInfoWithNothingFoundSaysSo()
    {
        setSystemInfoLookup(nothingFound);
        showAboutWindow(chooser);
        // The lookup has to be replaced before this click, as the message is what the test expects
        // from an empty answer.
        click(onlyWindow("frmAbout"), "cmdSysInfo");
        QCOMPARE(dialogs.messages(),
                 QStringList{QStringLiteral("Les informations système ne sont pas disponibles actuellement")});
    }

    void closingTheChooserLeavesAboutOpenUntilItCloses()
    {
        showAboutWindow(chooser);
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        bool aboutKeptTheProgram = false;
        // A zero timer fires once the event loop runs, so the windows close inside runProgram().
        // The result is kept in a variable because a failed check inside the lambda would only
        // leave the lambda.
        QTimer::singleShot(0, chooser, [&] {
            chooser->close();
            // Read between the two closings: the chooser is gone, About is still visible, and the
            // signal of the last window has not been sent yet.
            aboutKeptTheProgram = lastClosed.isEmpty() && onlyWindow("frmAbout")->isVisible();
            onlyWindow("frmAbout")->close();
        });
        QCOMPARE(runProgram(), 0);
        QVERIFY(aboutKeptTheProgram);
        // Sent once, when About closed, and that is what ended the program with 0.
        QCOMPARE(lastClosed.count(), 1);
    }

    // Work not saved is asked about first; "Annuler" keeps the program.
    void quitAsksAboutWorkNotSaved()
    {
        MultipleChoiceEditor *editor = openMultipleChoice();
        QVERIFY(editor);
        child<QTableWidget>(editor, "grille01")->setFocus();
        // Real typing is needed here, as work set by code would not count as modified.
        QTest::keyClick(child<QTableWidget>(editor, "grille01"), 'q');
        click(editor, "Command3");
        QVERIFY(editor->isWindowModified());
        // Answers are used in the order given: Cancel for the first attempt to quit, No for the
        // second.
        dialogs.answer(Dialogs::Answer::Cancel);
        dialogs.answer(Dialogs::Answer::No);
        QTimer::singleShot(0, chooser, [this] {
            action(chooser, "Quitter")->trigger();
            // Still running: asked again, the work let go this time.
            QTimer::singleShot(0, chooser, [this] { action(chooser, "Quitter")->trigger(); });
        });
        QCOMPARE(runProgram(), 0);
        // The same question twice proves that the first "Quitter" was really called off, and that
        // cancelling did not mark the work as saved.
        QCOMPARE(dialogs.questions(), QStringList(2, u"Enregistrer les modifications de « Sans titre » ?"_s));
        // Letting the work go ends the program without closing its window.
        QVERIFY(editor->isVisible());
    }

    void quitEndsAtOnceWithoutClosingAnyWindow()
    {
        showAboutWindow(chooser);
        QTimer::singleShot(0, chooser, [this] { action(chooser, "Quitter")->trigger(); });
        QCOMPARE(runProgram(), 0);
        // The pointer check comes first: quitting must neither delete nor hide the chooser.
        QVERIFY(chooser && chooser->isVisible());
        QVERIFY(onlyWindow("frmAbout")->isVisible());
        QVERIFY(dialogs.shown().isEmpty());
    }
};

// These tests need a full QApplication, since they show widgets and send them mouse and key
// events.
QTEST_MAIN(AppChooserTest)
#include "app_chooser_test.moc"
