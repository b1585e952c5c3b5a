#include "doc/RemovedOnSignal.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace tavrin {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kCount = sizeof kSignals / sizeof kSignals[0];

std::atomic<const char*> removed{nullptr};
struct sigaction previous[kCount];
bool installed[kCount];

void OnSignal(int signal) {
    if (const char* path = removed.exchange(nullptr)) ::unlink(path);
    for (int i = 0; i < kCount; ++i) {
        if (kSignals[i] != signal) continue;
        // Blocked while this handler runs, the signal raised again takes the action it
        // had before as soon as the handler returns.
        ::sigaction(signal, &previous[i], nullptr);
        ::raise(signal);
    }
}

}  // namespace

RemovedOnSignal::RemovedOnSignal(const std::string& path) {
    removed.store(path.c_str());
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < kCount; ++i) {
        installed[i] = false;
        if (::sigaction(kSignals[i], nullptr, &previous[i]) != 0) continue;
        if (previous[i].sa_handler == SIG_IGN && !(previous[i].sa_flags & SA_SIGINFO)) continue;
        installed[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

RemovedOnSignal::~RemovedOnSignal() {
    for (int i = 0; i < kCount; ++i)
        if (installed[i]) ::sigaction(kSignals[i], &previous[i], nullptr);
    removed.store(nullptr);
}

SignalsHeld::SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kSignals) sigaddset(&held, signal);
    ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

SignalsHeld::~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace tavrin
