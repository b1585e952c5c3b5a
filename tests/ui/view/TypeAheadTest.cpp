// Type-ahead: the line model finds lines by their bytes, and must find exactly the
// rows that a search of the shown, decoded text finds.
#include <gtest/gtest.h>

#include <QStringListModel>

#include <string>
#include <vector>

#include "ui/view/LineModel.h"

namespace tavrin::test {
namespace {

std::vector<int> Rows(const QModelIndexList& indexes) {
    std::vector<int> rows;
    for (const QModelIndex& index : indexes) rows.push_back(index.row());
    return rows;
}

// The same lines shown as decoded text, searched as Qt searches any model.
QStringListModel ShownText(const LineModel& model) {
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row) shown << model.index(row).data().toString();
    return QStringListModel(shown);
}

TEST(TypeAheadTest, FindsTheRowsASearchOfTheShownTextFinds) {
    const struct {
        const char* name;
        CodePage cp;
        std::vector<std::string> lines;
        std::vector<QString> typed;
    } documents[] = {
        {"932", CodePage::Cp932,
         // ヂ is 83 61, ア 83 41: their second bytes are 'a' and 'A'.
         {"alpha", "\x83\x61 x", "Beta", "\x83\x41 y", "be", "\xB1\xB2", "bad \xFF", "", "\x8A\xBF\x8E\x9A 1"},
         {"a", "A", "b", "BE", "bad", "ヂ", "ア", "ｱｲ", "ｱｲｳ", "漢字", "漢", "z", "", "\uFFFD", "é", "Ａ"}},
        {"65001", CodePage::Utf8,
         {"abc", "日本", "にほん", "Émile", "émile", "bad \xFF!", "ÄB"},
         {"a", "に", "日本", "É", "é", "ém", "bad", "\uFFFD", "äb", "ÄB"}},
    };
    for (const auto& document : documents) {
        CListCtrl list;
        for (const std::string& line : document.lines) list.InsertItem(list.GetItemCount(), line);
        const LineModel model(list, [&] { return document.cp; });
        const QStringListModel shown = ShownText(model);
        for (const QString& typed : document.typed) {
            for (const Qt::MatchFlags flags : {Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap),
                                               Qt::MatchFlags(Qt::MatchStartsWith),
                                               Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchCaseSensitive)}) {
                for (const int start : {0, 3, model.rowCount() - 1}) {
                    for (const int hits : {1, -1}) {
                        SCOPED_TRACE(std::string(document.name) + " typed \"" + typed.toStdString() + "\" flags " +
                                     std::to_string(flags.toInt()) + " from " + std::to_string(start) +
                                     " hits " + std::to_string(hits));
                        EXPECT_EQ(Rows(model.match(model.index(start), Qt::DisplayRole, typed, hits, flags)),
                                  Rows(shown.match(shown.index(start), Qt::DisplayRole, typed, hits, flags)));
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tavrin::test
