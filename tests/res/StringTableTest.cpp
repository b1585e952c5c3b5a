// The string table of the program's resources, checked against the code that reads it:
// every string id the product's sources name is in the table, a string has as many
// blanks (%1, %2, ...) as the code fills in where it formats it, no two names share an
// id, and every command of the menu and the toolbar has its prompt.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QMap>
#include <QSet>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/res/QtPrinters.h"

#include "res/resource.h"
#include "qt/resources/ResourceScript.h"

namespace tavrin {
namespace {

struct SourceFile {
    std::string path;  // relative to the source folder
    QString text;
};

// The product's C++ sources: every .cpp and .h of the source folder but the tests, the
// benchmarks, the examples, the resources themselves and any build folder in it.
const std::vector<SourceFile>& ProductSources() {
    static const std::vector<SourceFile> sources = [] {
        namespace fs = std::filesystem;
        const fs::path root = TAVRIN_SOURCE_DIR;
        const QSet<QString> skipped = {"tests", "bench", "examples", "res", ".git"};
        std::vector<SourceFile> found;
        for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
            const fs::path& path = it->path();
            if (it->is_directory()) {
                const bool top = it.depth() == 0;
                if ((top && skipped.contains(QString::fromStdString(path.filename().string()))) ||
                    fs::exists(path / "CMakeCache.txt"))
                    it.disable_recursion_pending();
                continue;
            }
            if (path.extension() != ".cpp" && path.extension() != ".h") continue;
            std::ifstream in(path, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            found.push_back({fs::relative(path, root).string(), QString::fromStdString(text.str())});
        }
        return found;
    }();
    return sources;
}

// The names of string ids: the program's (IDS_), the framework's (AFX_IDS_), the line
// counts' pane (ID_INDICATOR_) and the document template's (IDR_).
const QRegularExpression kStringIdName(QStringLiteral(R"(\b(?:(?:AFX_)?IDS|ID_INDICATOR|IDR)_[A-Z0-9_]+\b)"));

// The highest blank of a string, 0 for none; the blanks below it must all be there.
int HighestBlank(const QString& text) {
    int highest = 0;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("%([1-9])")).globalMatch(text))
        highest = std::max(highest, m.captured(1).toInt());
    return highest;
}

// Where the bracket that opens at `open` closes; -1 when it does not.
qsizetype CloseOf(const QString& text, qsizetype open) {
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (QStringView(u"({[").contains(text[i]))
            ++depth;
        else if (QStringView(u")}]").contains(text[i]) && --depth == 0)
            return i;
    }
    return -1;
}

// How many values the list between the brackets holds: its commas outside nested
// brackets, plus one; 0 when it is empty.
int ValuesInList(const QString& text, qsizetype open, qsizetype close) {
    if (text.mid(open + 1, close - open - 1).trimmed().isEmpty()) return 0;
    int values = 1;
    for (qsizetype i = open + 1; i < close; ++i) {
        if (text[i] == u',') ++values;
        if (QStringView(u"({[").contains(text[i])) i = CloseOf(text, i);
    }
    return values;
}

// Where a string is formatted right where it is loaded, how many values fill it in:
// Qt's String(ID).arg(a, b) (chained .arg calls add up) or FillIn(x.String(ID), {a, b}).
// -1 when the string is used some other way (kept, passed on, shown as it is).
int ValuesFilledIn(const QString& text, qsizetype afterLoad) {
    static const QRegularExpression arg(QStringLiteral(R"(\G\s*\.arg\()"));
    static const QRegularExpression fillIn(QStringLiteral(R"(\G\s*\)\s*,\s*\{)"));
    int values = -1;
    qsizetype at = afterLoad;
    for (QRegularExpressionMatch m = arg.match(text, at); m.hasMatch(); m = arg.match(text, at)) {
        const qsizetype open = m.capturedEnd() - 1, close = CloseOf(text, open);
        if (close < 0) return -1;
        values = std::max(values, 0) + ValuesInList(text, open, close);
        at = close + 1;
    }
    if (values >= 0) return values;
    const QRegularExpressionMatch m = fillIn.match(text, afterLoad);
    if (!m.hasMatch()) return -1;
    const qsizetype open = m.capturedEnd() - 1, close = CloseOf(text, open);
    return close < 0 ? -1 : ValuesInList(text, open, close);
}

TEST(StringTable, HoldsEveryStringIdTheCodeNames) {
    const ResourceScript& res = AppResources();
    int named = 0;
    for (const SourceFile& file : ProductSources()) {
        for (const QRegularExpressionMatch& m : kStringIdName.globalMatch(file.text)) {
            SCOPED_TRACE(file.path + ": " + m.captured().toStdString());
            ++named;
            qint64 id = 0;
            ASSERT_NO_THROW(id = res.Symbol(m.captured())) << "resource.h does not define it";
            EXPECT_TRUE(res.Strings().contains(static_cast<int>(id))) << "the string table has no string " << id;
        }
    }
    EXPECT_GT(named, 0) << "no string id found in the sources under " << TAVRIN_SOURCE_DIR;
}

TEST(StringTable, BlanksAreNumberedFromOneWithoutGaps) {
    for (auto [id, text] : AppResources().Strings().asKeyValueRange()) {
        SCOPED_TRACE(testing::Message() << "string " << id << ": " << text.toStdString());
        for (int n = 1; n <= HighestBlank(text); ++n)
            EXPECT_TRUE(text.contains(QStringLiteral("%%1").arg(n))) << "no %" << n;
    }
}

TEST(StringTable, EachFormattedStringHasTheBlanksItsUseFillsIn) {
    const ResourceScript& res = AppResources();
    static const QRegularExpression load(QStringLiteral(R"(\bString\(\s*(%1)\s*\))").arg(kStringIdName.pattern()));
    int formatted = 0;
    for (const SourceFile& file : ProductSources()) {
        for (const QRegularExpressionMatch& m : load.globalMatch(file.text)) {
            const int values = ValuesFilledIn(file.text, m.capturedEnd());
            if (values < 0) continue;
            SCOPED_TRACE(file.path + ": " + m.captured().toStdString());
            ++formatted;
            EXPECT_EQ(HighestBlank(res.String(static_cast<int>(res.Symbol(m.captured(1))))), values);
        }
    }
    EXPECT_GT(formatted, 0) << "no string formatted where it is loaded";
}

// The loader refuses an id given twice in the table; two names of one number in the
// header would still give one string two meanings.
TEST(StringTable, NoTwoNamesShareAnId) {
    const ResourceScript& res = AppResources();
    QFile header(QStringLiteral(":/res/resource.h"));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    static const QRegularExpression define(QStringLiteral(R"(^#define\s+((?:(?:AFX_)?IDS|ID|IDR)_\w+)\s)"),
                                           QRegularExpression::MultilineOption);
    QMap<qint64, QString> named;
    for (const QRegularExpressionMatch& m : define.globalMatch(QString::fromUtf8(header.readAll()))) {
        const qint64 id = res.Symbol(m.captured(1));
        EXPECT_FALSE(named.contains(id)) << m.captured(1).toStdString() << " has the id of "
                                         << named.value(id).toStdString();
        named.insert(id, m.captured(1));
    }
    EXPECT_GE(named.size(), res.Strings().size()) << "a string whose id the header does not name";
}

TEST(StringTable, EveryCommandOfTheMenuAndTheToolbarHasItsPrompt) {
    const ResourceScript& res = AppResources();
    QList<int> commands = res.Toolbar(IDR_MAINFRAME).items;
    for (const MenuPopup& popup : res.Menu(IDR_MAINFRAME).popups)
        for (const MenuItem& item : popup.items) commands.append(item.command);
    for (const int command : commands) {
        if (command == 0) continue;  // a separator
        SCOPED_TRACE(testing::Message() << "command " << command);
        ASSERT_TRUE(res.Strings().contains(command));
        EXPECT_FALSE(SplitCommandString(res.String(command)).prompt.isEmpty());
    }
    // A toolbar button shows its tooltip too.
    for (const int command : res.Toolbar(IDR_MAINFRAME).items) {
        if (command != 0) {
            EXPECT_FALSE(SplitCommandString(res.String(command)).tooltip.isEmpty()) << command;
        }
    }
}

// The registry key the settings live under is the system's: Software\Morrowen\tavrin.
TEST(StringTable, NamesTheRegistryKeyExactly) {
    EXPECT_EQ(AppResources().String(IDS_REGISTRY_KEY), u"Morrowen");
    EXPECT_EQ(AppResources().String(AFX_IDS_APP_TITLE), u"tavrin");
}

TEST(StringTable, HalfWidthKatakanaStaysHalfWidth) {
    // ﾚﾃﾞｨ is four characters of the half-width block U+FF61..U+FF9F.
    const QString idle = AppResources().String(AFX_IDS_IDLEMESSAGE);
    // The voiced mark ﾞ is a character of its own in half-width text: ﾚ, ﾃ, ﾞ, ｨ. Normalized to
    // full width, ﾃ and ﾞ would merge into デ and leave three characters, so the size alone already
    // shows such a conversion.
    ASSERT_EQ(idle.size(), 4);
    // The cast makes a failure print the code as a number, such as 65434 for ﾚ (U+FF9A).
    for (QChar c : idle) EXPECT_TRUE(c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) << int(c.unicode());
}

TEST(StringTable, MissingIdIsAnErrorNamingIt) {
    try {
        // Any number without a row in kStrings would do; 4242 lies in the wide gap between 248 and
        // 32771. If a string ever takes this id, the test needs another.
        AppResources().String(4242);
        // Reached only if the lookup returned, so an empty string handed back for a missing id
        // counts as a failure.
        FAIL() << "no error";
    } catch (const ResourceError& e) {
        // Only the number is looked for, which leaves the wording of the message free to change.
        EXPECT_TRUE(e.Message().contains(u"4242")) << e.what();
    }
}

TEST(CommandString, SplitsPromptAndTooltip) {
    const struct {
        const char* text;
        const char* prompt;
        const char* tooltip;
    } kCases[] = {
        {"Open a file\nOpen", "Open a file", "Open"},
        {"Open the named file", "Open the named file", ""},
        {"Title\n\nname\n\n\ntype", "Title", ""},  // a document template: the title is its first field
        {"\nTip", "", "Tip"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        const CommandText split = SplitCommandString(QString::fromUtf8(c.text));
        EXPECT_EQ(split.prompt, QString::fromUtf8(c.prompt));
        EXPECT_EQ(split.tooltip, QString::fromUtf8(c.tooltip));
    }
}

}  // namespace
}  // namespace tavrin
