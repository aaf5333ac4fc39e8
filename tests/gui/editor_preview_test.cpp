// "Aperçu de la page" in each editor, with the browser replaced by a
// stand-in for xdg-open on PATH that notes what it was asked to open.
#include "core/conversion/PageConversion.h"
#include "gui/app/EditorKinds.h"
#include "gui/editor/EditorWindow.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SkipOnWindows.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

using namespace Qt::StringLiterals;

using namespace harness;

class EditorPreviewTest : public DialogsTest
{
    Q_OBJECT

    QTemporaryDir browserDir;
    QTemporaryDir teacherDir;

    QString browser() const { return browserDir.filePath(QStringLiteral("xdg-open")); }
    QString openedList() const { return browserDir.filePath(QStringLiteral("opened")); }

    void setBrowserStarts(bool starts)
    {
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (starts)
            permissions |= QFile::ExeOwner;
        QVERIFY(QFile::setPermissions(browser(), permissions));
    }

private slots:
    void initTestCase()
    {
        SKIP_ON_WINDOWS("le navigateur y vient des associations de fichiers, pas d'un xdg-open remplaçable");
        // Written whole, then renamed: the test never reads half a list.
        QVERIFY(writeBytes(browser(), "#!/bin/sh\n"
                                      "printf '%s\\n' \"$@\" > \"$0.part\" && /bin/mv \"$0.part\" \"${0%/*}/opened\"\n"));
        // The stand-in is the only program to be found, so no real browser starts.
        qputenv("PATH", QFile::encodeName(browserDir.path()));
    }
    void init()
    {
        startDialogs();
        QFile::remove(openedList());
        setBrowserStarts(true);
    }
    void cleanup()
    {
        checkDialogs();
    }

    void opensTheConvertedPageInTheBrowser_data() { addFixtureOfEachKind(); }
    void opensTheConvertedPageInTheBrowser()
    {
        QFETCH(QString, fixtureName);
        const std::unique_ptr<EditorWindow> editor = editorOnCopyOf(fixtureName, teacherDir.path());
        QVERIFY(editor);
        const QStringList teacherFiles = QDir(teacherDir.path()).entryList(QDir::Files);

        action(editor.get(), "mnuApercu")->trigger();
        QTRY_VERIFY(QFile::exists(openedList()));
        const QStringList opened = QString::fromUtf8(fileBytes(openedList())).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(opened.size(), 1);
        const QUrl url(opened.first());
        QVERIFY(url.isLocalFile());

        const conversion::Result converted = conversion::pageForExerciseFile(editor->document().path());
        QVERIFY(converted.ok());
        QCOMPARE(fileBytes(url.toLocalFile()), page::toBytes(converted.value()));
        QVERIFY(dialogs->shown().isEmpty());
        QCOMPARE(QDir(teacherDir.path()).entryList(QDir::Files), teacherFiles);
    }

    // One road for every kind: the page the converter's --adaptive writes.
    void opensThePageForEveryScreenToo()
    {
        const std::unique_ptr<EditorWindow> editor =
            editorOnCopyOf(QStringLiteral("word_market/espanol.TLA"), teacherDir.path());
        QVERIFY(editor);
        action(editor.get(), "mnuApercuAdaptee")->trigger();
        QTRY_VERIFY(QFile::exists(openedList()));
        const QUrl url(QString::fromUtf8(fileBytes(openedList())).trimmed());
        const conversion::Result converted =
            conversion::pageForExerciseFile(editor->document().path(), conversion::Page::Adaptive);
        QVERIFY(converted.ok());
        QCOMPARE(fileBytes(url.toLocalFile()), page::toBytes(converted.value()));
        QVERIFY(dialogs->shown().isEmpty());
    }

    void saysSoWhenNoBrowserStarts()
    {
        const std::unique_ptr<EditorWindow> editor =
            editorOnCopyOf(QStringLiteral("multiple_choice/capitales.TLB"), teacherDir.path());
        QVERIFY(editor);
        setBrowserStarts(false);
        action(editor.get(), "mnuApercu")->trigger();
        QCOMPARE(dialogs->warnings(),
                 QStringList{QStringLiteral("Aucun navigateur n'a pu être lancé pour afficher la page.")});
    }
};

QTEST_MAIN(EditorPreviewTest)
#include "editor_preview_test.moc"
