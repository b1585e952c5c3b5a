#pragma once
// The item model over a line list: one row per line, read on demand. Only rows that
// are asked for (the ones being drawn) are decoded, in the code page current at that
// moment. The model never changes the list. Finding the line that starts with typed
// text (the view's type-ahead) compares bytes, not decoded rows.
#include <QAbstractListModel>

#include <functional>

#include "core/ListCtrl.h"
#include "ui/view/LineDecoder.h"

namespace tavrin {

class LineModel : public QAbstractListModel {
    Q_OBJECT
public:
    // Whether the line is selected (a bool), as its state word says.
    static constexpr int SelectedRole = Qt::UserRole;

    LineModel(const CListCtrl& list, std::function<CodePage()> codePage, QObject* parent = nullptr);

    // The list changed: rows [first, last] to be read anew, or everything.
    void RowsChanged(int first, int last);
    void Reload();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

private:
    const CListCtrl& list_;
    std::function<CodePage()> codePage_;
    mutable LineDecoder decoder_;
};

}  // namespace tavrin
