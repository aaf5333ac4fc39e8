// "Séance en classe..." in every editor, offscreen, on 127.0.0.1: the
// window shows where to go, its table follows what the students send, the
// export is the table, and ending it asks about results not exported.
#include "classroom/HomeworkCode.h"
#include "classroom/ResultsTable.h"
#include "classroom/SessionExercises.h"
#include "gui/classroom/SessionWindow.h"
#include "gui/platform/Settings.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/HttpClient.h"
#include "tests/support/PdfReader.h"
#include "tests/support/TestFiles.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>

using namespace harness;
using http_client::Client;

// Drives the session window as a teacher would, through menu actions, buttons and scripted dialog
// answers, while HTTP clients in the same process play the students. Most tests open an editor on
// a copy of a fixture, trigger mnuSeance, find the SessionWindow among the editor's children and
// take the port and path from its address. What the students post is then looked for in the
// window's table, its print and its export. Dialog answers have to be set before the action that
// asks for them, and startDialogs() and the checks in cleanup() surround each test.
class EditorClassSessionTest : public DialogsTest
{
    Q_OBJECT

    QTemporaryDir folder_;

    static quint16 portOf(const QString &address) { return quint16(QUrl(address).port()); }
    static QByteArray pathOf(const QString &address) { return QUrl(address).path().toLatin1(); }

    // Signs a student in and returns the token that later results must carry. It is empty when the
    // answer holds none, because absent JSON values turn into an empty string.
    static QByteArray join(Client &client, const QByteArray &root, const QString &pseudonym)
    {
        const auto answer =
            client.post(root + "/eleves", QJsonDocument(QJsonObject{{u"pseudonym"_s, pseudonym}}).toJson());
        return QJsonDocument::fromJson(answer.body).object().value(u"token"_s).toString().toLatin1();
    }

    // Sends shares, a JSON object from item number to share, for exercise 1 with 3 items, and
    // returns the HTTP status. The score of 0 and the false "complete" are the same in each call,
    // so a score seen in the table cannot come from them.
    static int post(Client &client, const QByteArray &root, const QByteArray &token, const QByteArray &shares)
    {
        return client
            .post(root + "/resultats", R"({"token":")" + token
                                           + R"(","exercise":1,"run":"r1","score":0,"complete":false,)"
                                             R"("items":{"count":3,"shares":)"
                                           + shares + "}}")
            .status;
    }

    // Reads the row as displayed, so the result depends on the current sort. Each cell must hold
    // an item: item() gives null for one that was not set.
    static QStringList rowOf(QTableWidget *table, int row)
    {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells += table->item(row, column)->text();
        return cells;
    }

private slots:
    void initTestCase()
    {
        // Sends QStandardPaths to its test locations, away from the folders of the user who runs
        // the tests.
        QStandardPaths::setTestModeEnabled(true);
        // Applies to the windows that the editors open. Port 0 has the system pick a free one, so
        // tests must read the port from the address shown.
        SessionWindow::setListenAddresses({QHostAddress::LocalHost}, 0);
    }
    void init() { startDialogs(); }
    void cleanup()
    {
        // A failed check returns from its test at once, so windows are removed here and not at the
        // end of each test, where they could be left for the next one.
        deleteTopLevelWindows();
        checkDialogs();
    }

    void everyEditorServesItsExercise_data() { addFixtureOfEachKind(); }
    void everyEditorServesItsExercise()
    {
        QFETCH(QString, fixtureName);
        const std::unique_ptr<EditorWindow> editor = editorOnCopyOf(fixtureName, folder_.path());
        QVERIFY(editor);
        action(editor.get(), "mnuSeance")->trigger();
        // The window is found as a child of the editor, which ties its life to it: destroying the
        // editor destroys the session window too.
        auto *session = editor->findChild<SessionWindow *>();
        QVERIFY(session);
        QVERIFY(session->isVisible());
        QVERIFY(!child<QLabel>(session, "qrcode")->pixmap().isNull());
        const QString address = child<QLabel>(session, "adresse")->text();
        QVERIFY2(address.startsWith(u"http://127.0.0.1:"_s), qPrintable(address));
        QCOMPARE(child<QLabel>(session, "connectes")->text(), u"Élèves connectés : 0"_s);
        Client client(portOf(address));
        // Exercises are numbered from 1 under the session's path, and an editor's session has its
        // own exercise as number 1.
        const auto page = client.get(pathOf(address) + "/1");
        QCOMPARE(page.status, 200);
        QVERIFY(page.body.contains("leximascore"));
        // The menu item again brings the same window forward.
        action(editor.get(), "mnuSeance")->trigger();
        QCOMPARE(editor->findChildren<SessionWindow *>().size(), 1);
        // Nothing to lose: it ends without a question.
        QVERIFY(session->close());
    }

    void theTableFollowsTheStudentsAndIsExported()
    {
        const std::unique_ptr<EditorWindow> editor = editorOnCopyOf(u"word_market/espanol.TLA"_s, folder_.path());
        QVERIFY(editor);
        action(editor.get(), "mnuSeance")->trigger();
        // A QPointer turns null when the window is deleted, which is how the test tells a refused
        // close from a real end.
        QPointer<SessionWindow> session = editor->findChild<SessionWindow *>();
        QVERIFY(session);
        const QString address = session->address();
        const QByteArray root = pathOf(address);
        Client client(portOf(address));
        const QByteArray zoe = join(client, root, u"Zoé"_s);
        // The leading equals sign is there for the export, where a spreadsheet could take the name
        // for a formula.
        const QByteArray adam = join(client, root, u"=Adam"_s);
        // Item 3 is left out, so its cell stays empty. The score still divides by all three items:
        // (1 + 0.5) / 3 gives 50, while the next student's (0 + 1 + 1) / 3 gives 67.
        QCOMPARE(post(client, root, zoe, R"({"1":1,"2":0.5})"), 204);
        QCOMPARE(post(client, root, adam, R"({"1":0,"2":1,"3":1})"), 204);

        auto *table = child<QTableWidget>(session, "resultats");
        // The table catches up with the posts some time after they are answered, so the test runs
        // the event loop until it does. Six columns are the name, three items, the score and the
        // time.
        QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(table->columnCount(), 6, 10000);
        QCOMPARE(child<QLabel>(session, "connectes")->text(), u"Élèves connectés : 2"_s);
        QStringList headers;
        for (int column = 0; column < table->columnCount(); ++column)
            headers += table->horizontalHeaderItem(column)->text();
        QCOMPARE(headers,
                 QStringList({u"Élève"_s, u"Élément 1"_s, u"Élément 2"_s, u"Élément 3"_s, u"Note"_s, u"Temps"_s}));
        // Sorted by score, then by name, as the teacher clicks the headers.
        table->sortByColumn(4, Qt::DescendingOrder);
        // The time is cut off by mid(0, 5) because it depends on how fast the test ran. Zoé's half
        // share for item 2 reads as "faux" in the row below: a cell shows no partial credit, only
        // the score does.
        QCOMPARE(rowOf(table, 0).mid(0, 5), QStringList({u"=Adam"_s, u"faux"_s, u"juste"_s, u"juste"_s, u"67"_s}));
        QCOMPARE(rowOf(table, 1).mid(0, 5), QStringList({u"Zoé"_s, u"juste"_s, u"faux"_s, QString(), u"50"_s}));
        // Zoé was second by score, so finding this name first proves that the rows were sorted
        // again.
        table->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(table->item(0, 0)->text(), u"Zoé"_s);

        // Printed as shown, markup and all as text.
        const QString pdf = folder_.filePath(u"résultats.pdf"_s);
        // Set before the click, since the click opens the print dialog and returns only once it
        // has been answered.
        dialogs->answerPrint(pdf);
        QTest::mouseClick(child<QPushButton>(session, "imprimer"), Qt::LeftButton);
        QCOMPARE(dialogs->shown().last().kind, ScriptedDialogs::Kind::Print);
#ifdef Q_OS_WIN // poppler's tools, which read it back, are Linux programs
        QVERIFY(test_files::fileBytes(pdf).startsWith("%PDF-"));
#else
        const QString printed = pdf_reader::text(pdf);
        QVERIFY2(printed.contains(u"Zoé"_s) && printed.contains(u"=Adam"_s), qPrintable(printed));
#endif

        // Not exported: ending is asked, and refused the session goes on.
        dialogs->answerNo();
        QVERIFY(!session->close());
        QVERIFY(session);
        // A new client makes its own connection, which shows that the server still accepts
        // students after the refused close.
        QCOMPARE(Client(portOf(address)).get(root).status, 200);

        const QString csv = folder_.filePath(u"résultats.csv"_s);
        dialogs->answerFileName(csv);
        QTest::mouseClick(child<QPushButton>(session, "exporter"), Qt::LeftButton);
        const QByteArray bytes = fileBytes(csv);
        // The file must be the session's own table in its own order, although the view was last
        // sorted by name.
        QCOMPARE(bytes, classroom::toCsv(session->session().table()));
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF\xC3\x89l\xC3\xA8ve;\xC3\x89l\xC3\xA9ment 1;"));
        // The export puts an apostrophe before the equals sign so that a spreadsheet reads the
        // name as text; the table and the print show it bare.
        QVERIFY(bytes.contains("\r\n'=Adam;faux;juste;juste;67;"));

        // Exported: it ends at once, and serves no more.
        QTest::mouseClick(child<QPushButton>(session, "terminer"), Qt::LeftButton);
        // The window is deleted after the click has returned, hence the wait for the pointer to
        // turn null.
        QTRY_VERIFY_WITH_TIMEOUT(!session, 10000);
        // 0 is no HTTP status: nothing answers at the old address any more.
        QCOMPARE(Client(portOf(address)).get(root).status, 0);
    }

    void homeworkCodesArePastedIntoTheTable()
    {
        const std::unique_ptr<EditorWindow> editor = editorOnCopyOf(u"puzzle/corbeau.TLD"_s, folder_.path());
        QVERIFY(editor);
        action(editor.get(), "mnuSeance")->trigger();
        QPointer<SessionWindow> session = editor->findChild<SessionWindow *>();
        QVERIFY(session);
        const auto page = Client(portOf(session->address())).get(pathOf(session->address()) + "/1");
        // A code is accepted only if it names the page of an exercise in the session, so the
        // identity is taken from the page as served.
        const QString identity = classroom::pageIdentity(page.body);
        QVERIFY(!identity.isEmpty());
        auto *codes = child<QPlainTextEdit>(session, "codes");
        QVERIFY(!codes->isVisible());
        QTest::mouseClick(child<QPushButton>(session, "ajoutercodes"), Qt::LeftButton);
        QVERIFY(codes->isVisible());
        // One good code and one that is cut short: the first must be added even though the second
        // is refused.
        codes->setPlainText(classroom::homeworkCode({u"Noé"_s, identity, 70, {}}) + u"\nNoé-abc"_s);
        QTest::mouseClick(child<QPushButton>(session, "ajouter"), Qt::LeftButton);
        // A single message reports both outcomes, naming the refused code by its line in the
        // pasted text.
        QCOMPARE(dialogs->messages(),
                 QStringList({u"Codes ajoutés au tableau : 1.\r\nLigne 2 : ce code est mal recopié (une lettre "
                              u"changée, oubliée ou en trop) : demandez-le à nouveau à l'élève."_s}));
        auto *table = child<QTableWidget>(session, "resultats");
        QCOMPARE(table->rowCount(), 1);
        // The code lists no items, so no item column appears and the score of 70 follows the name
        // directly.
        QCOMPARE(rowOf(table, 0).mid(0, 2), QStringList({u"Noé"_s, u"70"_s}));
        // Scores that came from codes count as results not exported, so closing asks and needs
        // this answer.
        dialogs->answerYes();
        QVERIFY(session->close());
    }

    // Homework handed out as a page for every screen with what the teacher
    // accepts: the session started afterwards serves that page, so its
    // codes name the session's exercise.
    void theSessionServesThePageTheTeacherLastWrote()
    {
        const std::unique_ptr<EditorWindow> editor = editorOnCopyOf(u"word_market/espanol.TLA"_s, folder_.path());
        QVERIFY(editor);
        const QString homework = QDir(folder_.path()).filePath(u"devoir.HTML"_s);
        // Both the file name and the settings are answered in advance, because the export asks for
        // them while trigger() is still running.
        dialogs->answerFileName(homework);
        dialogs->answerAdaptiveSettings({.acceptAccents = true, .acceptCase = true, .lang = u"es"_s});
        action(editor.get(), "mnuConversionAdaptee")->trigger();
        const QString written = classroom::pageIdentity(test_files::fileBytes(homework));
        QVERIFY(!written.isEmpty());
        action(editor.get(), "mnuSeance")->trigger();
        QPointer<SessionWindow> session = editor->findChild<SessionWindow *>();
        QVERIFY(session);
        const auto page = Client(portOf(session->address())).get(pathOf(session->address()) + "/1");
        // Equal identities mean that a code earned on the homework page is taken by this session
        // as its own exercise's.
        QCOMPARE(classroom::pageIdentity(page.body), written);
        // The language chosen for the homework reaches the served page, so the settings were
        // carried over and not just the exercise.
        QVERIFY(page.body.contains(" lang=\"es\""));
        QVERIFY(session->close());
    }

    void closingTheEditorEndsItsSessionAfterAsking()
    {
        std::unique_ptr<EditorWindow> editor = editorOnCopyOf(u"multiple_choice/capitales.TLB"_s, folder_.path());
        QVERIFY(editor);
        action(editor.get(), "mnuSeance")->trigger();
        QPointer<SessionWindow> session = editor->findChild<SessionWindow *>();
        Client client(portOf(session->address()));
        // Joining is enough to make the session worth a question; no result is posted here.
        QVERIFY(!join(client, pathOf(session->address()), u"Léa"_s).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(session, "connectes")->text(), u"Élèves connectés : 1"_s, 10000);
        dialogs->answerNo();
        // The refusal given to the session's question has to stop the editor as well, or its child
        // window would go with it.
        QVERIFY(!editor->close());
        QVERIFY(session);
        dialogs->answerYes();
        QVERIFY(editor->close());
    }

    // Listening on two networks (here the two loopback addresses), the
    // window shows the one the teacher chooses, and chooses it again at the
    // next session where it exists.
    void theTeacherChoosesTheNetworkShown()
    {
        // The settings key that remembers the chosen network. It is removed at both ends of the
        // test so that the first window starts without a choice and none is left behind.
        const QString kept = u"frmseance/reseau"_s;
        appSettings()->remove(kept);
        const auto exercise = classroom::sessionExerciseFromFile(QStringLiteral(LEXIMA_FIXTURES "/puzzle/corbeau.TLD"));
        QVERIFY(exercise.ok());
        const QList<QHostAddress> both{QHostAddress(QHostAddress::LocalHost),
                                       QHostAddress(QHostAddress::LocalHostIPv6)};
        // Builds the window without an editor, on the addresses given here instead of those set in
        // initTestCase(). Without a parent to find it through, the QPointer is the test's only
        // hold on it.
        const auto open = [&](const QList<QHostAddress> &addresses) {
            QPointer<SessionWindow> window = new SessionWindow({exercise.value()}, nullptr, addresses, 0);
            window->show();
            return window;
        };
        // Returns the address on the label only if it agrees with address(). Otherwise it returns
        // a sentence that matches no expected address, so the failing comparison prints the
        // reason.
        const auto shown = [](SessionWindow *window) {
            const QString address = child<QLabel>(window, "adresse")->text();
            return address == window->address() ? address : u"the address shown is not the QR code's"_s;
        };

        QPointer<SessionWindow> session = open(both);
        if (!session->listening())
            QSKIP("no IPv6 loopback address on this machine");
        auto *network = child<QComboBox>(session, "reseau");
        QVERIFY(network->isVisible());
        QCOMPARE(network->count(), 2);
        QVERIFY2(network->itemText(0).startsWith(u"127.0.0.1"_s), qPrintable(network->itemText(0)));
        QVERIFY2(network->itemText(1).startsWith(u"::1"_s), qPrintable(network->itemText(1)));
        const QString v4 = shown(session);
        QVERIFY2(v4.startsWith(u"http://127.0.0.1:"_s), qPrintable(v4));
        // Both networks must lead to one session: after the switch only the host may change, while
        // port and path stay those of the first address.
        const QString port = QString::number(QUrl(v4).port());
        const QImage v4Code = child<QLabel>(session, "qrcode")->pixmap().toImage();
        network->setCurrentIndex(1);
        // An IPv6 address goes in square brackets within a URL, so that its colons are not read as
        // the start of the port.
        QCOMPARE(shown(session), u"http://[::1]:"_s + port + QUrl(v4).path());
        // The QR code is drawn again for the new address; otherwise phones would be sent to the
        // network the teacher has just left.
        QVERIFY(child<QLabel>(session, "qrcode")->pixmap().toImage() != v4Code);
        QVERIFY(session->close());

        session = open(both);
        // A new window reads the remembered choice before anything is clicked.
        QCOMPARE(child<QComboBox>(session, "reseau")->currentIndex(), 1);
        QVERIFY(shown(session).startsWith(u"http://[::1]:"_s));
        QVERIFY(session->close());
        // Where it is not, the first; still chosen for when it is again.
        session = open({QHostAddress(QHostAddress::LocalHost)});
        // With a single address there is nothing to choose, so the list stays hidden.
        QVERIFY(!child<QComboBox>(session, "reseau")->isVisible());
        QVERIFY(shown(session).startsWith(u"http://127.0.0.1:"_s));
        QVERIFY(session->close());
        // Falling back to the only address must not have overwritten the remembered choice: with
        // both back, the second is selected again.
        session = open(both);
        QVERIFY(shown(session).startsWith(u"http://[::1]:"_s));
        QVERIFY(session->close());
        appSettings()->remove(kept);
    }

    void f1OpensTheGuideAtTheSessionsPage()
    {
        std::unique_ptr<EditorWindow> editor = editorOnCopyOf(u"multiple_choice/capitales.TLB"_s, folder_.path());
        QVERIFY(editor);
        action(editor.get(), "mnuSeance")->trigger();
        auto *session = editor->findChild<SessionWindow *>();
        // Keyboard focus is given only to a window that is really on screen, so the key waits for
        // that.
        QVERIFY(QTest::qWaitForWindowExposed(session));
        // The key goes where a user's would, to the widget with focus, or to the window itself if
        // none has it.
        QTest::keyClick(session->focusWidget() ? session->focusWidget() : session, Qt::Key_F1);
        const QList<QWidget *> guides = windowsNamed(u"frmGuide"_s);
        QCOMPARE(guides.size(), 1);
        const auto *browser = guides.first()->findChild<QTextBrowser *>(u"txtGuide"_s);
        QCOMPARE(browser->source().fileName(), u"seance.html"_s);
        // Finding the heading proves that the page was loaded; the source name alone would only
        // show that it was asked for.
        QVERIFY(!browser->document()->find(u"Faire une séance en classe"_s).isNull());
        QVERIFY(session->close());
    }
};

QTEST_MAIN(EditorClassSessionTest)
#include "editor_session_window_test.moc"
