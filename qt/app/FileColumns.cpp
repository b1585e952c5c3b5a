#include "qt/app/FileColumns.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

#include "res/resource.h"
#include "qt/resources/ResourceScript.h"

namespace tavrin {

namespace {

enum Column { kName, kSize, kType, kDate };

class LocalizedColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case kSize: return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
        // Qt's own Japanese translation has no word for a folder's type.
        case kType:
            return files->isDir(source) ? AppResources().String(IDS_FILE_TYPE_FOLDER)
                                        : QIdentityProxyModel::data(index, role);
        case kDate: return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        default: return QIdentityProxyModel::data(index, role);
        }
    }
};

}  // namespace

void ShowFileColumnsInFull(QFileDialog& dialog) {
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
