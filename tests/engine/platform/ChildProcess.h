#pragma once
// Runs a piece of a test in a forked process, the way a second game instance (or a tool
// poking at the save) would touch the same files. The child gets no GoogleTest: it reports
// through its exit code. A gate lets the parent decide when the child starts its work.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace ng::test {

class ChildProcess {
public:
    // Forks at once; the child waits at the gate until Start(), then exits with body()'s
    // result. Fork before opening anything the child must not share (SQLite connections).
    explicit ChildProcess(std::function<int()> body) {
        if (pipe(gate) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(gate[1]);
            char go = 0;
            int code = read(gate[0], &go, 1) == 1 ? body() : 99;
            // _exit: no destructors or atexit handlers of the parent's copy may run here.
            _exit(code);
        }
        close(gate[0]);
    }
    ~ChildProcess() {
        if (pid > 0 && !waited) {
            Start();
            Wait();
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid > 0; }

    void Start() {
        if (gate[1] < 0) return;
        char go = 1;
        if (write(gate[1], &go, 1) != 1) {
            // The child then reads end-of-file and exits with its "not started" code.
        }
        close(gate[1]);
        gate[1] = -1;
    }

    // Starts the child if needed and returns its exit code, or -1 if it did not exit normally.
    int Wait() {
        Start();
        int status = 0;
        if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
        waited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    int gate[2] = {-1, -1};
    pid_t pid = -1;
    bool waited = false;
};

} // namespace ng::test
