// A private Xvfb for one test, and the desktop's own tools run against it: every
// wait bounded, every process started here stopped again.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace testx {

// Xvfb on a free display, with DISPLAY naming it (and GDK_SCALE unset) while it lives.
class PrivateXServer {
public:
    explicit PrivateXServer(const std::vector<std::string>& extraArguments = {});
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // A connection of the test's own, or null when the server did not start; then
    // error() says why.
    Display* display() const { return display_; }
    const std::string& error() const { return error_; }

private:
    pid_t pid_ = -1;
    Display* display_ = nullptr;
    std::string error_;
    std::string oldDisplay_, oldGdkScale_;
    bool hadDisplay_ = false, hadGdkScale_ = false;
};

struct RunResult {
    int status = -1;  // the exit status; -1 when it did not end in time or by itself
    std::string output;
};
// Runs a program to its end with `input` on its standard input; stopped after `seconds`.
RunResult run(const std::vector<std::string>& argv, const std::string& input = "",
              int seconds = 10);

// A program left running until stopped or destroyed.
class Background {
public:
    explicit Background(const std::vector<std::string>& argv);
    ~Background() { stop(); }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    bool started() const { return pid_ > 0; }
    void signal(int number) const;
    // Whether it has set a handler of its own for the signal.
    bool catches(int number) const;
    // TERM, then KILL after a few seconds; waits for its end.
    void stop();

private:
    pid_t pid_ = -1;
};

// Ends `pid` (TERM, then KILL after `seconds`) and reaps it.
void stopProcess(pid_t pid, int seconds = 5);

}  // namespace testx
