#pragma once
// A file that a signal ending the process must not leave behind: while a
// RemovedOnSignal lives, SIGINT, SIGTERM, SIGHUP and SIGQUIT first remove the file, then
// take the action they had before, which for most is ending the process (the signal is
// raised again with it). A signal that was ignored stays ignored. POSIX.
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

}  // namespace tavrin
