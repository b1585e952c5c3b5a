// Replacing a file: what a successful save keeps (permissions, owner, links), and that a
// failure at any step leaves the original byte for byte and no temporary file.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include <linux/capability.h>
#include <sys/acl.h>
#include <sys/xattr.h>

#include "document/Reservation.h"
#include "document/SafeSave.h"
#include "tests/document/FileTestSupport.h"

namespace tavrin {
namespace {

using test::ReadBytes;
using test::StatOf;
using test::WriteBytes;

constexpr uid_t kNobody = 65534;

std::function<void(ByteStream&)> Writer(const std::string& bytes) {
    return [bytes](ByteStream& stream) { stream.Write(bytes.data(), bytes.size()); };
}

std::optional<FileError> Save(const std::string& path, const std::string& bytes,
                              NonRegularTarget nonRegular = NonRegularTarget::Refuse) {
    return SaveFileSafely(path, bytes.size(), Writer(bytes), nonRegular);
}

class SafeSaveTest : public ::testing::Test {
protected:
    void SetUp() override { WriteBytes(file_, kOriginal); }

    void ExpectOriginalAlone() {
        EXPECT_EQ(ReadBytes(file_), kOriginal);
        EXPECT_EQ(folder_.Names(), std::vector<std::string>{"lines.txt"});
    }

    static constexpr const char* kOriginal = "original 1\r\noriginal 2\r\n";
    const std::string kNew = "new 1\r\nnew 2\r\nnew 3\r\n";
    test::TempFolder folder_;
    std::string file_ = folder_ / "lines.txt";
};

TEST_F(SafeSaveTest, ReplacesTheFileKeepingItsPermissionsAndOwner) {
    ASSERT_EQ(::chmod(file_.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(file_.c_str(), kNobody, kNobody), 0);
    }
    const ino_t before = StatOf(file_).st_ino;

    ASSERT_FALSE(Save(file_, kNew));
    EXPECT_EQ(ReadBytes(file_), kNew);
    const struct stat after = StatOf(file_);
    EXPECT_NE(after.st_ino, before);  // a new file took the name: the old one was never opened for writing
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(after.st_uid, kNobody);
    }
    EXPECT_EQ(folder_.Names(), std::vector<std::string>{"lines.txt"});
}

TEST_F(SafeSaveTest, CreatesANewFileWithTheUmasksMode) {
    const mode_t old = ::umask(027);
    const std::optional<FileError> error = Save(folder_ / "new.txt", kNew);
    ::umask(old);
    ASSERT_FALSE(error);
    EXPECT_EQ(ReadBytes(folder_ / "new.txt"), kNew);
    EXPECT_EQ(StatOf(folder_ / "new.txt").st_mode & 07777, 0640u);
}

TEST_F(SafeSaveTest, ASymbolicLinksTargetIsReplacedAndTheLinkStays) {
    ASSERT_EQ(::mkdir((folder_ / "links").c_str(), 0755), 0);
    const std::string link = folder_ / "links/link.txt";
    const std::string dangling = folder_ / "links/dangling.txt";
    ASSERT_EQ(::symlink("../lines.txt", link.c_str()), 0);
    ASSERT_EQ(::symlink("../created.txt", dangling.c_str()), 0);
    ASSERT_EQ(::chmod(file_.c_str(), 0604), 0);

    ASSERT_FALSE(Save(link, kNew));
    EXPECT_TRUE(S_ISLNK(StatOf(link).st_mode));
    EXPECT_EQ(std::filesystem::read_symlink(link), "../lines.txt");
    EXPECT_EQ(ReadBytes(file_), kNew);
    EXPECT_EQ(StatOf(file_).st_mode & 07777, 0604u);

    ASSERT_FALSE(Save(dangling, kNew));
    EXPECT_TRUE(S_ISLNK(StatOf(dangling).st_mode));
    EXPECT_EQ(ReadBytes(folder_ / "created.txt"), kNew);
    EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"created.txt", "lines.txt", "links"}));
}

TEST_F(SafeSaveTest, AFileWithHardLinksIsWrittenInPlace) {
    const std::string other = folder_ / "other-name.txt";
    ASSERT_EQ(::link(file_.c_str(), other.c_str()), 0);
    const ino_t before = StatOf(file_).st_ino;
    ASSERT_FALSE(Save(file_, kNew));
    EXPECT_EQ(ReadBytes(other), kNew);
    EXPECT_EQ(StatOf(file_).st_ino, before);
    EXPECT_EQ(StatOf(file_).st_nlink, 2u);

    ASSERT_FALSE(Save(other, "x\r\n"));  // shorter than before: the rest is cut off
    EXPECT_EQ(ReadBytes(file_), "x\r\n");
}

TEST_F(SafeSaveTest, AFolderWeMayNotWriteGetsTheFileWrittenInPlace) {
    const std::string readOnly = folder_ / "read-only";
    ASSERT_EQ(::mkdir(readOnly.c_str(), 0755), 0);
    const std::string file = readOnly + "/lines.txt";
    WriteBytes(file, kOriginal);
    const ino_t before = StatOf(file).st_ino;
    const bool root = ::geteuid() == 0;
    if (root) {
        // Permission bits bind only a user other than root: the save runs as nobody.
        ASSERT_EQ(::chmod(folder_.Path().c_str(), 0755), 0);
        ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
    } else {
        ASSERT_EQ(::chmod(readOnly.c_str(), 0555), 0);
    }
    // The old content is kept in the user's cache folder while the file is written.
    const std::string cache = folder_ / "cache";
    ASSERT_EQ(::mkdir(cache.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(cache.c_str(), 0777), 0);
    const int status = test::RunInChild([&] {
        if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) return 3;
        ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        return Save(file, kNew) ? 1 : 0;
    });
    ::chmod(readOnly.c_str(), 0755);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(file), kNew);
    EXPECT_EQ(StatOf(file).st_ino, before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(readOnly), {}), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cache + "/tavrin"), {}), 0);  // removed when done
}

TEST_F(SafeSaveTest, AFailingWriteLeavesTheOriginal) {
    const auto failHalfway = [this](ByteStream& stream) {
        stream.Write(kNew.data(), 5);
        throw FileException(FileError{FileOperation::Write, file_, FileErrorReason::System, ENOSPC});
    };
    const std::string other = folder_ / "hard-link.txt";
    for (const bool hardLinked : {false, true}) {
        // In place, the old content is put back from the copy kept while writing.
        SCOPED_TRACE(hardLinked ? "in place" : "through a temporary file");
        if (hardLinked) {
            ASSERT_EQ(::link(file_.c_str(), other.c_str()), 0);
        }
        const std::optional<FileError> error = SaveFileSafely(file_, kNew.size(), failHalfway);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->error, ENOSPC);
        EXPECT_FALSE(error->fileChanged);
        EXPECT_EQ(ReadBytes(file_), kOriginal);
    }
    EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"hard-link.txt", "lines.txt"}));
}

TEST_F(SafeSaveTest, AFileSizeLimitLeavesTheOriginal) {
    // The limit stands for a full disk: writing past it fails with EFBIG.
    const std::string other = folder_ / "hard-link.txt";
    for (const bool hardLinked : {false, true}) {
        SCOPED_TRACE(hardLinked ? "in place" : "through a temporary file");
        if (hardLinked) {
            ASSERT_EQ(::link(file_.c_str(), other.c_str()), 0);
        }
        const int status = test::RunInChild([&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{40, 40};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
            const std::optional<FileError> error = Save(file_, std::string(1000, 'n'));
            if (!error) return 1;
            return error->error == EFBIG && !error->fileChanged ? 0 : 2;
        });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(ReadBytes(file_), kOriginal);
        EXPECT_EQ(StatOf(file_).st_size, static_cast<off_t>(std::string(kOriginal).size()));
    }
    EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"hard-link.txt", "lines.txt"}));
}

TEST_F(SafeSaveTest, AFailingRenameLeavesTheOriginal) {
    SetBeforeReplaceHookForTesting([](const std::string& temp) {
        std::remove(temp.c_str());
    });
    const std::optional<FileError> error = Save(file_, kNew);
    SetBeforeReplaceHookForTesting(nullptr);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->operation, FileOperation::Replace);
    EXPECT_EQ(error->error, ENOENT);
    ExpectOriginalAlone();
}

// The new content has no name while it is written; where the file system has no
// unnamed files (vfat, some network file systems), a named one of mode 0600 stands in.
TEST_F(SafeSaveTest, TheTemporaryFileIsPrivateUntilItIsComplete) {
    ASSERT_EQ(::chmod(file_.c_str(), 0644), 0);
    static std::string seen;
    SetBeforeReplaceHookForTesting([](const std::string& temp) { seen = ReadBytes(temp); });
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        SetUnnamedTemporaryFilesForTesting(unnamed);
        seen.clear();
        const std::function<void(ByteStream&)> write = [&](ByteStream& stream) {
            int temporaries = 0;
            for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
                if (entry.path().filename() == "lines.txt") continue;
                ++temporaries;
                EXPECT_EQ(StatOf(entry.path()).st_mode & 07777, 0600u);  // nobody else may read it
            }
            EXPECT_EQ(temporaries, unnamed ? 0 : 1);
            stream.Write(kNew.data(), kNew.size());
        };
        const std::optional<FileError> error = SaveFileSafely(file_, kNew.size(), write);
        ASSERT_FALSE(error);
        EXPECT_EQ(seen, kNew);  // synced whole before it takes the name
        EXPECT_EQ(StatOf(file_).st_mode & 07777, 0644u);
        EXPECT_EQ(folder_.Names(), std::vector<std::string>{"lines.txt"});
    }
    SetUnnamedTemporaryFilesForTesting(true);
    SetBeforeReplaceHookForTesting(nullptr);
}

// A kill while the content is written leaves nothing beside the file, which is still
// the old one; with a named temporary file, as before, that file is left.
TEST_F(SafeSaveTest, AKillBeforeTheNewFileIsLinkedLeavesNothing) {
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        const int status = test::RunInChild([&] {
            SetUnnamedTemporaryFilesForTesting(unnamed);
            const auto write = [&](ByteStream& stream) {
                stream.Write(kNew.data(), 5);
                ::raise(SIGKILL);
            };
            return SaveFileSafely(file_, kNew.size(), write) ? 1 : 0;
        });
        EXPECT_EQ(status, 128 + SIGKILL);
        EXPECT_EQ(ReadBytes(file_), kOriginal);
        EXPECT_EQ(folder_.Names().size(), unnamed ? 1u : 2u);
        for (const std::string& name : folder_.Names())
            if (name != "lines.txt") ::unlink((folder_ / name).c_str());
    }
}

TEST_F(SafeSaveTest, OnlyRegularFilesAreReplaced) {
    const std::string folder = folder_ / "a-folder";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::optional<FileError> intoFolder = Save(folder, kNew);
    ASSERT_TRUE(intoFolder);
    EXPECT_EQ(intoFolder->error, EISDIR);
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    const std::optional<FileError> device = Save("/dev/null", kNew);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->reason, FileErrorReason::NotRegularFile);
    EXPECT_TRUE(S_ISCHR(StatOf("/dev/null").st_mode));
    EXPECT_FALSE(Save("/dev/null", kNew, NonRegularTarget::WriteInto));
}

TEST_F(SafeSaveTest, APipeIsWrittenStraightInto) {
    const std::string fifo = folder_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const pid_t reader = ::fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) ::_exit(ReadBytes(fifo) == kNew ? 0 : 1);
    ASSERT_FALSE(Save(fifo, kNew, NonRegularTarget::WriteInto));
    int status = 0;
    ::waitpid(reader, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));
}

TEST_F(SafeSaveTest, ContentOfUnknownSizeOnlyEverReplacesTheFile) {
    ASSERT_FALSE(SaveFileSafelyByReplacing(file_, Writer(kNew)));
    EXPECT_EQ(ReadBytes(file_), kNew);

    // A file with a second name would be written in place: refused, both names kept.
    WriteBytes(file_, kOriginal);
    const std::string other = folder_ / "other-name.txt";
    ASSERT_EQ(::link(file_.c_str(), other.c_str()), 0);
    const std::optional<FileError> linked = SaveFileSafelyByReplacing(file_, Writer(kNew));
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->error, EMLINK);
    EXPECT_FALSE(linked->fileChanged);
    EXPECT_EQ(ReadBytes(file_), kOriginal);
    EXPECT_EQ(ReadBytes(other), kOriginal);
    ASSERT_EQ(::unlink(other.c_str()), 0);

    // A pipe would be written straight into: refused.
    const std::string fifo = folder_ / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::optional<FileError> piped = SaveFileSafelyByReplacing(fifo, Writer(kNew));
    ASSERT_TRUE(piped);
    EXPECT_EQ(piped->reason, FileErrorReason::NotRegularFile);
}

TEST_F(SafeSaveTest, TellsWhetherASaveGoesThroughATemporaryFile) {
    const std::string other = folder_ / "other-name.txt", link = folder_ / "link.txt", fifo = folder_ / "pipe";
    ASSERT_EQ(::symlink(file_.c_str(), link.c_str()), 0);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_TRUE(ReplacedThroughTemporaryFile(folder_ / "new.txt"));
    EXPECT_TRUE(ReplacedThroughTemporaryFile(file_));
    EXPECT_TRUE(ReplacedThroughTemporaryFile(link));
    EXPECT_FALSE(ReplacedThroughTemporaryFile(fifo));
    EXPECT_FALSE(ReplacedThroughTemporaryFile(folder_.Path().string()));
    EXPECT_FALSE(ReplacedThroughTemporaryFile(folder_ / "no/such/folder.txt"));
    ASSERT_EQ(::link(file_.c_str(), other.c_str()), 0);
    EXPECT_FALSE(ReplacedThroughTemporaryFile(file_));
}

// The access ACL in its long text form; empty where the file system keeps none.
std::string AclText(const std::string& path) {
    const acl_t acl = acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    if (acl == nullptr) return {};
    char* text = acl_to_text(acl, nullptr);
    std::string result = text != nullptr ? text : "";
    acl_free(text);
    acl_free(acl);
    return result;
}

TEST_F(SafeSaveTest, TheAccessListAndExtendedAttributesAreKept) {
    // group::r-- with a mask of rw-: the mode's group bits are the mask, not the group's rights.
    ASSERT_EQ(::chmod(file_.c_str(), 0640), 0);
    const acl_t acl = acl_from_text("u::rw-,u:daemon:rw-,g::r--,m::rw-,o::---");
    ASSERT_NE(acl, nullptr);
    const int aclSet = acl_set_file(file_.c_str(), ACL_TYPE_ACCESS, acl);
    acl_free(acl);
    if (aclSet != 0) GTEST_SKIP() << "this file system keeps no ACLs: " << std::strerror(errno);
    if (::setxattr(file_.c_str(), "user.origin", "keep", 4, 0) != 0)
        GTEST_SKIP() << "this file system keeps no user attributes: " << std::strerror(errno);
    const std::string before = AclText(file_);
    const ino_t inode = StatOf(file_).st_ino;

    ASSERT_FALSE(Save(file_, kNew));
    EXPECT_EQ(ReadBytes(file_), kNew);
    EXPECT_NE(StatOf(file_).st_ino, inode);  // replaced, not written in place
    EXPECT_EQ(AclText(file_), before);
    EXPECT_EQ(StatOf(file_).st_mode & 07777, 0660u);
    char value[16] = {};
    EXPECT_EQ(::getxattr(file_.c_str(), "user.origin", value, sizeof value), 4);
    EXPECT_STREQ(value, "keep");
    EXPECT_EQ(folder_.Names(), std::vector<std::string>{"lines.txt"});
}

// The kernel clears a file capability on every write and every change of owner: it is
// given after both, so a program file keeps what setcap gave it.
TEST_F(SafeSaveTest, AFileCapabilitySurvivesTheSave) {
    if (::geteuid() != 0) GTEST_SKIP() << "setting a file capability needs root";
    ASSERT_EQ(::chmod(file_.c_str(), 0755), 0);
    ASSERT_EQ(::chown(file_.c_str(), kNobody, kNobody), 0);
    vfs_cap_data capability{};  // cap_net_raw+ep, as setcap writes it
    capability.magic_etc = VFS_CAP_REVISION_2 | VFS_CAP_FLAGS_EFFECTIVE;
    capability.data[0].permitted = 1u << CAP_NET_RAW;
    if (::setxattr(file_.c_str(), "security.capability", &capability, XATTR_CAPS_SZ_2, 0) != 0)
        GTEST_SKIP() << "this file system keeps no file capabilities: " << std::strerror(errno);
    ASSERT_EQ(::setxattr(file_.c_str(), "user.origin", "keep", 4, 0), 0);
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        SetUnnamedTemporaryFilesForTesting(unnamed);
        const ino_t inode = StatOf(file_).st_ino;
        const std::optional<FileError> error = Save(file_, kNew);
        SetUnnamedTemporaryFilesForTesting(true);
        ASSERT_FALSE(error);
        EXPECT_EQ(ReadBytes(file_), kNew);
        EXPECT_NE(StatOf(file_).st_ino, inode);
        EXPECT_EQ(StatOf(file_).st_mode & 07777, 0755u);
        EXPECT_EQ(StatOf(file_).st_uid, kNobody);
        vfs_cap_data kept{};
        EXPECT_EQ(::getxattr(file_.c_str(), "security.capability", &kept, sizeof kept), XATTR_CAPS_SZ_2);
        EXPECT_EQ(std::memcmp(&kept, &capability, XATTR_CAPS_SZ_2), 0);
        char value[16] = {};
        EXPECT_EQ(::getxattr(file_.c_str(), "user.origin", value, sizeof value), 4);
    }
}

TEST_F(SafeSaveTest, WhereTheFileSystemCannotReserveItsFreeSpaceIsAsked) {
    // Reserving fails as on ext2; the free space is asked instead. Failing outright, it
    // refuses before a byte has changed.
    const std::string other = folder_ / "hard-link.txt";
    ASSERT_EQ(::link(file_.c_str(), other.c_str()), 0);
    static int reserveError;
    SetReserveCallForTesting([](int, off_t) {
        errno = reserveError;
        return -1;
    });
    const struct {
        int reserveError;
        std::uint64_t size;
        int saveError;
    } cases[] = {
        {EOPNOTSUPP, kNew.size(), 0},
        {EOPNOTSUPP, std::uint64_t{1} << 62, ENOSPC},  // more than any disk holds
        {ENOSPC, kNew.size(), ENOSPC},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::strerror(c.reserveError) + std::string(" for ") + std::to_string(c.size));
        WriteBytes(file_, kOriginal);
        reserveError = c.reserveError;
        const std::optional<FileError> error = SaveFileSafely(file_, c.size, Writer(kNew));
        EXPECT_EQ(error ? error->error : 0, c.saveError);
        EXPECT_EQ(ReadBytes(other), c.saveError == 0 ? kNew : kOriginal);
        EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"hard-link.txt", "lines.txt"}));
    }
    SetReserveCallForTesting(nullptr);
}

TEST_F(SafeSaveTest, ASignalDuringTheSaveLeavesNoTemporaryFile) {
    // The writer is stopped by a signal halfway; the process ends as the signal asks,
    // the temporary file removed. An ignored signal stays ignored and the save goes on.
    const struct {
        int signal;
        bool ignored;
    } cases[] = {
        {SIGINT, false}, {SIGTERM, false}, {SIGHUP, false}, {SIGQUIT, false}, {SIGHUP, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.ignored ? ", ignored" : ""));
        const int status = test::RunInChild([&] {
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            if (c.ignored) std::signal(c.signal, SIG_IGN);
            const std::string half(1 << 20, 'x');
            const auto write = [&](ByteStream& stream) {
                stream.Write(half.data(), half.size());
                ::raise(c.signal);
                stream.Write(half.data(), half.size());
            };
            return SaveFileSafely(file_, 2 * half.size(), write) ? 1 : 0;
        });
        EXPECT_EQ(status, c.ignored ? 0 : 128 + c.signal);
        EXPECT_EQ(folder_.Names(), std::vector<std::string>{"lines.txt"});
        EXPECT_EQ(ReadBytes(file_).size(), c.ignored ? std::size_t{2} << 20 : std::string(kOriginal).size());
        WriteBytes(file_, kOriginal);
    }
}

TEST_F(SafeSaveTest, AnInPlaceWriteCutShortLeavesTheOldContentBesideIt) {
    // Nothing can finish or undo a write the process is killed in: the copy of the old
    // content that was kept while writing stays beside the file.
    const std::string other = folder_ / "hard-link.txt";
    ASSERT_EQ(::link(file_.c_str(), other.c_str()), 0);
    for (const int signal : {SIGKILL, SIGTERM}) {
        SCOPED_TRACE(strsignal(signal));
        const int status = test::RunInChild([&] {
            const auto write = [&](ByteStream& stream) {
                stream.Write(kNew.data(), 5);
                ::raise(signal);
            };
            return SaveFileSafely(file_, kNew.size(), write) ? 1 : 0;
        });
        EXPECT_EQ(status, 128 + signal);
        std::vector<std::string> names = folder_.Names();
        ASSERT_EQ(names.size(), 3u);
        const std::string copy = names[0];
        EXPECT_EQ(copy.rfind(".lines.txt.tavrin-old-", 0), 0u) << copy;
        EXPECT_EQ(ReadBytes(folder_ / copy), kOriginal);
        EXPECT_NE(ReadBytes(file_), kOriginal);  // part new: what the copy is there for
        ASSERT_EQ(::unlink((folder_ / copy).c_str()), 0);
        WriteBytes(file_, kOriginal);
    }
}

}  // namespace
}  // namespace tavrin
