#include "tests/support/XvfbServer.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace ng::test {

namespace {

using Clock = std::chrono::steady_clock;

// A loaded machine running the sanitizer build can take its time bringing a server up;
// a healthy one answers in well under a second.
constexpr std::chrono::seconds StartTimeout{60};
constexpr std::chrono::seconds StopTimeout{10};

std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

std::string HowItEnded(int status) {
    if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "was killed by signal " + std::to_string(WTERMSIG(status));
    return "stopped";
}

// Waits for the child up to `timeout`; true once it is reaped, with its status.
bool ReapWithin(pid_t pid, std::chrono::milliseconds timeout, int& status) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return true;
        if (done < 0 && errno != EINTR) return true; // not our child any more: nothing left to reap
        if (Clock::now() >= deadline) return false;
        const timespec step{0, 5'000'000};
        nanosleep(&step, nullptr);
    }
}

} // namespace

XvfbServer::XvfbServer(const std::string& screen) { Start(screen); }

XvfbServer::~XvfbServer() { Stop(); }

bool XvfbServer::Installed() { return !FindOnPath("Xvfb").empty(); }

void XvfbServer::Start(const std::string& screen) {
    const std::string executable = FindOnPath("Xvfb");
    if (executable.empty()) {
        Fail("Xvfb is not installed (no Xvfb on the PATH)");
        return;
    }
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        Fail(std::string("cannot make a pipe for Xvfb's display number: ") + std::strerror(errno));
        return;
    }
    // Above the standard streams, so redirecting those in the child cannot clobber it.
    const int writeEnd = fcntl(ends[1], F_DUPFD_CLOEXEC, 3);
    close(ends[1]);
    const int readEnd = ends[0];
    if (writeEnd < 0) {
        close(readEnd);
        Fail(std::string("cannot set up the pipe for Xvfb's display number: ") + std::strerror(errno));
        return;
    }

    // Everything the child needs is made before the fork: after it only async-signal-safe
    // calls are allowed.
    const std::string logPath = (folder.Path() / "xvfb.log").string();
    std::vector<std::string> arguments = {executable, "-displayfd", std::to_string(writeEnd), "-nolisten", "tcp",
                                          // No reset between the game's runs: a client
                                          // arriving mid-reset would be refused.
                                          "-noreset", "-screen", "0", screen};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();

    const pid_t child = fork();
    if (child == 0) {
        // A test process that crashes or is killed by CTest's timeout takes its server along.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(127);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        const int flags = fcntl(writeEnd, F_GETFD);
        fcntl(writeEnd, F_SETFD, flags & ~FD_CLOEXEC);
        const int input = open("/dev/null", O_RDONLY);
        const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (input >= 0) dup2(input, STDIN_FILENO);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    // Only the server may hold the write end, so the pipe ends when the server does.
    close(writeEnd);
    if (child < 0) {
        close(readEnd);
        Fail(std::string("cannot fork to start Xvfb: ") + std::strerror(errno));
        return;
    }
    pid = child;

    // Xvfb writes "N\n" once it listens for clients, and closes the pipe if it gives up.
    std::string said;
    bool closed = false;
    const auto deadline = Clock::now() + StartTimeout;
    while (said.find('\n') == std::string::npos && !closed) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        pollfd ready{readEnd, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(left));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) break;
        char buffer[32];
        const ssize_t got = read(readEnd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            closed = true;
        } else {
            said.append(buffer, static_cast<size_t>(got));
        }
    }
    close(readEnd);

    const size_t end = said.find('\n');
    const std::string number = end == std::string::npos ? std::string() : said.substr(0, end);
    if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos) {
        display = ":" + number;
        return;
    }
    int status = 0;
    if (closed && ReapWithin(pid, StopTimeout, status)) {
        pid = -1;
        Fail(WIFEXITED(status) && WEXITSTATUS(status) == 127 ? "cannot run " + executable
                                                               : "Xvfb " + HowItEnded(status) + " before reporting a display");
        return;
    }
    Stop();
    Fail(said.empty() ? "Xvfb reported no display within " + std::to_string(StartTimeout.count()) + " s"
                      : "Xvfb reported an unreadable display number \"" + said + "\"");
}

bool XvfbServer::Running() {
    if (pid < 0) return false;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid) return true;
    pid = -1;
    Fail("Xvfb on " + display + " " + HowItEnded(status));
    return false;
}

void XvfbServer::Fail(const std::string& why) {
    problem = why;
    std::ifstream in(folder.Path() / "xvfb.log");
    std::stringstream log;
    log << in.rdbuf();
    const std::string said = log.str();
    if (!said.empty()) problem += "; its log:\n" + said;
}

void XvfbServer::Stop() {
    if (pid < 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    if (!ReapWithin(pid, StopTimeout, status)) {
        kill(pid, SIGKILL);
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    pid = -1;
}

} // namespace ng::test
