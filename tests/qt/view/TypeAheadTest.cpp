// Type-ahead: the test of a line for a typed text compares bytes where it can, and
// must accept exactly the lines whose shown, decoded text starts with the typed text
// in either case, as a search of the shown text would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qt/view/LineDecoder.h"
#include "qt/view/LinePrefix.h"

namespace tavrin::test {
namespace {

TEST(TypeAheadTest, AcceptsTheLinesWhoseShownTextStartsWithTheTypedText) {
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
        const LineDecoder decoder(document.cp);
        for (const QString& typed : document.typed) {
            const ListInput::LineTest test = LineTestFor(typed, document.cp);
            ASSERT_TRUE(test);
            for (const std::string& line : document.lines) {
                SCOPED_TRACE(std::string(document.name) + " typed \"" + typed.toStdString() + "\" line \"" +
                             decoder.Decode(line).toStdString() + "\"");
                EXPECT_EQ(test(line), decoder.Decode(line).startsWith(typed, Qt::CaseInsensitive));
            }
        }
    }
}

}  // namespace
}  // namespace tavrin::test
