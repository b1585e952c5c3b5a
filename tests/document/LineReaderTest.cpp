// Reading a text file line by line, into a line list, and writing it back.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "document/LineReader.h"
#include "document/LineReading.h"
#include "document/LineWriting.h"
#include "tests/document/StringStream.h"
#include "tests/hardening/ReadingRules.h"

namespace tavrin {
namespace {

using test::StringStream;
using Lines = std::vector<std::string>;

Lines ReadAll(const std::string& bytes, std::size_t piece, std::optional<CodePage> cp = std::nullopt,
              CodePage* detected = nullptr) {
    StringStream stream(bytes, piece);
    LineReader reader(stream, cp);
    Lines lines;
    while (const auto line = reader.ReadLine()) lines.emplace_back(*line);
    if (detected != nullptr) *detected = reader.DetectedCodePage();
    return lines;
}

std::string Lots(char c, std::size_t n) { return std::string(n, c); }

// Pieces of one byte, of a few bytes, and one read for everything.
const std::size_t kPieces[] = {1, 3, 1000, std::string::npos};

struct ReadCase {
    const char* name;
    std::string file;
    Lines lines;
    std::string saved;  // the file after reading and saving without an edit
};

std::vector<ReadCase> ReadCases() {
    using namespace std::string_literals;
    const std::string line1023 = Lots('x', 1023);
    return {
        {"empty file", "", {}, ""},
        {"one line end", "\r\n", {""}, "\r\n"},
        {"CR LF lines", "a\r\nb\r\n", {"a", "b"}, "a\r\nb\r\n"},
        {"last line without line end", "a\r\nb", {"a", "b"}, "a\r\nb\r\n"},
        {"LF lines", "a\nb\n", {"a", "b"}, "a\r\nb\r\n"},
        {"LF LF", "a\n\n", {"a", ""}, "a\r\n\r\n"},
        {"empty line between", "a\r\n\r\nb\r\n", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
        {"NUL ends the text", "a\0x\r\nb\r\n"s, {"a", "b"}, "a\r\nb\r\n"},
        {"NUL in the last line", "a\r\nb\0xy"s, {"a", "b"}, "a\r\nb\r\n"},
        {"NUL first", "\0\nb\n"s, {"", "b"}, "\r\nb\r\n"},
        {"NUL then CR LF", "a\0\r\n\r\n"s, {"a", ""}, "a\r\n\r\n"},
        {"lone CR stays", "a\rb\r\n", {"a\rb"}, "a\rb\r\n"},
        {"CR at the end of the file", "a\r", {"a\r"}, "a\r\r\n"},
        {"CR CR LF", "\r\r\n", {"\r"}, "\r\r\n"},
        {"tabs, blanks and double-byte text", "\t\x93\xFA\x96\x7B 1\t \r\n\xE6\x97\xA5 \r\n", {"\t\x93\xFA\x96\x7B 1\t ", "\xE6\x97\xA5 "}, "\t\x93\xFA\x96\x7B 1\t \r\n\xE6\x97\xA5 \r\n"},
        {"1023 bytes", line1023 + "\r\n", {line1023}, line1023 + "\r\n"},
        {"1023 bytes, LF", line1023 + "\n", {line1023}, line1023 + "\r\n"},
        {"1023 bytes at the end", line1023, {line1023}, line1023 + "\r\n"},
        {"1023 bytes then NUL", line1023 + "\0zz\r\nb"s, {line1023, "b"}, line1023 + "\r\nb\r\n"},
        {"1024 bytes continue", line1023 + "y\r\n", {line1023, "y"}, line1023 + "\r\ny\r\n"},
        {"1024 bytes ending in a lone CR", line1023 + "\r\r\n", {line1023, "\r"}, line1023 + "\r\n\r\r\n"},
        {"three pieces", line1023 + line1023 + "yz", {line1023, line1023, "yz"}, line1023 + "\r\n" + line1023 + "\r\nyz\r\n"},
        {"a NUL past the limit", line1023 + "y\0z\nb"s, {line1023, "y", "b"}, line1023 + "\r\ny\r\nb\r\n"},
    };
}

TEST(LineReader, FilesReadAndSavedWithoutAnEdit) {
    for (const ReadCase& c : ReadCases()) {
        for (const std::size_t piece : kPieces) {
            SCOPED_TRACE(std::string(c.name) + ", read in pieces of " + std::to_string(piece));
            EXPECT_EQ(ReadAll(c.file, piece), c.lines);

            CListCtrl list;
            StringStream in(c.file, piece);
            LineReader reader(in);
            ReadLines(reader, list, 0, [] { return true; });
            ASSERT_EQ(list.GetItemCount(), static_cast<int>(c.lines.size()));
            EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);

            StringStream out;
            WriteLinesTo(out, list);
            EXPECT_EQ(out.output, c.saved);
        }
    }
}

TEST(LineReader, LongLinesAreCutOnCharacterBoundaries) {
    const std::string kanji932 = "\x93\xFA";          // one character of code page 932
    const std::string hiraganaUtf8 = "\xE3\x81\x82";  // one character of UTF-8
    struct Case {
        const char* name;
        std::string file;
        std::optional<CodePage> cp;
        Lines lines;
    } cases[] = {
        {"932 character across the limit", Lots('a', 1022) + kanji932 + "\r\n", CodePage::Cp932,
         {Lots('a', 1022), kanji932}},
        {"UTF-8 character across the limit", Lots('a', 1021) + hiraganaUtf8 + "\n", CodePage::Utf8,
         {Lots('a', 1021), hiraganaUtf8}},
        {"detecting, still UTF-8", hiraganaUtf8 + "\n" + Lots('a', 1021) + hiraganaUtf8, std::nullopt,
         {hiraganaUtf8, Lots('a', 1021), hiraganaUtf8}},
        {"detecting, no longer UTF-8", kanji932 + "\n" + Lots('a', 1022) + kanji932, std::nullopt,
         {kanji932, Lots('a', 1022), kanji932}},
    };
    for (const Case& c : cases) {
        for (const std::size_t piece : kPieces) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            EXPECT_EQ(ReadAll(c.file, piece, c.cp), c.lines);
        }
    }
}

TEST(LineReader, DetectsTheCodePageOfTheWholeStream) {
    const struct {
        std::string file;
        CodePage expected;
    } cases[] = {
        {"", CodePage::Cp932},
        {"plain ASCII 123\r\n", CodePage::Cp932},
        {"\x81\x31\x32\r\n", CodePage::Cp932},
        {"\x91\xE6\x33\x8F\xCD\r\n", CodePage::Cp932},
        {"\xE7\xAC\xAC" "3\xE7\xAB\xA0\r\n", CodePage::Utf8},
        // Valid UTF-8 for a megabyte, then a byte that is not: the whole file decides.
        {"\xE3\x81\x82\n" + Lots('a', 2 << 20) + "\x82\n", CodePage::Cp932},
        // A multi-byte character split across two reads is still one character.
        {Lots('a', (1 << 20) - 1) + "\xE3\x81\x82", CodePage::Utf8},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : kPieces) {
            SCOPED_TRACE(c.file.substr(0, 20) + ", pieces of " + std::to_string(piece));
            if (piece == 1 && c.file.size() > 100000) continue;  // the same paths, only slower
            CodePage detected{};
            ReadAll(c.file, piece, std::nullopt, &detected);
            EXPECT_EQ(detected, c.expected);
        }
    }
    CodePage given{};
    ReadAll("\xE3\x81\x82", std::string::npos, CodePage::Cp932, &given);
    EXPECT_EQ(given, CodePage::Cp932);
}

// Megabytes of lines of every length, ended by CR LF, LF or nothing, some with a NUL or a
// lone CR, read through several refills of the reader's buffer: lines that straddle a
// refill must read as any other.
TEST(LineReader, ManyRefillsReadAsTheRulesSay) {
    std::mt19937 random(20261220);
    std::string file;
    while (file.size() < (std::size_t{3} << 20)) {
        std::string line(random() % 8 == 0 ? random() % 2100 : random() % 60, 'a');
        for (char& c : line) c = static_cast<char>('a' + random() % 26);
        if (!line.empty() && random() % 16 == 0) line[random() % line.size()] = '\0';
        if (!line.empty() && random() % 32 == 0) line[random() % line.size()] = '\r';
        file += line;
        file += random() % 3 == 0 ? "\n" : "\r\n";
    }
    file += "last\0line";
    for (const std::size_t piece : {std::size_t{4093}, std::size_t{1} << 20, std::string::npos}) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        EXPECT_EQ(hardening::CheckPieces(hardening::FileLines(file), ReadAll(file, piece, CodePage::Cp932)), "");
    }
}

TEST(LineReader, AFailingStreamStopsTheReadWithItsError) {
    StringStream stream("a\r\nb\r\nc\r\n", 2);
    stream.failAfter = 4;
    LineReader reader(stream);
    try {
        while (reader.ReadLine()) {
        }
        FAIL() << "no error";
    } catch (const FileException& e) {
        EXPECT_EQ(e.error().operation, FileOperation::Read);
        EXPECT_EQ(e.error().error, EIO);
    }
}

}  // namespace
}  // namespace tavrin
