#include "widgets/FileDialogs.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QListView>
#include <QLocale>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>
#include <QWindow>

#include <algorithm>

namespace FileDialogs {

namespace {

// Wide enough for a long folder name in the side list and the German
// "Änderungsdatum" header beside the name column.
const QSize kPreferred(800, 500);
// A scroll bar's width, so the longest entry is not cut by one.
const int kSideSlack = 20;
// Qt's own width for the side list, kept where its entries are short.
const int kSideMinimum = 120;
// The side list never takes more than a third of the dialog.
const int kSideShareDivisor = 3;
// Room left for the window frame and the task bar.
const int kScreenMarginPercent = 10;

// Qt's dialog keeps its side list and its columns at fixed widths whatever
// they hold; fit them to their contents within the dialog's new width.
void fitContents(QFileDialog *dialog)
{
    auto *splitter = dialog->findChild<QSplitter *>(QStringLiteral("splitter"));
    auto *sidebar = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
    auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!splitter || !sidebar || !tree || splitter->count() != 2)
        return;
    // Hidden, the splitter reports no sizes of its parts; its own width holds.
    const int total = splitter->width() - splitter->handleWidth();
    const int wanted = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() + kSideSlack;
    const int side = std::min(std::max(wanted, kSideMinimum), total / kSideShareDivisor);
    if (side <= 0)
        return;
    splitter->setSizes({side, total - side});

    // Every header whole; the name column takes what the others leave.
    QHeaderView *header = tree->header();
    const int view = total - side - 2 * tree->frameWidth() - kSideSlack;
    int others = 0;
    for (int i = 1; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        header->resizeSection(i, std::max(header->sectionSize(i), header->sectionSizeHint(i)));
        others += header->sectionSize(i);
    }
    if (header->count() > 0)
        header->resizeSection(0, std::max(header->sectionSizeHint(0), view - others));
}

// Qt's file model writes its dates in the system's locale, whatever the
// interface speaks: the dialog shows them in the default locale, which
// follows the interface language.
class LocalDates : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole && index.column() == kDateColumn) {
            if (auto *files = qobject_cast<QFileSystemModel *>(sourceModel()))
                return QLocale().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }

    static constexpr int kDateColumn = 3;
};

// Once a folder's entries are in, the size, type and date columns as wide
// as what they show ("Verzeichnis", a date with its month), never wider
// than a third of the list each.
void fitColumnsToEntries(QTreeView *tree)
{
    QHeaderView *header = tree->header();
    const int cap = tree->viewport()->width() / 3;
    int others = 0;
    for (int i = 1; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        // Public only through the base class.
        const int entries = static_cast<QAbstractItemView *>(tree)->sizeHintForColumn(i);
        const int wanted = std::max(header->sectionSizeHint(i), entries);
        header->resizeSection(i, std::max(header->sectionSize(i), std::min(wanted, cap)));
        others += header->sectionSize(i);
    }
    if (header->count() > 0)
        header->resizeSection(0, std::max(header->sectionSizeHint(0), tree->viewport()->width() - others));
}

void showLocalDates(QFileDialog *dialog)
{
    auto *files = dialog->findChild<QFileSystemModel *>();
    auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!files || !tree)
        return;
    dialog->setProxyModel(new LocalDates(dialog));
    QObject::connect(files, &QFileSystemModel::directoryLoaded, tree, [tree] { fitColumnsToEntries(tree); });
}

QString firstSelection(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

QSize fittedSize(const QSize &available)
{
    const int width = available.width() * (100 - kScreenMarginPercent) / 100;
    const int height = available.height() * (100 - kScreenMarginPercent) / 100;
    return QSize(std::max(0, std::min(kPreferred.width(), width)), std::max(0, std::min(kPreferred.height(), height)));
}

void fit(QFileDialog *dialog)
{
    const QWidget *parent = dialog->parentWidget();
    QScreen *screen = parent && parent->window()->windowHandle() ? parent->window()->windowHandle()->screen()
                                                                 : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize size = fittedSize(screen->availableGeometry().size());
    // The dialog's own minimum wins on a screen too small for it.
    dialog->resize(size.expandedTo(dialog->minimumSize()));
    // Lay the dialog out at its new size first, so the side list's share is
    // measured against the real splitter.
    dialog->ensurePolished();
    if (dialog->layout())
        dialog->layout()->activate();
    fitContents(dialog);
}

QString existingDirectory(QWidget *parent, const QString &caption, const QString &startFolder)
{
    QFileDialog dialog(parent, caption, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    showLocalDates(&dialog);
    fit(&dialog);
    return firstSelection(dialog);
}

QString saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath, const QString &filter)
{
    QFileDialog dialog(parent, caption, suggestedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    showLocalDates(&dialog);
    fit(&dialog);
    return firstSelection(dialog);
}

} // namespace FileDialogs
