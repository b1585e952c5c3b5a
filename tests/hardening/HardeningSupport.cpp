#include "tests/hardening/HardeningSupport.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace tavrin::hardening {

OpenTempFolder::OpenTempFolder() { std::filesystem::permissions(Path(), std::filesystem::perms(0755)); }

bool DropRootPrivileges() {
    if (geteuid() != 0) return true;
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr) return false;
    return setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0 &&
           geteuid() != 0;
}

bool CanTestPermissions() {
    return RunInChild([] { return DropRootPrivileges() ? 0 : 1; }) == 0;
}

namespace {

// Appends what can be read from fd now to text; false at its end.
bool Drain(int fd, std::string& text) {
    char buffer[65536];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
    return n > 0 || (n < 0 && errno == EINTR);
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& argv, const std::string& input, unsigned limitSeconds) {
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        std::vector<char*> args;
        for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        // The parent ignores SIGPIPE from its first run on, and an ignored signal stays
        // ignored across exec: the program is to meet a closed pipe as a user's would.
        signal(SIGPIPE, SIG_DFL);
        alarm(limitSeconds);
        execv(args[0], args.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    // Feed the input while gathering both outputs, so that no pipe fills up and stalls.
    signal(SIGPIPE, SIG_IGN);
    fcntl(in[1], F_SETFL, O_NONBLOCK);
    int toChild = in[1];
    std::size_t fed = 0;
    const auto stopFeeding = [&] {
        close(toChild);
        toChild = -1;
    };
    if (input.empty()) stopFeeding();
    ProgramRun run;
    bool outOpen = true, errOpen = true;
    while (outOpen || errOpen) {
        pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {toChild, POLLOUT, 0}};
        if (poll(fds, 3, -1) < 0 && errno != EINTR) break;
        if (outOpen && fds[0].revents) outOpen = Drain(out[0], run.out);
        if (errOpen && fds[1].revents) errOpen = Drain(err[0], run.err);
        if (toChild >= 0 && fds[2].revents) {
            const ssize_t n = write(toChild, input.data() + fed, input.size() - fed);
            if (n > 0) fed += static_cast<std::size_t>(n);
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || fed == input.size()) stopFeeding();
        }
    }
    if (toChild >= 0) close(toChild);
    close(out[0]);
    close(err[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

}  // namespace tavrin::hardening
