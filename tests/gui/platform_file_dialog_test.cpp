/*
 * Checks the file dialogs that makeFileDialog builds, and how withFilterExtension completes a
 * typed name. initTestCase first puts one file of known size and date and one subfolder in a
 * temporary folder, and the tests that read list rows look for these two. No dialog is run
 * modally: a test shows it, finds its tree view by object name and reads the model behind it. The
 * folder is read in the background, so rows are awaited with QTRY_VERIFY before their cells are
 * compared with the French texts.
 */
#include "gui/platform/Dialogs.h"
#include "gui/platform/FileDialog.h"

#include <QAbstractProxyModel>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <algorithm>

// The tests run under the C locale (CTest sets LC_ALL=C.UTF-8): what is
// French here is French whatever the system says.
using namespace Qt::StringLiterals;

class FileDialogTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Day and month differ, so the expected "05/03/2024 14:07" also proves that the day comes
    // first.
    QDateTime modified{QDate(2024, 3, 5), QTime(14, 7)};

    // The row of that name in the dialog's list, once the list has read
    // the folder.
    static QModelIndex rowNamed(QFileDialog &dialog, const QString &name)
    {
        // The view is a child of Qt's own dialog, known by its object name. The dialog must be one
        // made of Qt widgets: without that child the pointer is null and the next line has no view
        // to ask.
        auto *files = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        QAbstractItemModel *model = files->model();
        const QModelIndex root = files->rootIndex();
        // Rows are counted under the view's root, which is the folder shown, not at the top of the
        // model's tree.
        for (int row = 0; row < model->rowCount(root); ++row) {
            if (model->index(row, 0, root).data().toString() == name)
                return model->index(row, 0, root);
        }
        // A row not read yet and a row that does not exist give the same invalid index, so callers
        // poll for a valid one.
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("exercices")));
        QFile file(dir.filePath(QStringLiteral("capitales.TLB")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 2048 bytes are 2 × 1024, the "2,00 Kio" expected in the size column.
        QCOMPARE(file.write(QByteArray(2048, 'a')), 2048);
        file.close();
        // setFileTime needs an open file. The writing is closed first so that a late flush cannot
        // move the date, and ReadOnly keeps the bytes that WriteOnly would truncate.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        QCOMPARE(QFileInfo(file.fileName()).lastModified(), modified);
    }

    // Of several kinds of file, the one picked gives a name typed without
    // extension its own.
    void offersEachFilterAndItsExtension()
    {
        // The filters come as caption and pattern in turn, split by "|": four parts here make two
        // filters.
        const auto dialog = makeFileDialog(nullptr, QFileDialog::AcceptSave,
                                           u"GIFT (*.txt)|*.txt|Moodle XML (*.xml)|*.xml"_s, QString());
        QCOMPARE(dialog->nameFilters(), (QStringList{u"GIFT (*.txt)"_s, u"Moodle XML (*.xml)"_s}));
        QCOMPARE(dialog->defaultSuffix(), u"txt"_s);
        dialog->selectNameFilter(u"Moodle XML (*.xml)"_s);
        // selectNameFilter does not emit filterSelected, which Qt keeps for a choice made by the
        // user, so the test emits it to play that choice.
        emit dialog->filterSelected(dialog->selectedNameFilter());
        QCOMPARE(dialog->defaultSuffix(), u"xml"_s);

        const auto single = makeFileDialog(nullptr, QFileDialog::AcceptSave, u"Fichiers exercices (*.TLB)|*.TLB"_s, {});
        // A pattern in capitals is offered in small letters too, and a lone filter leaves the
        // dialog's default suffix empty.
        QCOMPARE(single->nameFilters(), QStringList{u"Fichiers exercices (*.TLB *.tlb)"_s});
        QCOMPARE(single->defaultSuffix(), QString());
    }

    void listsFilesInFrench_data()
    {
        QTest::addColumn<int>("mode");
        // The mode travels as an int, a type the test table knows without registration, and is
        // cast back when fetched.
        QTest::newRow("open") << int(QFileDialog::AcceptOpen);
        QTest::newRow("save") << int(QFileDialog::AcceptSave);
    }
    void listsFilesInFrench()
    {
        QFETCH(int, mode);
        const auto dialog =
            makeFileDialog(nullptr, QFileDialog::AcceptMode(mode), QStringLiteral("Fichiers exercices (*.TLB)|*.TLB"),
                           dir.filePath(QStringLiteral("capitales.TLB")));
        dialog->show();
        QCOMPARE(dialog->locale().language(), QLocale::French);
        QAbstractItemModel *model = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))->model();
        QStringList captions;
        for (int column = 0; column < 4; ++column)
            captions += model->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(captions, (QStringList{u"Nom"_s, u"Taille"_s, u"Type"_s, u"Date de modification"_s}));

        // Both rows are awaited, since the folder's entries need not arrive together.
        QTRY_VERIFY(rowNamed(*dialog, QStringLiteral("capitales.TLB")).isValid());
        QTRY_VERIFY(rowNamed(*dialog, QStringLiteral("exercices")).isValid());
        // Taken only after the waits: a plain QModelIndex may go stale when rows are inserted or
        // sorted.
        const QModelIndex file = rowNamed(*dialog, QStringLiteral("capitales.TLB"));
        QCOMPARE(file.siblingAtColumn(1).data().toString(), QStringLiteral("2,00 Kio"));
        QCOMPARE(file.siblingAtColumn(2).data().toString(), QStringLiteral("Fichier TLB"));
        QCOMPARE(file.siblingAtColumn(3).data().toString(), QStringLiteral("05/03/2024 14:07"));
        QCOMPARE(rowNamed(*dialog, QStringLiteral("exercices")).siblingAtColumn(2).data().toString(),
                 QStringLiteral("Dossier"));
    }

    // What the program's dialogs give for a typed name: the Qt dialog
    // itself follows the filter picked among several.
    void aNameWithoutExtensionGetsTheFiltersFirst_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        const QString exercises = u"Fichiers exercices (*.TLB)|*.TLB"_s;
        const QString banks = u"GIFT (*.txt)|*.txt|Moodle XML (*.xml)|*.xml"_s;
        QTest::newRow("none") << u"/d/capitales"_s << exercises << u"/d/capitales.TLB"_s;
        // With nothing picked, the first filter decides: "banque" becomes "banque.txt", not
        // "banque.xml".
        QTest::newRow("of several filters") << u"/d/banque"_s << banks << u"/d/banque.txt"_s;
        // An extension already typed stays, even when it belongs to the second filter.
        QTest::newRow("one of its own") << u"/d/banque.xml"_s << banks << u"/d/banque.xml"_s;
        // Only a dot after the last slash counts: the one in "d.v2" must not pass for an extension
        // of "capitales".
        QTest::newRow("a dot in a folder's name") << u"/d.v2/capitales"_s << exercises << u"/d.v2/capitales.TLB"_s;
    }
    void aNameWithoutExtensionGetsTheFiltersFirst()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, name);
        QCOMPARE(withFilterExtension(typed, filter), name);
    }

    void opensWideEnoughForEveryColumnCaption()
    {
        const auto dialog = makeFileDialog(nullptr, QFileDialog::AcceptSave,
                                           QStringLiteral("Fichiers HTML (*.HTML)|*.HTML"), QString());
        dialog->show();
        // Sizes are read once the window is exposed, when its layout has been applied.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto *files = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        QHeaderView *header = files->header();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        int right = 0;
        for (int section = 0; section < header->count(); ++section) {
            const QString caption = header->model()->headerData(section, Qt::Horizontal).toString();
            // The caption needs a margin on both sides: with a text of 100 pixels and a margin of
            // 4, the section must be at least 108 wide.
            QVERIFY2(header->fontMetrics().horizontalAdvance(caption) + 2 * margin <= header->sectionSize(section),
                     qPrintable(caption));
            right = std::max(right, header->sectionViewportPosition(section) + header->sectionSize(section));
        }
        // The furthest right edge lies inside the viewport, so no column has to be scrolled to.
        QVERIFY(right <= files->viewport()->width());
    }

    // The values too, once the folder is read: "Fichier TLB", "2,00 Kio",
    // the date.
    void opensWideEnoughForEveryValue()
    {
        const auto dialog =
            makeFileDialog(nullptr, QFileDialog::AcceptOpen, QStringLiteral("Fichiers exercices (*.TLB)|*.TLB"),
                           dir.filePath(QStringLiteral("capitales.TLB")));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTRY_VERIFY(rowNamed(*dialog, QStringLiteral("capitales.TLB")).isValid());
        auto *files = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        const QModelIndex file = rowNamed(*dialog, QStringLiteral("capitales.TLB"));
        // Column 0, the name, is left out: its width depends on what the files are called.
        for (int column = 1; column < 4; ++column) {
            const QModelIndex value = file.siblingAtColumn(column);
            // Polled, because the columns may be resized only after the rows have come in.
            QTRY_VERIFY2(files->sizeHintForIndex(value).width() <= files->header()->sectionSize(column),
                         qPrintable(value.data().toString()));
        }
        const QHeaderView *header = files->header();
        QVERIFY(header->sectionViewportPosition(3) + header->sectionSize(3) <= files->viewport()->width());
    }
};

QTEST_MAIN(FileDialogTest)
#include "platform_file_dialog_test.moc"
