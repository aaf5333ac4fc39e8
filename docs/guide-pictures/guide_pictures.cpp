// Takes the guide's pictures of the real windows: the chooser, each editor
// with its sample exercise and, in the grid editors, a row opened in the
// edit panel, an editor's file menu, and a class session with a few
// students' results. Run under a real X server (Xvfb in
// scripts/take-guide-pictures.sh), so the pictures show what a teacher's
// screen shows.
//   guide_pictures FIXTURES_DIR OUTPUT_DIR
#include "gui/app/ChooserWindow.h"
#include "gui/app/EditorKinds.h"
#include "gui/editor/EditorWindow.h"
#include "gui/shell/GuideWindow.h"
#ifdef LEXIMA_HAS_CLASSROOM
#include "gui/classroom/SessionWindow.h"
#endif

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTextStream>
#include <QTimer>

namespace {

// The sample of each kind, as the table of kinds names it.
QString sampleOf(const QString &fixtures, const QString &extension)
{
    QFile table(QStringLiteral(LEXIMA_BUILD_DIR "/kinds/kinds.tsv"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    QTextStream lines(&table);
    while (!lines.atEnd()) {
        const QStringList fields = lines.readLine().split(QLatin1Char('\t'));
        if (fields.size() >= 3 && fields[0] == extension)
            return fixtures + QLatin1Char('/') + fields[2];
    }
    return {};
}

void settle()
{
    for (int n = 0; n < 20; ++n)
        QApplication::processEvents();
}

bool save(QWidget *widget, const QString &path)
{
    settle();
    return widget->grab().save(path);
}

#ifdef LEXIMA_HAS_CLASSROOM
// The editor's session, on 127.0.0.1 only, with students' results sent to
// it as their pages send them: one outcome letter a question (j right, f
// wrong, - not done yet). Early in the session, the first questions only:
// the table then fits the guide's width, "Note" and "Temps" in sight.
bool saveSession(EditorWindow *editor, const QString &path)
{
    SessionWindow::setListenAddresses({QHostAddress::LocalHost}, 0);
    editor->findChild<QAction *>(QStringLiteral("mnuSeance"))->trigger();
    auto *window = editor->findChild<SessionWindow *>();
    if (!window)
        return false;
    classroom::ClassSession &session = window->session();
    const QByteArray root = '/' + session.code().toLatin1();
    const QList<std::pair<QString, QByteArray>> students = {{QStringLiteral("Léa"), "jjfjj"},
                                                            {QStringLiteral("Hugo"), "jfj--"},
                                                            {QStringLiteral("Inès"), "jjjjf"},
                                                            {QStringLiteral("Noah"), "fj---"}};
    for (const auto &[pseudonym, outcomes] : students) {
        const classroom::Reply joined = session.answer(
            {"POST", root + "/eleves", QJsonDocument(QJsonObject{{QStringLiteral("pseudonym"), pseudonym}}).toJson()});
        QJsonObject shares;
        for (qsizetype n = 0; n < outcomes.size(); ++n) {
            if (outcomes[n] != '-')
                shares.insert(QString::number(n + 1), outcomes[n] == 'j' ? 1 : 0);
        }
        const int questions = 10; // the sample's
        const QJsonObject state{
            {QStringLiteral("token"), QJsonDocument::fromJson(joined.body).object().value(QStringLiteral("token"))},
            {QStringLiteral("exercise"), 1},
            {QStringLiteral("run"), QStringLiteral("a1")},
            {QStringLiteral("score"), 0},
            {QStringLiteral("complete"), false},
            {QStringLiteral("items"),
             QJsonObject{{QStringLiteral("count"), questions}, {QStringLiteral("shares"), shares}}}};
        session.answer({"POST", root + "/resultats", QJsonDocument(state).toJson(QJsonDocument::Compact)});
    }
    // The table is drawn again a moment after the results come.
    QEventLoop wait;
    QTimer::singleShot(600, &wait, &QEventLoop::quit);
    wait.exec();
    window->resize(820, 680);
    const bool saved = save(window, path);
    delete window;
    return saved;
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    if (argc != 3)
        return 2;
    const QString fixtures = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    bool ok = true;

    ChooserWindow chooser;
    chooser.show();
    // Active, so its first row shows the frame of the keys.
    chooser.activateWindow();
    settle();
    ok &= save(&chooser, out.filePath(QStringLiteral("choix.png")));
    chooser.hide();

    for (const EditorKind &kind : editorKinds()) {
        EditorWindow *editor = kind.create();
        editor->show();
        const QString sample = sampleOf(fixtures, kind.extension);
        if (sample.isEmpty())
            return 1;
        ok &= editor->document().openFile(sample);
        settle();
        // The grid editors with their third row opened for editing.
        if (auto *grid = editor->findChild<QAbstractItemView *>(QStringLiteral("grille01"))) {
            grid->setFocus();
            grid->setCurrentIndex(grid->model()->index(3, 1));
            QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
            QApplication::sendEvent(grid, &f2);
        }
        ok &= save(editor,
                   out.filePath(QString(kind.guidePage).replace(QStringLiteral(".html"), QStringLiteral(".png"))));
        if (kind.extension == QStringLiteral("TLB")) {
            auto *menu = editor->findChild<QMenu *>(QStringLiteral("fichier"));
            menu->popup(editor->mapToGlobal(QPoint(0, editor->menuBar()->height())));
            ok &= save(menu, out.filePath(QStringLiteral("menu-fichier.png")));
            menu->hide();
#ifdef LEXIMA_HAS_CLASSROOM
            ok &= saveSession(editor, out.filePath(QStringLiteral("seance.png")));
#endif
        }
        delete editor;
    }
    if (qEnvironmentVariableIsSet("LEXIMA_GUIDE_WINDOW_PICTURE")) {
        showGuide(nullptr, QStringLiteral("word_market.html"));
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QStringLiteral("frmGuide"))
                save(window, qEnvironmentVariable("LEXIMA_GUIDE_WINDOW_PICTURE"));
    }
    return ok ? 0 : 1;
}
