#pragma once
// The user's settings file, $XDG_CONFIG_HOME/ORGANISATION/APPLICATION.conf
// (~/.config/Morrowen/tavrin.conf), read and written by the file system's bytes, never
// through a link that could make the editor read or replace what is not the user's:
// the folder and the file are opened without following a link, and a link is followed
// only when it belongs to the user running the editor and leads to a folder (for the
// folder) or a regular file (for the file) of theirs. Such a file is then written
// through: the link stays, the file it leads to is replaced with its mode kept. Only
// a regular file is read, and only its first kSettingsReadLimit bytes, so that a
// named pipe cannot block the editor nor a device or a huge file hold it up.
#include <functional>
#include <string>
#include <string_view>

namespace tavrin {

enum class SettingsAccess {
    Usable,
    NotAFile,       // a named pipe, a device, a folder where the file would be; links in a circle
    OthersLink,     // a link that another user made
    LeadsToOthers,  // a link of the user's own to what another user owns
};

struct SettingsCheck {
    SettingsAccess access = SettingsAccess::Usable;
    std::string where;  // the folder or file refused, as a path
};

class SettingsFile {
public:
    // configHome: the folder of the user's settings (~/.config); folder and name: the
    // settings' folder in it and the file's name there.
    SettingsFile(std::string configHome, std::string folder, std::string name);

    struct Reading {
        SettingsCheck check;
        std::string text;  // the whole lines of the file's first kSettingsReadLimit bytes
    };
    // A file or folder not there reads as empty.
    Reading Read() const;
    // Replaces the file's text with change(its text now, as Read gives it), creating
    // the folder and the file where they are not there. Nothing is written where the
    // check refuses; a file system that fails keeps the file as it was.
    SettingsCheck Write(const std::function<std::string(std::string_view)>& change) const;

private:
    std::string configHome_;
    std::string folder_;
    std::string name_;
};

}  // namespace tavrin
