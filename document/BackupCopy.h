#pragma once
// The old content of a file that is about to be written in place, kept on the disk
// until the new content is complete and synced, so that a write cut short loses
// nothing: beside the file as .NAME.tavrin-old-XXXXXX or, where its folder may not be
// written, in the user's cache folder ($XDG_CACHE_HOME/tavrin, else ~/.cache/tavrin) as
// NAME.tavrin-old-XXXXXX. Removed when it goes, unless kept. POSIX.
#include <string>

namespace tavrin {

class BackupCopy {
public:
    // Copies and syncs the content of target (the file saved as path). Throws
    // FileException (FileOperation::Backup) where no copy could be made.
    BackupCopy(const std::string& target, const std::string& path);
    ~BackupCopy();
    BackupCopy(const BackupCopy&) = delete;
    BackupCopy& operator=(const BackupCopy&) = delete;

    const std::string& Path() const { return path_; }
    // Writes the old content back into the file open at fd and syncs it; false where
    // that failed too, and the copy is then kept.
    bool Restore(int fd);
    // Leaves the copy on the disk.
    void Keep() { keep_ = true; }

private:
    bool MakeIn(const std::string& folder, const std::string& name, int source);

    std::string path_;
    int fd_ = -1;
    bool keep_ = false;
};

}  // namespace tavrin
