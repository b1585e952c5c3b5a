// Reads arbitrary bytes as a text file into the line list, through the line reader, with the stream handing the bytes over in pieces of random sizes; then
// writes the list and reads what was written. Checks:
//   - the lines are the file's lines as the reading rules make them, long lines cut
//     into pieces of at most kMaxLineBytes, cut as late as the characters allow, no
//     byte lost or added;
//   - with a code page given, every cut is on a character boundary of it;
//   - what is written is each line followed by CR LF, and reading it gives the same lines.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/CodePage.h"
#include "core/ListCtrl.h"
#include "document/ByteStream.h"
#include "document/LineReader.h"
#include "document/LineReading.h"
#include "document/LineWriting.h"
#include "tests/hardening/ReadingRules.h"

namespace {

using namespace tavrin;

void Check(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "read lines: %s\n", what.c_str());
    std::abort();
}

// Bytes in memory, read in pieces whose sizes follow a small generator, so that line
// ends, CR LF pairs and characters fall across the edges of the reader's reads.
class PieceStream : public ByteStream {
public:
    PieceStream(std::string bytes, std::uint32_t seed) : bytes_(std::move(bytes)), state_(seed | 1) {}

    std::size_t Read(char* buffer, std::size_t size) override {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        const std::size_t piece = (state_ & 0x100) ? 1 + state_ % 7 : 1 + state_ % 5000;
        const std::size_t n = std::min({size, piece, bytes_.size() - at_});
        std::memcpy(buffer, bytes_.data() + at_, n);
        at_ += n;
        return n;
    }
    void Write(const char* data, std::size_t size) override { written_.append(data, size); }

    const std::string& Written() const { return written_; }

private:
    std::string bytes_;
    std::size_t at_ = 0;
    std::uint32_t state_;
    std::string written_;
};

std::vector<std::string> Lines(const CListCtrl& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.GetItemCount(); ++i) lines.emplace_back(list.GetItemText(i));
    return lines;
}

std::vector<std::string> Read(const std::string& bytes, std::uint32_t seed, std::optional<CodePage> cp) {
    PieceStream stream(bytes, seed);
    LineReader reader(stream, cp);
    CListCtrl list;
    ReadLines(reader, list, 0, [] { return true; });
    for (int i = 0; i < list.GetItemCount(); ++i)
        Check(list.GetItemState(i, LVIS_ALL) == 0, "a line read is selected or has state bits");
    return Lines(list);
}

// Every piece of a long line but its last ends where CutAtCharBoundary would cut.
void CheckCutsOnCharacters(CodePage cp, const std::vector<std::string>& fileLines,
                           const std::vector<std::string>& lines) {
    std::size_t next = 0;
    for (const std::string& whole : fileLines) {
        std::size_t taken = 0;
        do {
            const std::string& piece = lines[next++];
            const std::string_view rest = std::string_view(whole).substr(taken);
            Check(piece.size() == CutAtCharBoundary(cp, rest, kMaxLineBytes), "a cut not on a character boundary");
            taken += piece.size();
        } while (taken < whole.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    std::uint32_t seed;
    std::memcpy(&seed, data + 1, sizeof seed);
    const std::optional<CodePage> cp =
        data[0] % 3 == 0 ? std::nullopt : std::optional(data[0] % 3 == 1 ? CodePage::Cp932 : CodePage::Utf8);
    const std::string bytes(reinterpret_cast<const char*>(data) + 5, size - 5);

    const std::vector<std::string> fileLines = hardening::FileLines(bytes);
    const std::vector<std::string> lines = Read(bytes, seed, cp);
    const std::string problem = hardening::CheckPieces(fileLines, lines);
    Check(problem.empty(), problem);
    if (cp) CheckCutsOnCharacters(*cp, fileLines, lines);

    std::string expected;
    for (const std::string& line : lines) expected += line + "\r\n";
    CListCtrl list;
    for (const std::string& line : lines) list.InsertItem(list.GetItemCount(), line);
    PieceStream out({}, seed);
    WriteLinesTo(out, list);
    Check(out.Written() == expected, "the written file is not each line followed by CR LF");
    Check(Read(out.Written(), seed + 1, cp) == lines, "reading what was written gives other lines");
    return 0;
}
