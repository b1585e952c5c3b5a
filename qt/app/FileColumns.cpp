#include "qt/app/FileColumns.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace tavrin {

namespace {

enum Column { kName, kSize, kType, kDate };

class LocalizedColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr || (index.column() != kSize && index.column() != kDate))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == kDate) return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        if (files->isDir(source)) return QString();
        return QLocale().formattedDataSize(files->size(source));
    }
};

}  // namespace

void ShowFileColumnsInFull(QFileDialog& dialog) {
    const bool ownDialog = dialog.testOption(QFileDialog::DontUseNativeDialog) ||
                           QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
    if (!ownDialog) return;  // the platform's own dialog
    dialog.setProxyModel(new LocalizedColumns(&dialog));
    const QFontMetrics metrics(dialog.font());
    dialog.resize(std::max(dialog.width(), 100 * metrics.averageCharWidth()),
                  std::max(dialog.height(), 28 * metrics.height()));
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        for (const int column : {kSize, kType, kDate})
            details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

}  // namespace tavrin
