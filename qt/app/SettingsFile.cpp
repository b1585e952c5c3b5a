#include "qt/app/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <utility>

#include "editor/SettingsText.h"

namespace tavrin {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

// Links followed one after another before they count as a circle.
constexpr int kMostLinks = 8;

// Where a name ends up after the links of the user's own that it is: the folder that
// holds the last name, that name, and what stands there.
struct Place {
    SettingsCheck check;
    Descriptor folder;
    std::string name;
    bool exists = false;
    struct stat status {};
};

Place Refused(SettingsAccess access, const std::string& where) {
    Place place;
    place.check = {access, where};
    return place;
}

// Nothing there, and no folder to make it in: nothing to read, nowhere to write.
Place Nowhere(const std::string& where) { return Refused(SettingsAccess::Usable, where); }

std::string LinkText(int folder, const std::string& name) {
    std::string text(4096, '\0');
    const ssize_t length = ::readlinkat(folder, name.c_str(), text.data(), text.size());
    text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return text;
}

// name in folder, followed through links while each belongs to the user and what they
// lead to is a folder (wantFolder) or a regular file of the user's. where names it in
// a refusal.
Place Resolve(Descriptor folder, std::string name, const std::string& where, bool wantFolder) {
    const uid_t user = ::geteuid();
    for (int links = 0;; ++links) {
        Place place;
        place.check.where = where;
        if (::fstatat(folder.get(), name.c_str(), &place.status, AT_SYMLINK_NOFOLLOW) != 0) {
            // Not there (a link of the user's may name a file to come): made on writing.
            if (errno != ENOENT) return Refused(SettingsAccess::NotAFile, where);
        } else if (S_ISLNK(place.status.st_mode)) {
            if (place.status.st_uid != user) return Refused(SettingsAccess::OthersLink, where);
            if (links == kMostLinks) return Refused(SettingsAccess::NotAFile, where);
            std::string target = LinkText(folder.get(), name);
            while (target.size() > 1 && target.back() == '/') target.pop_back();
            if (target.empty()) return Refused(SettingsAccess::NotAFile, where);
            const std::size_t slash = target.rfind('/');
            if (slash != std::string::npos) {
                const std::string over = slash == 0 ? "/" : target.substr(0, slash);
                folder = Descriptor(::openat(folder.get(), over.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (!folder.valid()) return Refused(SettingsAccess::NotAFile, where);
                target.erase(0, slash + 1);
            }
            name = target.empty() ? "." : target;
            continue;
        } else {
            place.exists = true;
            if (wantFolder ? !S_ISDIR(place.status.st_mode) : !S_ISREG(place.status.st_mode))
                return Refused(SettingsAccess::NotAFile, where);
            if (links > 0 && place.status.st_uid != user) return Refused(SettingsAccess::LeadsToOthers, where);
        }
        place.folder = std::move(folder);
        place.name = std::move(name);
        return place;
    }
}

// Opens what place found, not following a link: whatever was put there since is not it.
Descriptor OpenPlace(const Place& place, int flags) {
    Descriptor opened(::openat(place.folder.get(), place.name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC));
    struct stat now {};
    if (!opened.valid() || ::fstat(opened.get(), &now) != 0 || now.st_dev != place.status.st_dev ||
        now.st_ino != place.status.st_ino)
        return Descriptor();
    return opened;
}

// The whole lines of the first kSettingsReadLimit bytes.
std::string ReadText(int fd) {
    std::string text(kSettingsReadLimit + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    if (got > kSettingsReadLimit) text.resize(text.rfind('\n', kSettingsReadLimit - 1) + 1);
    return text;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file's place; with create, the folders are made where they are not there.
Place FilePlace(const std::string& configHome, const std::string& folderName, const std::string& name, bool create) {
    const std::string folderPath = configHome + '/' + folderName;
    Descriptor home(::open(configHome.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!home.valid() && create && errno == ENOENT) {
        // The settings' home is the user's to have: its parents are made as a shell's mkdir -p would.
        for (std::size_t slash = configHome.find('/', 1);; slash = configHome.find('/', slash + 1)) {
            ::mkdir(configHome.substr(0, slash).c_str(), 0700);
            if (slash == std::string::npos) break;
        }
        home = Descriptor(::open(configHome.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    if (!home.valid()) return Nowhere(folderPath);
    Place folder = Resolve(std::move(home), folderName, folderPath, true);
    if (folder.check.access != SettingsAccess::Usable) return folder;
    if (!folder.exists) {
        if (!create || ::mkdirat(folder.folder.get(), folder.name.c_str(), 0700) != 0 ||
            ::fstatat(folder.folder.get(), folder.name.c_str(), &folder.status, AT_SYMLINK_NOFOLLOW) != 0)
            return Nowhere(folderPath);
    }
    Descriptor inside = OpenPlace(folder, O_PATH | O_DIRECTORY);
    if (!inside.valid()) return Nowhere(folderPath);
    return Resolve(std::move(inside), name, folderPath + '/' + name, false);
}

}  // namespace

SettingsFile::SettingsFile(std::string configHome, std::string folder, std::string name)
    : configHome_(std::move(configHome)), folder_(std::move(folder)), name_(std::move(name)) {}

SettingsFile::Reading SettingsFile::Read() const {
    Place place = FilePlace(configHome_, folder_, name_, false);
    Reading reading{place.check, {}};
    if (place.check.access != SettingsAccess::Usable || !place.exists) return reading;
    // Non-blocking: a pipe put in its place since cannot hold the editor.
    const Descriptor file = OpenPlace(place, O_RDONLY | O_NONBLOCK);
    if (file.valid()) reading.text = ReadText(file.get());
    return reading;
}

SettingsCheck SettingsFile::Write(const std::function<std::string(std::string_view)>& change) const {
    Place place = FilePlace(configHome_, folder_, name_, true);
    if (place.check.access != SettingsAccess::Usable || !place.folder.valid()) return place.check;
    std::string text;
    if (place.exists) {
        const Descriptor file = OpenPlace(place, O_RDONLY | O_NONBLOCK);
        if (!file.valid()) return place.check;
        text = ReadText(file.get());
    }
    text = change(text);

    // A new file beside the old one, renamed over its name: a failure or a kill leaves
    // the old one whole. The name is replaced, never followed.
    std::random_device random;
    std::string temporary;
    Descriptor out;
    for (int attempt = 0; attempt < 16 && !out.valid(); ++attempt) {
        temporary = '.' + place.name + ".tavrin-" + std::to_string(random());
        out = Descriptor(::openat(place.folder.get(), temporary.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!out.valid() && errno != EEXIST) return place.check;
    }
    if (!out.valid()) return place.check;
    const bool written = WriteAll(out.get(), text) &&
                         (!place.exists || ::fchmod(out.get(), place.status.st_mode & 07777) == 0) &&
                         ::fsync(out.get()) == 0;
    if (!written || ::renameat(place.folder.get(), temporary.c_str(), place.folder.get(), place.name.c_str()) != 0)
        ::unlinkat(place.folder.get(), temporary.c_str(), 0);
    return place.check;
}

}  // namespace tavrin
