// Saving a long list into a new file writes ranges of lines on several threads at
// their offsets: the bytes must be those one archive writes, and a part that fails
// must fail the whole save and leave the original as it was.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "doc/RenumDoc.h"
#include "tests/doc/FileTestSupport.h"

namespace tavrin {
namespace {

constexpr int kLongList = 300'000;  // cut into several ranges

// Lines of every length a list holds, empty and full ones among them.
void FillLong(CListCtrl& list) {
    std::uint32_t seed = 99;
    for (int i = 0; i < kLongList; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const std::size_t length = (seed >> 8) % 17 == 0 ? kMaxLineBytes : (seed >> 8) % 70;
        list.InsertItem(i, std::string(length, static_cast<char>('a' + i % 26)) + std::to_string(i));
    }
}

// What one archive writes: every line and CR LF.
std::string Expected(const CListCtrl& list) {
    std::string bytes;
    for (int i = 0; i < list.GetItemCount(); ++i) bytes.append(list.GetItemText(i)).append("\r\n");
    return bytes;
}

TEST(LineWriting, ALongListSavedInPartsHasTheBytesOfOneArchive) {
    test::TempFolder folder;
    CListCtrl list;
    FillLong(list);
    CRenumDoc doc;
    doc.SetListCtrl(&list);
    const std::string expected = Expected(list);

    const std::string saved = folder / "saved.txt";
    test::WriteBytes(saved, "an older and shorter content\r\n");
    ASSERT_FALSE(doc.SaveFile(saved));
    EXPECT_EQ(test::FirstDifference(test::ReadBytes(saved), expected), "");

    // A descriptor handed in is written in order, through one archive.
    const std::string streamed = folder / "streamed.txt";
    const int fd = ::open(streamed.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(doc.WriteToStream(fd, streamed));
    ::close(fd);
    EXPECT_EQ(test::FirstDifference(test::ReadBytes(streamed), expected), "");
}

TEST(LineWriting, APartPastTheFileSizeLimitFailsTheSaveAndKeepsTheOriginal) {
    test::TempFolder folder;
    const std::string path = folder / "lines.txt";
    const std::string original = "the original\r\n";
    test::WriteBytes(path, original);
    CListCtrl list;
    FillLong(list);
    CRenumDoc doc;
    doc.SetListCtrl(&list);
    // The later parts lie past the limit, the first ones within it.
    const rlim_t half = static_cast<rlim_t>(doc.SavedSize() / 2);
    const int status = test::RunInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{half, half};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
        const std::optional<FileError> error = doc.SaveFile(path);
        if (!error) return 1;
        return error->error == EFBIG && !error->fileChanged ? 0 : 2;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(test::ReadBytes(path), original);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"lines.txt"});
}

}  // namespace
}  // namespace tavrin
