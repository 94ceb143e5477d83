#pragma once
// A virtual X server owned by one test process. CTest runs test cases side by side, and
// xvfb-run -a races its neighbours both on the display number it guesses and on its
// temporary folder; here Xvfb picks a free display itself (-displayfd, atomic through its
// lock file) and reports it on a pipe, so no two processes can meet.

#include "tests/support/TempFolder.h"

#include <string>
#include <sys/types.h>

namespace ng::test {

class XvfbServer {
public:
    // Starts Xvfb with one screen, e.g. "640x480x24", and waits until it accepts clients.
    // A server that cannot start is not thrown about: Running() is false and Problem() says why.
    // The server ends with the thread that made it (so a crashed test leaves none behind):
    // make it on a thread that outlives it, as the test's main thread does.
    explicit XvfbServer(const std::string& screen);
    // Stops the server and reaps it, so no test leaves one behind.
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Whether an Xvfb executable is on the PATH at all: without one, tests needing a
    // display skip rather than fail.
    static bool Installed();

    // True while the server is up; notices a server that died since it started.
    bool Running();
    // The display name for DISPLAY, ":N"; empty when the server never started.
    const std::string& Display() const { return display; }
    // What went wrong, naming Xvfb and quoting its own log; empty while all is well.
    const std::string& Problem() const { return problem; }
    // The server's process id; -1 when it never started.
    pid_t Pid() const { return pid; }

private:
    void Start(const std::string& screen);
    void Fail(const std::string& why);
    void Stop();

    TempFolder folder; // the server's log, private to this server
    pid_t pid = -1;
    std::string display;
    std::string problem;
};

} // namespace ng::test
