// The teacher's guide inside the program: F1 from every window opens it at
// the window's own section, Shift+F1 explains the control under focus, its
// search goes through every page, and none of its pages has a broken link
// or a missing picture.
#include "gui/app/ChooserWindow.h"
#include "gui/app/EditorKinds.h"
#include "gui/editor/EditorWindow.h"
#include "gui/shell/AboutWindow.h"
#include "gui/shell/GuideWindow.h"
#include "tests/support/EditorHarness.h"

#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWhatsThis>

using namespace harness;

namespace {

// A page that does not exist gives the same empty text as an empty one, so callers need only check
// for text.
QString guideText(const QString &page)
{
    QFile file(QStringLiteral(":/guide/") + page);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Null unless exactly one guide window exists and it is visible, so a second guide or a hidden one
// fails the caller's check.
QTextBrowser *shownGuide()
{
    const QList<QWidget *> guides = windowsNamed(QStringLiteral("frmGuide"));
    if (guides.size() != 1 || !guides.first()->isVisible())
        return nullptr;
    return guides.first()->findChild<QTextBrowser *>(QStringLiteral("txtGuide"));
}

// Each window, and the page and the heading of its section.
struct Window
{
    QString name;
    // Builds a new, unshown window at each call. The caller holds a plain pointer, and cleanup()
    // deletes the window even when a check fails halfway.
    std::function<QWidget *()> open;
    QString page;
    QString heading;
};

QList<Window> everyWindow()
{
    QList<Window> windows = {{QStringLiteral("chooser"), [] { return new ChooserWindow; }, QStringLiteral("index.html"),
                              QStringLiteral("La fenêtre de choix")},
                             {QStringLiteral("About"), [] { return new AboutWindow; }, QStringLiteral("index.html"),
                              QStringLiteral("Licence")}};
    // The lambda keeps a reference to the kind, not a copy, so the list editorKinds() gives must
    // outlive the windows returned here.
    for (const EditorKind &kind : editorKinds())
        windows += {kind.pictureTip, [&kind] { return kind.create(); }, kind.guidePage, kind.pictureTip};
    return windows;
}

} // namespace

class AppGuideTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { deleteTopLevelWindows(); }

    void f1OpensTheWindowsSection_data()
    {
        QTest::addColumn<int>("window");
        // A row carries only an index. The test builds the list again and relies on getting the
        // same order.
        for (int n = 0; n < everyWindow().size(); ++n)
            QTest::newRow(qPrintable(everyWindow()[n].name)) << n;
    }
    void f1OpensTheWindowsSection()
    {
        QFETCH(int, window);
        const Window expected = everyWindow()[window];
        QWidget *shown = expected.open();
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // From wherever the keys are in the window.
        QWidget *focused = shown->focusWidget() ? shown->focusWidget() : shown;
        QTest::keyClick(focused, Qt::Key_F1);
        QTextBrowser *guide = shownGuide();
        QVERIFY(guide);
        // fileName() leaves out the folder and any "#" part, so the comparison is with the bare
        // page name. The heading is then searched in the page's displayed text.
        QCOMPARE(guide->source().fileName(), expected.page);
        QVERIFY(!guide->document()->find(expected.heading).isNull());
        // The guide is beside the window, which stays usable.
        QVERIFY(shown->isVisible());
        QVERIFY(shown->isEnabled());
        // Where the window has menus, the item is the help menu's first.
        if (auto *item = shown->findChild<QAction *>(QStringLiteral("mnuGuide"))) {
            QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F1));
            // The item must be a child of the menu it stands in, since the menu is found through
            // its parent.
            const auto *menu = qobject_cast<QMenu *>(item->parent());
            QVERIFY(menu);
            QCOMPARE(menu->title(), QStringLiteral("&Aide"));
            QCOMPARE(menu->actions().first(), item);
        } else {
            // Only windows without a menu bar of their own may lack the item; a main window that
            // loses it fails here.
            QVERIFY(!shown->inherits("QMainWindow"));
        }
    }

    void oneGuideWindowAtTheLastAskedPage()
    {
        showGuide(nullptr, QStringLiteral("fiche.html"));
        showGuide(nullptr, QStringLiteral("puzzle.html"));
        // The second call must reuse the window of the first, and shownGuide() would return null
        // if there were two.
        QCOMPARE(windowsNamed(QStringLiteral("frmGuide")).size(), 1);
        QCOMPARE(shownGuide()->source().fileName(), QStringLiteral("puzzle.html"));
    }

    void shiftF1ExplainsTheControlUnderFocus()
    {
        const EditorKind &kind = editorKinds().first();
        QWidget *editor = kind.create();
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QWidget *focused = editor->focusWidget();
        QVERIFY(focused);
        // With no text of its own, the control would have nothing for Shift+F1 to show.
        QVERIFY(!focused->whatsThis().isEmpty());
        QTest::keyClick(focused, Qt::Key_F1, Qt::ShiftModifier);
        bool explained = false;
        // The explanation pops up in a window whose class is private to Qt, so it can be
        // recognised only by its class name. A Qt that renames the class would fail this test.
        for (QWidget *window : QApplication::topLevelWidgets())
            explained |= window->isVisible() && window->inherits("QWhatsThat");
        QVERIFY(explained);
        QWhatsThis::hideText();
    }

    // Across the pages: from the contents, a word that only one other page has.
    void searchGoesThroughEveryPage()
    {
        GuideWindow guide;
        guide.showPage(QStringLiteral("index.html"));
        // The search starts on the contents page and has to change page by itself; the selection
        // then shows that the browser stands on the words found.
        QVERIFY(guide.find(QStringLiteral("Paquetage SCORM")));
        const auto *browser = guide.findChild<QTextBrowser *>(QStringLiteral("txtGuide"));
        QCOMPARE(browser->source().fileName(), QStringLiteral("plate-forme.html"));
        QCOMPARE(browser->textCursor().selectedText(), QStringLiteral("Paquetage SCORM"));
        QVERIFY(!guide.find(QStringLiteral("xyzzy introuvable")));
        // A search without result must leave the reader on the page where it began.
        QCOMPARE(browser->source().fileName(), QStringLiteral("plate-forme.html"));
    }

    void everyLinkAndPictureIsThere_data()
    {
        QTest::addColumn<QString>("page");
        const QStringList pages = GuideWindow::pages();
        // Guards against an empty or shortened list, which would leave pages unchecked without a
        // failure.
        QVERIFY(pages.size() > 5);
        for (const QString &page : pages)
            QTest::newRow(qPrintable(page)) << page;
    }
    void everyLinkAndPictureIsThere()
    {
        QFETCH(QString, page);
        const QString text = guideText(page);
        QVERIFY(!text.isEmpty());
        QVERIFY(text.contains(QStringLiteral("<h1>")));
        // The first group tells a link from a picture, the second is the target between the double
        // quotes. Attributes written with single quotes are not matched.
        static const QRegularExpression reference(QStringLiteral("(href|src)=\"([^\"]*)\""));
        int references = 0;
        for (const QRegularExpressionMatch &match : reference.globalMatch(text)) {
            ++references;
            const QString target = match.captured(2);
            QVERIFY2(!target.isEmpty(), qPrintable(page));
            if (target.startsWith(QStringLiteral("https://")))
                continue;
            // Nothing else leaves the guide: it is read offline.
            QVERIFY2(!target.contains(QLatin1Char(':')), qPrintable(target));
            // For "fiche.html#mots" the file is fiche.html and the fragment mots. For "#mots" the
            // file is empty, and the page itself is meant.
            const QString file = target.section(QLatin1Char('#'), 0, 0);
            const QString fragment = target.section(QLatin1Char('#'), 1);
            const QString path = file.isEmpty() ? page : file;
            QVERIFY2(QFile::exists(QStringLiteral(":/guide/") + path), qPrintable(page + u" -> "_s + target));
            // Existing is not enough for a picture: it is also decoded, and a null image means Qt
            // could not read it.
            if (match.captured(1) == u"src"_s)
                QVERIFY2(!QImage(QStringLiteral(":/guide/") + path).isNull(), qPrintable(target));
            // The fragment must be written as an id in the page it points to, which may be this
            // same page.
            if (!fragment.isEmpty())
                QVERIFY2(guideText(path).contains(u"id=\""_s + fragment + u'"'), qPrintable(page + u" -> "_s + target));
        }
        // A page in which the expression matched nothing would otherwise pass without a single
        // target checked.
        QVERIFY(references > 0);
    }

    // Every page is reached from the contents, and every kind has its page.
    void everyPageIsReached()
    {
        const QString contents = guideText(QStringLiteral("index.html"));
        // The first page is skipped, so the contents must stay at the head of the list. The
        // closing quote is left out of the search so that a link to a section, such as
        // "fiche.html#mots", counts too.
        for (const QString &page : GuideWindow::pages().mid(1))
            QVERIFY2(contents.contains(u"href=\""_s + page), qPrintable(page));
        // The raw page source is searched, so the main heading must repeat the kind's caption
        // letter for letter, with no attribute on the tag. The F1 test looks for that same caption
        // as the heading.
        for (const EditorKind &kind : editorKinds())
            QVERIFY2(guideText(kind.guidePage).contains(u"<h1>"_s + kind.pictureTip + u"</h1>"_s),
                     qPrintable(kind.guidePage));
    }
};

QTEST_MAIN(AppGuideTest)
#include "app_guide_test.moc"
