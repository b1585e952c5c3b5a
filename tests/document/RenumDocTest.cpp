// The document's whole-file operations: opening into a fresh list, choosing the code
// page, saving, and what a failure leaves.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "document/RenumDoc.h"
#include "tests/document/FileTestSupport.h"

#ifdef _WIN32
#include <io.h>

#include "document/Win32Api.h"
#include "document/WidePath.h"
#endif

namespace tavrin {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Sets or clears TAVRIN_CODEPAGE for one test.
class CodePageEnvironment {
public:
    explicit CodePageEnvironment(const char* value) {
        if (const char* old = std::getenv("TAVRIN_CODEPAGE")) old_ = old;
        test::SetEnvironment("TAVRIN_CODEPAGE", value);
    }
    ~CodePageEnvironment() { test::SetEnvironment("TAVRIN_CODEPAGE", old_.empty() ? nullptr : old_.c_str()); }

private:
    std::string old_;
};

class RenumDocTest : public ::testing::Test {
protected:
    // A document as the user leaves it: opened, the second line selected, and modified
    // (Renumber marks the document modified even where the number stays as it was).
    void SetUp() override {
        WriteBytes(before_, "kept 1\r\nkept 2\r\n");
        ASSERT_FALSE(doc_.OpenFile(before_, CodePage::Utf8));
        list_.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_ALL);
        doc_.Renumber({.start = 2});
    }

    void ExpectDocumentAsBefore() {
        ASSERT_EQ(list_.GetItemCount(), 2);
        EXPECT_EQ(list_.GetItemText(0), "kept 1");
        EXPECT_EQ(list_.GetItemText(1), "kept 2");
        EXPECT_EQ(list_.GetItemState(0, LVIS_ALL), 0u);
        EXPECT_EQ(list_.GetItemState(1, LVIS_ALL), LVIS_SELECTED | LVIS_FOCUSED);
        EXPECT_EQ(doc_.GetPathName(), before_);
        EXPECT_EQ(doc_.GetCodePage(), CodePage::Utf8);
        EXPECT_TRUE(doc_.IsModified());
    }

    test::TempFolder folder_;
    const std::string before_ = folder_ / "before.txt";
    CRenumDoc doc_;
    CListCtrl& list_ = doc_.GetListCtrl();
    CodePageEnvironment environment_{nullptr};
};

TEST_F(RenumDocTest, OpenTakesEveryLineUnselectedAndClearsTheFlag) {
    const std::string path = folder_ / "lines.txt";
    WriteBytes(path, "one 1\r\ntwo 2\nthree");
    ASSERT_FALSE(doc_.OpenFile(path));
    ASSERT_EQ(list_.GetItemCount(), 3);
    EXPECT_EQ(list_.GetItemText(2), "three");
    EXPECT_EQ(list_.GetNextItem(-1, LVNI_SELECTED), -1);
    EXPECT_EQ(list_.GetNextItem(-1, LVNI_FOCUSED), -1);
    EXPECT_FALSE(doc_.IsModified());
    EXPECT_EQ(doc_.GetPathName(), path);
    EXPECT_EQ(doc_.GetTitle(), "lines.txt");
    EXPECT_EQ(doc_.GetCodePage(), CodePage::Cp932);
}

TEST_F(RenumDocTest, AFailedOpenKeepsLinesSelectionPathAndFlag) {
    WriteBytes(folder_ / "plain.txt", "a\r\n");
    struct Case {
        std::string path;
        FileErrorReason reason;
        int error;
    };
#ifdef _WIN32
    const Case cases[] = {
        {folder_ / "missing.txt", FileErrorReason::System, ERROR_FILE_NOT_FOUND},
        {folder_.Path().string(), FileErrorReason::System, ERROR_DIRECTORY_NOT_SUPPORTED},
        {"NUL", FileErrorReason::NotRegularFile, 0},
        {folder_ / "missing\\x.txt", FileErrorReason::System, ERROR_PATH_NOT_FOUND},
    };
#else
    const std::string fifo = folder_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const Case cases[] = {
        {folder_ / "missing.txt", FileErrorReason::System, ENOENT},
        {folder_.Path().string(), FileErrorReason::System, EISDIR},
        {"/dev/null", FileErrorReason::NotRegularFile, 0},
        {"/dev/zero", FileErrorReason::NotRegularFile, 0},
        {fifo, FileErrorReason::NotRegularFile, 0},  // refused without waiting for a writer
        {folder_ / "plain.txt/x", FileErrorReason::System, ENOTDIR},
    };
#endif
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<FileError> error = doc_.OpenFile(c.path);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->operation, FileOperation::Open);
        EXPECT_EQ(error->path, c.path);
        EXPECT_EQ(error->reason, c.reason);
        EXPECT_EQ(error->error, c.error);
        ExpectDocumentAsBefore();
    }
}

TEST_F(RenumDocTest, AReadThatFailsKeepsTheDocument) {
    const std::string path = folder_ / "write-only.txt";
    WriteBytes(path, "new\r\n");
#ifdef _WIN32
    const HANDLE handle = CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY);
    const int refusal = ERROR_ACCESS_DENIED;
#else
    const int fd = ::open(path.c_str(), O_WRONLY);
    const int refusal = EBADF;
#endif
    ASSERT_GE(fd, 0);
    const std::optional<FileError> error = doc_.OpenStream(fd, "standard input");
    ::close(fd);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->operation, FileOperation::Read);
    EXPECT_EQ(error->path, "standard input");
    EXPECT_EQ(error->error, refusal);
    ExpectDocumentAsBefore();
}

TEST_F(RenumDocTest, CodePageComesFromTheCallerTheEnvironmentOrTheBytes) {
    const std::string utf8 = folder_ / "utf8.txt";
    const std::string ascii = folder_ / "ascii.txt";
    WriteBytes(utf8, "\xE7\xAC\xAC" "1\r\n");
    WriteBytes(ascii, "a1\r\n");
    const struct {
        const char* environment;
        std::optional<CodePage> given;
        std::string path;
        CodePage expected;
    } cases[] = {
        {nullptr, std::nullopt, utf8, CodePage::Utf8},
        {nullptr, std::nullopt, ascii, CodePage::Cp932},
        {"932", std::nullopt, utf8, CodePage::Cp932},
        {"65001", std::nullopt, ascii, CodePage::Utf8},
        {"1252", std::nullopt, utf8, CodePage::Utf8},  // not a code page of ours: detected
        {"65001", CodePage::Cp932, utf8, CodePage::Cp932},
        {nullptr, CodePage::Utf8, ascii, CodePage::Utf8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.environment ? c.environment : "unset") + " " + c.path);
        CodePageEnvironment environment(c.environment);
        ASSERT_FALSE(doc_.OpenFile(c.path, c.given));
        EXPECT_EQ(doc_.GetCodePage(), c.expected);
    }
}

TEST_F(RenumDocTest, SaveWritesEveryLineWithCrLfAndClearsTheFlag) {
    const std::string path = folder_ / "saved.txt";
    ASSERT_FALSE(doc_.SaveFile(path));
    EXPECT_EQ(ReadBytes(path), "kept 1\r\nkept 2\r\n");
    EXPECT_EQ(doc_.SavedSize(), 16u);
    EXPECT_FALSE(doc_.IsModified());
    EXPECT_EQ(doc_.GetPathName(), path);

    list_.DeleteAllItems();
    ASSERT_FALSE(doc_.SaveFile(path));
    EXPECT_EQ(ReadBytes(path), "");
}

TEST_F(RenumDocTest, AFailedSaveKeepsTheDocument) {
    const std::optional<FileError> error = doc_.SaveFile(folder_.Path().string());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->operation, FileOperation::Write);
    ExpectDocumentAsBefore();
}

TEST_F(RenumDocTest, ACancelledReadOrSaveChangesNothingButASaveInPlaceIsNotCancelled) {
    // Enough lines for several reports of progress.
    std::string lines;
    for (int i = 0; lines.size() < 3 * ProgressMeter::kStep; ++i) lines += "line " + std::to_string(i) + "\r\n";
    const std::string path = folder_ / "long.txt";
    WriteBytes(path, lines);
    int reports = 0;
    const ProgressCallback cancelAtTheSecond = [&](std::uint64_t done, std::uint64_t total) {
        EXPECT_GE(total, lines.size());
        EXPECT_LE(done, total);
        return ++reports < 2;
    };
    CListCtrl fresh;
    CodePage used = CodePage::Cp932;
    std::optional<FileStamp> stamp;
    const std::optional<FileError> read = doc_.ReadFile(path, std::nullopt, cancelAtTheSecond, fresh, used, stamp);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->reason, FileErrorReason::Cancelled);
    EXPECT_EQ(reports, 2);
    ExpectDocumentAsBefore();

    // The list is that of the long file now; a cancelled save leaves the file and no
    // temporary file behind.
    ASSERT_FALSE(doc_.OpenFile(path));
    list_.SetItemText(0, "changed");
    reports = 0;
    const std::optional<FileError> saved = doc_.WriteFile(path, NonRegularTarget::Refuse, cancelAtTheSecond);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->reason, FileErrorReason::Cancelled);
    EXPECT_FALSE(saved->fileChanged);
    EXPECT_EQ(test::FirstDifference(ReadBytes(path), lines), "");
    EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"before.txt", "long.txt"}));

    // A file with a second name is written in place: stopping there would leave it half
    // written, so the save goes on to the end.
#ifdef _WIN32
    ASSERT_TRUE(CreateHardLinkW(WidePath(folder_ / "other name").c_str(), WidePath(path).c_str(), nullptr));
#else
    ASSERT_EQ(::link(path.c_str(), (folder_ / "other name").c_str()), 0);
#endif
    reports = 0;
    EXPECT_FALSE(doc_.WriteFile(path, NonRegularTarget::Refuse, cancelAtTheSecond));
    EXPECT_GE(reports, 2);
    EXPECT_EQ(ReadBytes(folder_ / "other name").substr(0, 9), "changed\r\n");
}

TEST_F(RenumDocTest, WritesIntoAnOpenDescriptor) {
    int fds[2];
#ifdef _WIN32
    ASSERT_EQ(_pipe(fds, 4096, _O_BINARY), 0);
#else
    ASSERT_EQ(::pipe(fds), 0);
#endif
    ASSERT_FALSE(doc_.WriteToStream(fds[1], "standard output"));
    ::close(fds[1]);
    char bytes[64];
    const ssize_t n = ::read(fds[0], bytes, sizeof bytes);
    ::close(fds[0]);
    EXPECT_EQ(std::string(bytes, n > 0 ? n : 0), "kept 1\r\nkept 2\r\n");
    EXPECT_TRUE(doc_.IsModified());  // writing a copy is not saving the document
}

TEST_F(RenumDocTest, NewDocumentIsUntitledAndUnmodifiedAndKeepsTheList) {
    EXPECT_TRUE(doc_.OnNewDocument());
    EXPECT_FALSE(doc_.IsModified());
    EXPECT_EQ(doc_.GetPathName(), "");
    EXPECT_EQ(doc_.GetTitle(), "");
    EXPECT_EQ(list_.GetItemCount(), 2);
}

TEST(FileErrorWording, NamesWhatFailedTheFileAndWhy) {
    EXPECT_EQ(DescribeFileError({FileOperation::Read, "/dev/zero", FileErrorReason::NotRegularFile, 0}),
              "cannot read '/dev/zero': not a regular file");
    EXPECT_EQ(DescribeFileError({FileOperation::Read, "big", FileErrorReason::TooLarge, 0}),
              "cannot read 'big': too large for memory");
#ifdef _WIN32
    // The system's own English words, without their full stop.
    const std::string missing = SystemErrorText(ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(missing.empty());
    EXPECT_NE(missing.back(), '.');
    EXPECT_EQ(DescribeFileError({FileOperation::Open, "a.txt", FileErrorReason::System, ERROR_FILE_NOT_FOUND}),
              "cannot open 'a.txt': " + missing);
    EXPECT_EQ(DescribeFileError({FileOperation::Write, "c", FileErrorReason::System, ERROR_DISK_FULL, true}),
              "cannot write 'c': " + SystemErrorText(ERROR_DISK_FULL) + "; the file may be incomplete");
#else
    EXPECT_EQ(DescribeFileError({FileOperation::Open, "a.txt", FileErrorReason::System, ENOENT}),
              "cannot open 'a.txt': No such file or directory");
    EXPECT_EQ(DescribeFileError({FileOperation::Replace, "b", FileErrorReason::System, EXDEV}),
              "cannot replace 'b': Invalid cross-device link");
    EXPECT_EQ(DescribeFileError({FileOperation::Write, "c", FileErrorReason::System, EIO, true}),
              "cannot write 'c': Input/output error; the file may be incomplete");

    // The step that failed, and where; the copy of a file left changed; names quoted.
    FileError temporary{FileOperation::CreateTemporary, "/proc/self/status", FileErrorReason::System, ENOENT};
    temporary.folder = "/proc/self";
    EXPECT_EQ(DescribeFileError(temporary),
              "cannot create a temporary file in '/proc/self' to save '/proc/self/status': No such file or directory");
    FileError cut{FileOperation::Write, "a\nb", FileErrorReason::System, EIO, true};
    cut.keptCopy = "/c/.a.tavrin-old-1";
    EXPECT_EQ(DescribeFileError(cut), "cannot write 'a'$'\\n''b': Input/output error; the file may be incomplete, "
                                      "its old content is kept in '/c/.a.tavrin-old-1'");
    EXPECT_EQ(DescribeFileError({FileOperation::Replace, "d", FileErrorReason::NotKept, 0}),
              "cannot replace 'd': its owner, group, access list or extended attributes cannot be given to a new file");
#endif
}

#ifndef _WIN32  // the changes are made with POSIX's calls
TEST_F(RenumDocTest, TellsAChangeOnDiskSinceTheFileWasOpenedOrSaved) {
    const std::string path = folder_ / "watched.txt";
    const std::string other = folder_ / "other.txt";
    WriteBytes(path, "a 1\r\n");
    ASSERT_FALSE(doc_.OpenFile(path));
    EXPECT_FALSE(doc_.ChangeOnDisk());
    const struct {
        const char* what;
        std::function<void()> change;
        bool told;
    } cases[] = {
        {"another program appends", [&] { WriteBytes(path, "a 1\r\nb 2\r\n"); }, true},
        {"it is written with the same size, its time set back",
         [&] {
             const auto written = std::filesystem::last_write_time(path);
             WriteBytes(path, "x 1\r\n");
             std::filesystem::last_write_time(path, written - std::chrono::hours(24));
         },
         true},
        {"another file is renamed over it",
         [&] { WriteBytes(other, "a 1\r\n"); ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0); }, true},
        {"it is removed", [&] { ASSERT_EQ(::unlink(path.c_str()), 0); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(doc_.SaveFile(path));  // a save of its own is no change
        EXPECT_FALSE(doc_.ChangeOnDisk());
        c.change();
        EXPECT_EQ(doc_.ChangeOnDisk() == StampOf(path), true);
        EXPECT_EQ(doc_.ChangeOnDisk().has_value(), c.told);
    }
}
#endif

}  // namespace
}  // namespace tavrin
