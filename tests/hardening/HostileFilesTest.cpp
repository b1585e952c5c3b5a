// Opening files that are not what a text editor expects. Each gives the lines the
// reading rules make of it, or an error naming the file, and then the document is as
// it was; none crashes, hangs or silently loses a byte.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/ListCtrl.h"
#include "document/RenumDoc.h"
#include "tests/hardening/HardeningSupport.h"
#include "tests/hardening/ReadingRules.h"

namespace tavrin::hardening {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const CListCtrl& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.GetItemCount(); ++i) lines.emplace_back(list.GetItemText(i));
    return lines;
}

// Runs body in a child that may have 256 MB of address space; returns its exit status.
int RunInChildWithLittleMemory(const std::function<int()>& body) {
    return RunInChild([&] {
        const rlimit limit{256u << 20, 256u << 20};
        if (setrlimit(RLIMIT_AS, &limit) != 0) return 2;
        return body();
    });
}

class HostileFilesTest : public ::testing::Test {
protected:
    // A document in use: lines, a selection, a name and unsaved changes (Renumber marks
    // the document modified even where the number stays as it was).
    void SetUp() override {
        WriteBytes(before_, "kept 1\r\nkept 2\r\n");
        ASSERT_FALSE(doc_.OpenFile(before_.string()));
        list_.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_ALL);
        doc_.Renumber({.start = 2});
    }

    // The open must fail, name the file, and leave the document as it was.
    void ExpectRefused(const std::string& path) {
        const std::optional<FileError> error = doc_.OpenFile(path);
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(DescribeFileError(*error).find(path), std::string::npos) << DescribeFileError(*error);
        EXPECT_EQ(Lines(list_), (std::vector<std::string>{"kept 1", "kept 2"}));
        EXPECT_EQ(list_.GetItemState(1, LVIS_ALL), LVIS_SELECTED | LVIS_FOCUSED);
        EXPECT_EQ(doc_.GetPathName(), before_.string());
        EXPECT_TRUE(doc_.IsModified());
    }

    // The open must succeed with the lines the reading rules make of bytes.
    void ExpectReadAsTheRulesSay(const fs::path& path, const std::string& bytes) {
        ASSERT_FALSE(doc_.OpenFile(path.string()));
        EXPECT_EQ(CheckPieces(FileLines(bytes), Lines(list_)), "");
        EXPECT_FALSE(doc_.IsModified());
        EXPECT_EQ(list_.GetNextItem(-1, LVNI_SELECTED), -1);
    }

    // Opening bytes and saving them again gives back exactly expected.
    void ExpectRoundTrip(const std::string& bytes, const std::string& expected) {
        const fs::path path = folder_ / "round-trip.txt";
        WriteBytes(path, bytes);
        ASSERT_FALSE(doc_.OpenFile(path.string()));
        ASSERT_FALSE(doc_.SaveFile(path.string()));
        EXPECT_EQ(ReadBytes(path), expected);
    }

    OpenTempFolder folder_;
    const fs::path before_ = folder_ / "before.txt";
    CRenumDoc doc_;
    CListCtrl& list_ = doc_.GetListCtrl();
};

// Runs an open in a child with an alarm, for files that could make a reader wait
// forever; the child exits 0 when the open was refused without waiting.
int OpenInChildWithAlarm(CRenumDoc& doc, const std::string& path) {
    return RunInChild([&] {
        alarm(10);
        return doc.OpenFile(path) ? 0 : 1;
    });
}

TEST_F(HostileFilesTest, EmptyFileGivesAnEmptyListAndSavesAsZeroBytes) {
    const fs::path path = folder_ / "empty.txt";
    WriteBytes(path, "");
    ASSERT_FALSE(doc_.OpenFile(path.string()));
    EXPECT_EQ(list_.GetItemCount(), 0);
    ASSERT_FALSE(doc_.SaveFile(path.string()));
    EXPECT_EQ(fs::file_size(path), 0u);
}

TEST_F(HostileFilesTest, OneLineOfFiftyMegabytesLosesNoByte) {
    const std::string bytes = std::string(50'000'000, 'x') + "\r\n";
    const fs::path path = folder_ / "one-line.txt";
    WriteBytes(path, bytes);
    ExpectReadAsTheRulesSay(path, bytes);
    EXPECT_EQ(list_.GetItemCount(), (50'000'000 + 1022) / 1023);
}

TEST_F(HostileFilesTest, BinaryFilesKeepEveryByteTheRulesKeep) {
    std::mt19937 random(6);
    std::string noise(1 << 20, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    std::string nuls(4096, '\0');
    nuls += "after\nthe nuls\0tail\r\n";
    for (const std::string& bytes : {noise, nuls}) {
        const fs::path path = folder_ / "binary.bin";
        WriteBytes(path, bytes);
        ExpectReadAsTheRulesSay(path, bytes);
    }
}

TEST_F(HostileFilesTest, InvalidTextAndLoneCarriageReturnsComeBackByteForByte) {
    const struct {
        const char* name;
        std::string bytes;
        std::string saved;
    } cases[] = {
        {"invalid UTF-8", "\xff\xfe\r\n\xc3\x28 \xe2\x82\r\n\xed\xa0\x80 \xf4\x90\x80\x80\r\n",
         "\xff\xfe\r\n\xc3\x28 \xe2\x82\r\n\xed\xa0\x80 \xf4\x90\x80\x80\r\n"},
        {"UTF-8 cut at the end", "\xe3\x81\x82\xe3\x81", "\xe3\x81\x82\xe3\x81\r\n"},
        {"invalid CP932", "\x81\r\n\x81\x7f\xa0\xfd\xfe\xff\r\n\x82", "\x81\r\n\x81\x7f\xa0\xfd\xfe\xff\r\n\x82\r\n"},
        {"lone CRs", "a\rb\r\r\n\r\rc\r", "a\rb\r\r\n\r\rc\r\r\n"},
        {"only CRs", "\r\r\r", "\r\r\r\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRoundTrip(c.bytes, c.saved);
    }
}

TEST_F(HostileFilesTest, TenMillionEmptyLines) {
    const fs::path path = folder_ / "empty-lines.txt";
    WriteBytes(path, std::string(10'000'000, '\n'));
    ASSERT_FALSE(doc_.OpenFile(path.string()));
    ASSERT_EQ(list_.GetItemCount(), 10'000'000);
    bool allEmpty = true;
    for (int i = 0; i < list_.GetItemCount(); ++i) allEmpty = allEmpty && list_.GetItemText(i).empty();
    EXPECT_TRUE(allEmpty);
    ASSERT_FALSE(doc_.SaveFile(path.string()));
    EXPECT_EQ(fs::file_size(path), 20'000'000u);
}

TEST_F(HostileFilesTest, FileTooLargeForMemoryIsAnErrorNotACrash) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit would allow";
#endif
    // 20,000,000 empty lines need some 320 MB of line records; the child may have 256 MB.
    const fs::path path = folder_ / "many-lines.txt";
    WriteBytes(path, std::string(20'000'000, '\n'));
    const int status = RunInChildWithLittleMemory([&] {
        ExpectRefused(path.string());
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(HostileFilesTest, FileThatFitsIsReadWhateverItsFirstLinesSuggest) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit would allow";
#endif
    // The records are reserved for the lines the first 4096 suggest, and grow as the
    // lines come where that was too few. The child may have 256 MB.
    const std::string longLine = std::string(1000, 'x') + "\n";
    const auto longLines = [&](int count) {
        std::string bytes;
        for (int i = 0; i < count; ++i) bytes += longLine;
        return bytes;
    };
    const struct {
        const char* name;
        std::function<std::string()> bytes;
        int lines;
        std::string line4096;
    } cases[] = {
        // From its start the file looks like 27,000,000 lines (some 480 MB of records);
        // it needs 25 MB.
        {"4096 empty lines, then 24 MB in lines of 1000 bytes",
         [&] { return std::string(4096, '\n') + longLines(24'000); }, 4096 + 24'000, std::string(1000, 'x')},
        // The records reserved soon fill; growing them fourfold past 4,194,304 would
        // take 268 MB, and the 72 MB they need fit.
        {"4096 lines of 1000 bytes, then 4,500,000 empty lines",
         [&] { return longLines(4096) + std::string(4'500'000, '\n'); }, 4096 + 4'500'000, ""},
    };
    const fs::path path = folder_ / "lines.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.bytes());
        const int status = RunInChildWithLittleMemory([&] {
            if (doc_.OpenFile(path.string())) return 1;
            return list_.GetItemCount() == c.lines && list_.GetItemText(4096) == c.line4096 ? 0 : 3;
        });
        EXPECT_EQ(status, 0);
    }
}

TEST_F(HostileFilesTest, WhatIsNotARegularFileIsRefusedWithoutReading) {
    const fs::path fifo = folder_ / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path linkToZero = folder_ / "looks-like-a-file.txt";
    fs::create_symlink("/dev/zero", linkToZero);
    for (const std::string& path : {folder_.Path().string(), std::string("/dev/zero"), fifo.string(),
                                   std::string("/dev/null"), linkToZero.string()}) {
        SCOPED_TRACE(path);
        // In a child first: if the open waited or read forever, the alarm ends it.
        const int status = OpenInChildWithAlarm(doc_, path);
        ASSERT_NE(status, 128 + SIGALRM) << "the open did not come back";
        EXPECT_EQ(status, 0);
        ExpectRefused(path);
    }
}

TEST_F(HostileFilesTest, MissingAndUnreadableFiles) {
    ExpectRefused(folder_ / "no-such-file.txt");
    ExpectRefused((folder_.Path() / "no-such-folder" / "file.txt").string());
    ExpectRefused("");

    if (!CanTestPermissions()) GTEST_SKIP() << "cannot run as a user whom permission bits bind";
    const fs::path secret = folder_ / "secret.txt";
    WriteBytes(secret, "not for everyone\r\n");
    fs::permissions(secret, fs::perms(0600));
    const int status = RunInChild([&] {
        if (!DropRootPrivileges()) return 2;
        ExpectRefused(secret.string());
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(HostileFilesTest, FileThatShrinksOrGrowsWhileRead) {
    // Another process cuts the file short and writes it out again, over and over, while
    // it is opened again and again. Every byte that is there at all is always the same,
    // so each open gives "line" lines (the last perhaps cut short) or an error.
    const fs::path path = folder_ / "changing.txt";
    std::string full;
    for (int i = 0; i < 200000; ++i) full += "line\n";
    WriteBytes(path, full);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        alarm(30);
        for (std::size_t n = 0;; n = (n + 7919 * 5) % full.size()) {
            const int fd = open(path.c_str(), O_WRONLY);
            if (ftruncate(fd, static_cast<off_t>(n)) != 0 || pwrite(fd, full.data(), n, 0) < 0) _exit(1);
            close(fd);
        }
    }
    for (int round = 0; round < 30; ++round) {
        if (doc_.OpenFile(path.string())) continue;
        bool likeTheFile = true;
        for (int i = 0; i < list_.GetItemCount(); ++i) {
            const std::string_view line = list_.GetItemText(i);
            likeTheFile = likeTheFile && std::string_view("line").starts_with(line);
        }
        EXPECT_TRUE(likeTheFile) << "round " << round;
    }
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
}

}  // namespace
}  // namespace tavrin::hardening
