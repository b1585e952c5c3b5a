#include "document/RemovedOnSignal.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <random>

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

int CreateRemovedOnSignal(std::string& pattern, std::optional<RemovedOnSignal>& removal) {
    return NameRemovedOnSignal(pattern, removal, [](const char* name) {
        return ::open(name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
    });
}

int NameRemovedOnSignal(std::string& pattern, std::optional<RemovedOnSignal>& removal,
                        const std::function<int(const char* name)>& make) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937_64 random(std::random_device{}() ^ static_cast<std::uint64_t>(::getpid()));
    const std::size_t at = pattern.size() - 6;
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (std::size_t i = at; i < pattern.size(); ++i) pattern[i] = kLetters[random() % (sizeof kLetters - 1)];
        removal.emplace(pattern);
        const int fd = make(pattern.c_str());
        if (fd >= 0) return fd;
        const int error = errno;
        removal.reset();
        errno = error;
        if (error != EEXIST) return -1;
    }
    return -1;
}

}  // namespace tavrin
