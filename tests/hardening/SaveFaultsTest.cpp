// Saving under faults: whatever goes wrong, the file saved over is byte for byte what
// it was (or, where the save got through, wholly the new content), the error says so,
// and no temporary file is left behind. Links, permissions and owner survive a save.
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/ListCtrl.h"
#include "document/RenumDoc.h"
#include "document/SafeSave.h"
#include "tests/hardening/HardeningSupport.h"

namespace tavrin::hardening {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOriginal = "original 1\r\noriginal 2\r\n";

// What a child reports of a save it was expected to refuse.
enum ChildVerdict : int {
    kRefusedCleanly = 0,
    kSaved = 10,
    kClaimsChanged = 11,
    kNoPrivilegesToDrop = 12,
    kWrongOperation = 13,
};

class SaveFaultsTest : public ::testing::Test {
protected:
    SaveFaultsTest() {
        WriteBytes(target_, kOriginal);
    }

    // A document of count lines of about 20 bytes each.
    void FillLines(int count) {
        for (int i = 0; i < count; ++i) list_.InsertItem(i, "new line number " + std::to_string(i));
        newContent_.clear();
        for (int i = 0; i < count; ++i) newContent_ += "new line number " + std::to_string(i) + "\r\n";
    }

    // In a child: the save must fail, saying the file was not changed.
    int SaveMustFail(const fs::path& path) {
        const std::optional<FileError> error = doc_.SaveFile(path.string());
        if (!error) return kSaved;
        if (error->fileChanged) return kClaimsChanged;
        if (DescribeFileError(*error).find(path.string()) == std::string::npos) return kWrongOperation;
        return kRefusedCleanly;
    }

    void ExpectOriginalKept(const fs::path& path = {}) {
        EXPECT_EQ(ReadBytes(path.empty() ? target_ : path), kOriginal);
    }
    void ExpectNoTemporaryLeft(std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        EXPECT_EQ(folder_.Names(), names);
    }

    OpenTempFolder folder_;
    fs::path target_ = folder_ / "lines.txt";
    CRenumDoc doc_;
    CListCtrl& list_ = doc_.GetListCtrl();
    std::string newContent_;
};

TEST_F(SaveFaultsTest, FileSizeLimitReachedMidWrite) {
    FillLines(5000);  // about 100 KB against a limit of 16 KB
    const int status = RunInChild([&] {
        signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of killing us
        const rlimit limit{16384, 16384};
        setrlimit(RLIMIT_FSIZE, &limit);
        return SaveMustFail(target_);
    });
    EXPECT_EQ(status, kRefusedCleanly);
    ExpectOriginalKept();
    ExpectNoTemporaryLeft({"lines.txt"});
}

TEST_F(SaveFaultsTest, FileSizeLimitSignalKillsTheSaveMidWrite) {
    FillLines(5000);
    const int status = RunInChild([&] {
        const rlimit limit{16384, 16384};
        setrlimit(RLIMIT_FSIZE, &limit);
        doc_.SaveFile(target_.string());
        return 0;
    });
    EXPECT_EQ(status, 128 + SIGXFSZ);
    ExpectOriginalKept();  // a temporary file may stay: nobody was left to remove it
}

TEST_F(SaveFaultsTest, NoRoomForAFileWrittenInPlace) {
    // A file with two names is written in place; the room is made sure of first.
    const fs::path other = folder_ / "other-name.txt";
    fs::create_hard_link(target_, other);
    FillLines(5000);
    const int status = RunInChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16384, 16384};
        setrlimit(RLIMIT_FSIZE, &limit);
        return SaveMustFail(target_);
    });
    EXPECT_EQ(status, kRefusedCleanly);
    ExpectOriginalKept();
    ExpectOriginalKept(other);
    EXPECT_EQ(fs::hard_link_count(target_), 2u);
    ExpectNoTemporaryLeft({"lines.txt", "other-name.txt"});
}

TEST_F(SaveFaultsTest, KilledBetweenWritingAndRenaming) {
    FillLines(100);
    const int status = RunInChild([&] {
        SetBeforeReplaceHookForTesting([](const std::string&) { raise(SIGKILL); });
        doc_.SaveFile(target_.string());
        return 0;
    });
    EXPECT_EQ(status, 128 + SIGKILL);
    ExpectOriginalKept();
    // Only the temporary file can be left; the next save still works and leaves only it.
    ASSERT_FALSE(doc_.SaveFile(target_.string()));
    EXPECT_EQ(ReadBytes(target_), newContent_);
    EXPECT_LE(folder_.Names().size(), 2u);
}

TEST_F(SaveFaultsTest, KilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
    FillLines(200000);  // about 4 MB, so that the kill falls at different stages
    std::mt19937 random(20261220);
    for (int round = 0; round < 8; ++round) {
        WriteBytes(target_, kOriginal);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            doc_.SaveFile(target_.string());
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 60000));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        const std::string now = ReadBytes(target_);
        SCOPED_TRACE(round);
        EXPECT_TRUE(now == kOriginal || now == newContent_) << "a file of " << now.size() << " bytes";
    }
}

TEST_F(SaveFaultsTest, TargetReplacedByAFolder) {
    fs::remove(target_);
    fs::create_directory(target_);
    WriteBytes(target_ / "inside.txt", kOriginal);
    FillLines(3);
    EXPECT_EQ(SaveMustFail(target_), kRefusedCleanly);
    EXPECT_TRUE(fs::is_directory(target_));
    ExpectOriginalKept(target_ / "inside.txt");
    ExpectNoTemporaryLeft({"lines.txt"});
}

TEST_F(SaveFaultsTest, FolderWeMayNotWriteTakesTheSaveInPlace) {
    if (!CanTestPermissions()) GTEST_SKIP() << "cannot run as a user whom permission bits bind";
    // The folder is root's and closed to others; the file is open to all.
    fs::permissions(target_, fs::perms(0666));
    FillLines(50);
    const auto inode = [&] { struct stat st{}; stat(target_.c_str(), &st); return st.st_ino; };
    const ino_t before = inode();
    // The copy of the old content, kept while the file is written, goes to the user's
    // cache folder and is removed once the new content is synced.
    OpenTempFolder cache;
    fs::permissions(cache.Path(), fs::perms(0777));
    const int status = RunInChild([&] {
        if (!DropRootPrivileges()) return int{kNoPrivilegesToDrop};
        ::setenv("XDG_CACHE_HOME", cache.Path().c_str(), 1);
        return doc_.SaveFile(target_.string()) ? 1 : 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(target_), newContent_);
    EXPECT_EQ(inode(), before);
    EXPECT_EQ(cache.Names(), std::vector<std::string>{"tavrin"});
    EXPECT_TRUE(fs::is_empty(cache.Path() / "tavrin"));
    EXPECT_EQ(fs::status(target_).permissions(), fs::perms(0666));
    ExpectNoTemporaryLeft({"lines.txt"});
}

TEST_F(SaveFaultsTest, FolderAndFileWeMayNotWrite) {
    if (!CanTestPermissions()) GTEST_SKIP() << "cannot run as a user whom permission bits bind";
    fs::permissions(target_, fs::perms(0644));
    FillLines(50);
    const int status = RunInChild([&] {
        if (!DropRootPrivileges()) return int{kNoPrivilegesToDrop};
        return SaveMustFail(target_);
    });
    EXPECT_EQ(status, kRefusedCleanly);
    ExpectOriginalKept();
    ExpectNoTemporaryLeft({"lines.txt"});
}

TEST_F(SaveFaultsTest, ReadOnlyFileInAFolderWeMayWrite) {
    if (!CanTestPermissions()) GTEST_SKIP() << "cannot run as a user whom permission bits bind";
    // Both belong to the user saving: the folder would let a rename through, but the
    // file says it is not to be written.
    const fs::path mine = folder_ / "mine";
    fs::create_directory(mine);
    const fs::path file = mine / "read-only.txt";
    WriteBytes(file, kOriginal);
    fs::permissions(file, fs::perms(0444));
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() == 0) {
        ASSERT_NE(nobody, nullptr);
        ASSERT_EQ(chown(mine.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        ASSERT_EQ(chown(file.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    FillLines(3);
    const int status = RunInChild([&] {
        if (!DropRootPrivileges()) return int{kNoPrivilegesToDrop};
        return SaveMustFail(file);
    });
    EXPECT_EQ(status, kRefusedCleanly);
    ExpectOriginalKept(file);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0444));
}

TEST_F(SaveFaultsTest, LinksThatLeadNowhereOrInACircle) {
    FillLines(3);
    // A link to a name not there yet: the file is created there, the link stays.
    const fs::path dangling = folder_ / "dangling.txt";
    fs::create_symlink("created.txt", dangling);
    ASSERT_FALSE(doc_.SaveFile(dangling.string()));
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(ReadBytes(folder_ / "created.txt"), newContent_);

    // Links in a circle: an error, and both links as they were.
    const fs::path a = folder_ / "a.txt", b = folder_ / "b.txt";
    fs::create_symlink("b.txt", a);
    fs::create_symlink("a.txt", b);
    EXPECT_EQ(SaveMustFail(a), kRefusedCleanly);
    EXPECT_EQ(fs::read_symlink(a), "b.txt");
    EXPECT_EQ(fs::read_symlink(b), "a.txt");
    ExpectNoTemporaryLeft({"a.txt", "b.txt", "created.txt", "dangling.txt", "lines.txt"});
}

TEST_F(SaveFaultsTest, LinksPermissionsAndOwnerAreKept) {
    FillLines(20);
    // A symbolic link: its target gets the new content, the link stays a link.
    const fs::path link = folder_ / "link.txt";
    fs::create_symlink("lines.txt", link);
    // Another name for the same file.
    const fs::path second = folder_ / "second-name.txt";
    fs::create_hard_link(target_, second);
    ASSERT_FALSE(doc_.SaveFile(link.string()));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "lines.txt");
    EXPECT_EQ(ReadBytes(target_), newContent_);
    EXPECT_EQ(ReadBytes(second), newContent_);
    EXPECT_EQ(fs::hard_link_count(target_), 2u);

    // Unusual permission bits and, as root, another owner.
    const fs::path plain = folder_ / "plain.txt";
    WriteBytes(plain, kOriginal);
    fs::permissions(plain, fs::perms(0604));
    const passwd* nobody = getpwnam("nobody");
    const bool chowned = geteuid() == 0 && nobody && chown(plain.c_str(), nobody->pw_uid, nobody->pw_gid) == 0;
    ASSERT_FALSE(doc_.SaveFile(plain.string()));
    EXPECT_EQ(ReadBytes(plain), newContent_);
    EXPECT_EQ(fs::status(plain).permissions(), fs::perms(0604));
    if (chowned) {
        struct stat st{};
        ASSERT_EQ(stat(plain.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, nobody->pw_uid);
        EXPECT_EQ(st.st_gid, nobody->pw_gid);
    }
    ExpectNoTemporaryLeft({"lines.txt", "link.txt", "plain.txt", "second-name.txt"});
}

TEST_F(SaveFaultsTest, AFileOfAnotherUserStaysTheirs) {
    // A file of daemon's, in a folder that the group users may write, saved by nobody
    // as a member of users: a new file would be nobody's, so it is written in place.
    // getpwnam's answers share one buffer: the ids are copied out at once.
    const passwd* daemon = getpwnam("daemon");
    const std::optional<uid_t> owner = daemon ? std::optional<uid_t>(daemon->pw_uid) : std::nullopt;
    const passwd* nobody = getpwnam("nobody");
    const std::optional<std::pair<uid_t, gid_t>> saver =
        nobody ? std::optional(std::pair(nobody->pw_uid, nobody->pw_gid)) : std::nullopt;
    const group* usersGroup = getgrnam("users");
    const std::optional<gid_t> users = usersGroup ? std::optional<gid_t>(usersGroup->gr_gid) : std::nullopt;
    if (geteuid() != 0 || !owner || !saver || !users) GTEST_SKIP() << "needs root and the users daemon and nobody";
    ASSERT_EQ(chown(folder_.Path().c_str(), 0, *users), 0);
    fs::permissions(folder_.Path(), fs::perms(0775));
    ASSERT_EQ(chown(target_.c_str(), *owner, *users), 0);
    fs::permissions(target_, fs::perms(0664));
    const ino_t before = test::StatOf(target_).st_ino;
    FillLines(50);
    const int status = RunInChild([&] {
        const gid_t groups[] = {*users};
        if (setgroups(1, groups) != 0 || setgid(saver->second) != 0 || setuid(saver->first) != 0) return 3;
        return doc_.SaveFile(target_.string()) ? 1 : 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(target_), newContent_);
    const struct stat after = test::StatOf(target_);
    EXPECT_EQ(after.st_uid, *owner);
    EXPECT_EQ(after.st_gid, *users);
    EXPECT_EQ(after.st_ino, before);
    EXPECT_EQ(after.st_mode & 07777, 0664u);
    ExpectNoTemporaryLeft({"lines.txt"});  // nor the copy of the old content
}

// A small ext2 file system on a loop device: it cannot reserve blocks (fallocate fails
// with EOPNOTSUPP, and glibc's posix_fallocate then fails on a write-only descriptor).
class Ext2Mount {
public:
    explicit Ext2Mount(const TempFolder& folder) : image_(folder / "ext2.img"), point_(folder / "mnt") {
        if (geteuid() != 0) {
            why_ = "mounting needs root";
            return;
        }
        fs::create_directory(point_);
        const std::string make = "truncate -s 2M '" + image_ + "' && mkfs.ext2 -q -F '" + image_ + "' >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) {
            why_ = "mkfs.ext2 failed";
            return;
        }
        const std::string mount = "mount -o loop '" + image_ + "' '" + point_ + "' 2>/dev/null";
        mounted_ = std::system(mount.c_str()) == 0;
        if (!mounted_) why_ = "no loop device to mount an ext2 image on";
    }
    ~Ext2Mount() {
        if (mounted_) (void)std::system(("umount '" + point_ + "'").c_str());
    }
    bool Mounted() const { return mounted_; }
    const std::string& WhyNot() const { return why_; }
    std::string operator/(const std::string& name) const { return point_ + "/" + name; }

private:
    std::string image_;
    std::string point_;
    bool mounted_ = false;
    std::string why_;
};

TEST_F(SaveFaultsTest, AFileSystemThatCannotReserveStillTakesInPlaceWrites) {
    const Ext2Mount ext2(folder_);
    if (!ext2.Mounted()) GTEST_SKIP() << ext2.WhyNot();
    const std::string file = ext2 / "lines.txt";
    const std::string other = ext2 / "other-name.txt";
    const std::string original(50000, 'o');  // blocks that posix_fallocate would read
    WriteBytes(file, original);
    ASSERT_EQ(link(file.c_str(), other.c_str()), 0);

    FillLines(5000);
    ASSERT_FALSE(doc_.SaveFile(file));
    EXPECT_EQ(ReadBytes(other), newContent_);

    // More than the file system holds: refused before a byte changed.
    WriteBytes(file, original);
    FillLines(150000);
    const std::optional<FileError> error = doc_.SaveFile(file);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->error, ENOSPC);
    EXPECT_FALSE(error->fileChanged);
    EXPECT_EQ(ReadBytes(other), original);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(ext2 / "")) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"lines.txt", "lost+found", "other-name.txt"}));
}

}  // namespace
}  // namespace tavrin::hardening
