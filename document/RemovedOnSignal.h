#pragma once
// A file that a signal ending the process must not leave behind: while a
// RemovedOnSignal lives, SIGINT, SIGTERM, SIGHUP and SIGQUIT first remove the file, then
// take the action they had before, which for most is ending the process (the signal is
// raised again with it). A signal that was ignored stays ignored. POSIX.
#include <functional>
#include <optional>
#include <string>

namespace tavrin {

class RemovedOnSignal {
public:
    // path must outlive this object. One at a time.
    explicit RemovedOnSignal(const std::string& path);
    ~RemovedOnSignal();
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;
};

// Creates a new file exclusively, mode 0600, named after pattern, whose last six
// characters are XXXXXX (as mkostemp takes) and are replaced by the name chosen.
// removal is given the name before the file exists, so that a signal coming on any
// thread, at any moment, finds the file to remove. Returns the descriptor (close on
// exec), or -1 with errno set and removal empty.
int CreateRemovedOnSignal(std::string& pattern, std::optional<RemovedOnSignal>& removal);

// The same with what makes the name: make(name) returns -1 with errno set where it
// fails (EEXIST: the name is taken, another is tried), else what is returned.
int NameRemovedOnSignal(std::string& pattern, std::optional<RemovedOnSignal>& removal,
                        const std::function<int(const char* name)>& make);

}  // namespace tavrin
