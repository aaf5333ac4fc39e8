#include "gui/platform/FileDialog.h"

#include <QEvent>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLayout>
#include <QRegularExpression>
#include <QTreeView>

#include <algorithm>

namespace {

const QLocale &french()
{
    static const QLocale locale(QLocale::French, QLocale::France);
    return locale;
}

// "Fichiers exercices (*.TLB)|*.TLB" as Qt writes it; several filters
// follow one another, "GIFT (*.txt)|*.txt|Moodle XML (*.xml)|*.xml".
// Linux file names are case-sensitive, so the lower-case pattern is
// offered too.
QStringList qtFilters(const QString &filter)
{
    const QStringList pieces = filter.split(QLatin1Char('|'));
    if (pieces.size() < 2)
        return {filter};
    QStringList filters;
    for (qsizetype n = 0; n + 1 < pieces.size(); n += 2) {
        const QString &description = pieces[n];
        const QString &pattern = pieces[n + 1];
        QString patterns = pattern;
        if (pattern.toLower() != pattern)
            patterns += QLatin1Char(' ') + pattern.toLower();
        const qsizetype paren = description.indexOf(QLatin1Char('('));
        const QString label = paren < 0 ? description : description.left(paren).trimmed();
        filters += QStringLiteral("%1 (%2)").arg(label, patterns);
    }
    return filters;
}

// Where the teacher picks among several kinds of file, a name typed
// without extension takes the one of the kind picked.
void followSelectedFilter(QFileDialog &dialog)
{
    const auto suffixOf = [](const QString &qtFilter) {
        static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.(\\w+)"));
        return pattern.match(qtFilter).captured(1);
    };
    dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixOf](const QString &selected) { dialog.setDefaultSuffix(suffixOf(selected)); });
}

// The dialog's file model writes its dates and sizes in the system's
// language and names the kinds of files with texts Qt's French
// translation lacks; these columns are written here, in French.
class FrenchFileColumns : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const QStringList captions = {QStringLiteral("Nom"), QStringLiteral("Taille"), QStringLiteral("Type"),
                                             QStringLiteral("Date de modification")};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < captions.size())
            return captions[section];
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() == 0)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        switch (index.column()) {
        case 1: return info.isDir() ? QString() : french().formattedDataSize(info.size());
        case 2:
            if (info.isDir())
                return QStringLiteral("Dossier");
            return info.suffix().isEmpty() ? QStringLiteral("Fichier")
                                           : QStringLiteral("Fichier %1").arg(info.suffix().toUpper());
        case 3: return french().toString(info.lastModified(), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Every caption whole, and every size, type and date of the rows shown.
void fitColumns(QFileDialog &dialog)
{
    auto *files = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!files)
        return;
    dialog.ensurePolished();
    QHeaderView *header = files->header();
    int needed = 2 * files->frameWidth() + files->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, files);
    for (int section = 0; section < header->count(); ++section) {
        int width = std::max(header->sectionSize(section), header->sectionSizeHint(section));
        if (section > 0)
            width = std::max(width, static_cast<QAbstractItemView *>(files)->sizeHintForColumn(section));
        header->resizeSection(section, width);
        needed += width;
    }
    const int missing = needed - files->width();
    if (missing > 0)
        dialog.resize(dialog.width() + missing, dialog.height());
}

// The list's width is known only once the dialog is laid out to be shown,
// its values once the folder is read.
class FitsColumnsWhenShown : public QObject
{
public:
    explicit FitsColumnsWhenShown(QFileDialog *dialog) : QObject(dialog)
    {
        if (auto *model = dialog->findChild<QFileSystemModel *>()) {
            connect(
                model, &QFileSystemModel::directoryLoaded, this, [dialog] { fitColumns(*dialog); },
                Qt::QueuedConnection);
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            fitColumns(*static_cast<QFileDialog *>(watched));
        return false;
    }
};

} // namespace

std::unique_ptr<QFileDialog> makeFileDialog(QWidget *parent, QFileDialog::AcceptMode mode, const QString &filter,
                                            const QString &initialName)
{
    const QStringList filters = qtFilters(filter);
    auto dialog = std::make_unique<QFileDialog>(parent, QString(), initialName, filters.join(QStringLiteral(";;")));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setLocale(french());
    dialog->setProxyModel(new FrenchFileColumns(dialog.get()));
    dialog->setViewMode(QFileDialog::Detail);
    dialog->setAcceptMode(mode);
    if (mode == QFileDialog::AcceptSave) {
        dialog->setFileMode(QFileDialog::AnyFile);
        // The overwrite question is the program's own, asked after the dialog.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        if (filters.size() > 1)
            followSelectedFilter(*dialog);
    } else {
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    if (!initialName.isEmpty())
        dialog->selectFile(initialName);
    dialog->installEventFilter(new FitsColumnsWhenShown(dialog.get()));
    return dialog;
}
