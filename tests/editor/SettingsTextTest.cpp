// The recent-file group in the settings file's text: the values as QSettings writes
// them, and a rewrite that keeps every other line.
#include <gtest/gtest.h>

#include "editor/SettingsText.h"

namespace tavrin {
namespace {

using Values = std::vector<std::string>;

Values FirstValues(const std::string& text, std::size_t count) {
    Values values = RecentFileValues(text);
    values.resize(count);
    return values;
}

TEST(SettingsText, ValuesAreReadAsQSettingsWritesThem) {
    const struct {
        const char* line;
        std::string value;
    } cases[] = {
        {"File1=/plain/a.txt", "/plain/a.txt"},
        {"File1 = /spaces around \r", "/spaces around"},
        {"File1=\"/quoted, with; = \"", "/quoted, with; = "},
        {"File1=/a\\\\b\\\"c", "/a\\b\"c"},
        {"File1=/x\\ny\\t", "/x\ny\t"},
        {"File1=/oct\\0x\\033", std::string("/oct\0x\033", 7)},
        {"File1=/hex\\x9b", "/hex\xc2\x9b"},
        {"File1=@@at", "@at"},
        {"File1=/caf\xe9", "/caf\xe9"},               // bytes as they are
        {"File1=a,b,c", ""},                          // a list
        {"File1=@Variant(\\0\\0)", ""},               // another type
        {"File1=/before ; a comment", "/before"},
        {"File10=/x", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(FirstValues(std::string("[Recent%20File%20List]\n") + c.line + "\n", 1)[0], c.value);
    }
    // The group by either spelling of its name, and no other group.
    EXPECT_EQ(FirstValues("[Recent File List]\nFile2=/b\n[Other]\nFile3=/c\n", 3), (Values{"", "/b", ""}));
}

TEST(SettingsText, ARewriteReplacesTheGroupAndKeepsTheRest) {
    const std::string text =
        "top=1\n[Recent%20File%20List]\nFile1=/old\nFile7=/stale\n\n[Other]\nkey=value\n[Recent File List]\nFile2=/x";
    const std::string written = WithRecentFiles(text, {"/new", "/a,b", "@c"});
    EXPECT_EQ(written,
              "[Recent%20File%20List]\nFile1=/new\nFile2=\"/a,b\"\nFile3=@@c\n"
              "\n[General]\ntop=1\n[Other]\nkey=value\n");
    EXPECT_EQ(FirstValues(written, 4), (Values{"/new", "/a,b", "@c", ""}));
    // Written again, it stays as it is.
    EXPECT_EQ(WithRecentFiles(written, {"/new", "/a,b", "@c"}), written);
    // Control bytes come back as they went.
    const std::string control = std::string("/a\nb\x01", 5) + "7";
    EXPECT_EQ(FirstValues(WithRecentFiles("", {control}), 1)[0], control);
}

// Two groups written in turn, each keeping the other: the recent files and the toolbar's place.
TEST(SettingsText, GroupsWrittenInTurnKeepEachOther) {
    std::string text = WithRecentFiles("", {"/a.txt", "/b.txt"});
    text = WithGroup(text, "ToolBar", {{"Side", "2"}, {"Floating", "false"}});
    text = WithRecentFiles(text, {"/c.txt"});
    text = WithGroup(text, "ToolBar", {{"Side", "3"}, {"Floating", "true"}});
    EXPECT_EQ(GroupValues(text, "ToolBar", {"Side", "Floating", "Missing"}), (Values{"3", "true", ""}));
    EXPECT_EQ(FirstValues(text, 2), (Values{"/c.txt", ""}));
}

}  // namespace
}  // namespace tavrin
