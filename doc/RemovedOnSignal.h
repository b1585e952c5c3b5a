#pragma once
// A file that a signal ending the process must not leave behind: while a
// RemovedOnSignal lives, SIGINT, SIGTERM, SIGHUP and SIGQUIT first remove the file, then
// take the action they had before, which for most is ending the process (the signal is
// raised again with it). A signal that was ignored stays ignored. POSIX.
#include <csignal>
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

// Holds back the signals that RemovedOnSignal handles, on this thread, until it goes: a
// file made while one lives can be handed to RemovedOnSignal before a signal can come.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous_;
};

}  // namespace tavrin
