// Type-ahead: the line model finds lines by their bytes, and must find exactly the
// rows that a search of the shown, decoded text finds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringListModel>
#include <QTest>

#include <string>
#include <vector>

#include "ui/view/LineModel.h"
#include "ui/view/RenumView.h"

namespace tavrin::test {
namespace {

std::vector<int> Rows(const QModelIndexList& indexes) {
    std::vector<int> rows;
    for (const QModelIndex& index : indexes) rows.push_back(index.row());
    return rows;
}

std::vector<int> SelectedLines(const CListCtrl& list) {
    std::vector<int> rows;
    for (int i = list.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = list.GetNextItem(i, LVNI_SELECTED)) rows.push_back(i);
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

// Typed keys in the view: a letter goes to the next line starting with it, in either
// case; the same letter again cycles; a double-byte character does not match the
// line whose second byte is the same letter in the other case.
TEST(TypeAheadTest, TypedKeysMoveTheCurrentLine) {
    CRenumDoc doc;
    CRenumView view;
    view.SetDocument(&doc);
    view.resize(400, 300);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    CListCtrl lines;
    for (const char* line : {"alpha", "\x83\x61 x", "Beta", "\x83\x41 y", "be", "bad"})
        lines.InsertItem(lines.GetItemCount(), line);
    view.GetListCtrl().ReplaceAll(std::move(lines));
    QApplication::processEvents();

    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(100);
    const struct {
        const char* name;
        std::vector<QString> keys;
        std::vector<int> rows;  // the current row after each key
        bool found;
    } cases[] = {
        {"letter, either case", {"b"}, {2}, true},
        {"same letter cycles", {"b", "b", "b", "b"}, {2, 4, 5, 2}, true},
        {"two letters", {"b", "a"}, {2, 5}, true},
        {"double-byte character", {"ア"}, {3}, true},
        {"no line", {"z"}, {0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.selectionModel()->setCurrentIndex(view.model()->index(0, 0), QItemSelectionModel::NoUpdate);
        QTest::qWait(150);  // a new search
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            const std::vector<int> before = SelectedLines(view.GetListCtrl());
            QTest::sendKeyEvent(QTest::Click, &view, Qt::Key_unknown, c.keys[i], Qt::NoModifier);
            EXPECT_EQ(view.currentIndex().row(), c.rows[i]) << i;
            // The line found is selected alone, as a click selects it; no line found, nothing changes.
            EXPECT_EQ(SelectedLines(view.GetListCtrl()), c.found ? std::vector<int>{c.rows[i]} : before) << i;
        }
    }
    QApplication::setKeyboardInputInterval(interval);
    EXPECT_FALSE(doc.IsModified());
}

}  // namespace
}  // namespace tavrin::test
