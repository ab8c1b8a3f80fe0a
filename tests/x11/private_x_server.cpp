/*
 * Starts an Xvfb on a display number the server picks, points DISPLAY at it, and runs helper
 * programs either to their end with output collected or in the background. They all start through
 * spawn, which passes on the current environment, so a program started while the server object
 * lives finds the private display. stopProcess ends and reaps them. The constructor reports
 * failure through error_ rather than throwing, and the destructor puts the environment back either
 * way.
 */
#include "private_x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace testx {
namespace {

using Clock = std::chrono::steady_clock;

// Clamped at 0 because poll takes a negative timeout as "wait for ever": 40 ms past the deadline
// gives 0, not -40.
int msLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// The pointers borrow from the strings in `argv`, which must outlive the result; the closing null
// ends the list for posix_spawnp.
std::vector<char*> argvOf(const std::vector<std::string>& argv) {
    std::vector<char*> out;
    for (const std::string& a : argv) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

// Spawns `argv` with its standard input, output and error on the given descriptors
// (-1: /dev/null) and `extra` as its descriptor 3.
pid_t spawn(const std::vector<std::string>& argv, int in, int out, int extra = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (in >= 0)
        posix_spawn_file_actions_adddup2(&actions, in, 0);
    else
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (out >= 0) {
        posix_spawn_file_actions_adddup2(&actions, out, 1);
        posix_spawn_file_actions_adddup2(&actions, out, 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        // Actions run in order, so descriptor 1 is already /dev/null when it is copied.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    // The callers' pipes are close-on-exec; the copies made here are not, so they are what the
    // child keeps.
    if (extra >= 0) posix_spawn_file_actions_adddup2(&actions, extra, 3);
    pid_t pid = -1;
    std::vector<char*> args = argvOf(argv);
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// `had` tells a variable that was unset from one set to an empty value.
void restore(const char* name, bool had, const std::string& value) {
    if (had)
        setenv(name, value.c_str(), 1);
    else
        unsetenv(name);
}

}  // namespace

void stopProcess(pid_t pid, int seconds) {
    // kill would take 0 or -1 as a whole group of processes.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() >= deadline) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be caught, so this wait may block; it also reaps the child.
            waitpid(pid, &status, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

PrivateXServer::PrivateXServer(const std::vector<std::string>& extraArguments) {
    if (const char* d = std::getenv("DISPLAY")) hadDisplay_ = true, oldDisplay_ = d;
    if (const char* s = std::getenv("GDK_SCALE")) hadGdkScale_ = true, oldGdkScale_ = s;
    unsetenv("GDK_SCALE");

    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error_ = "no pipe";
        return;
    }
    std::vector<std::string> argv = {"Xvfb",        "-displayfd", "3",         "-screen", "0",
                                     "2048x768x24", "-noreset",   "-nolisten", "tcp"};
    argv.insert(argv.end(), extraArguments.begin(), extraArguments.end());
    pid_ = spawn(argv, -1, -1, fds[1]);
    // With our copy of the write end closed, a server that dies early ends the read at once
    // instead of using up the 10 s.
    close(fds[1]);
    if (pid_ <= 0) {
        close(fds[0]);
        error_ = "Xvfb cannot be started (bash scripts/test.sh installs it)";
        return;
    }
    // Xvfb writes the display's number once it listens.
    std::string number;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    // The number may come in pieces; only the newline shows it is whole. "99\n" becomes ":99".
    while (number.find('\n') == std::string::npos) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, msLeft(deadline)) <= 0) break;
        char buffer[16];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        number.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        error_ = "Xvfb named no display within 10 s";
        return;
    }
    const std::string name = ":" + number.substr(0, number.find('\n'));
    setenv("DISPLAY", name.c_str(), 1);
    display_ = XOpenDisplay(name.c_str());
    if (!display_) error_ = "no connection to Xvfb on " + name;
}

PrivateXServer::~PrivateXServer() {
    // The connection goes first, since Xlib by default exits the program when its server vanishes.
    if (display_) XCloseDisplay(display_);
    stopProcess(pid_);
    restore("DISPLAY", hadDisplay_, oldDisplay_);
    restore("GDK_SCALE", hadGdkScale_, oldGdkScale_);
}

RunResult run(const std::vector<std::string>& argv, const std::string& input, int seconds) {
    RunResult result;
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return result;
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]), close(in[1]);
        return result;
    }
    const pid_t pid = spawn(argv, in[0], out[1]);
    // While our copy of out[1] stayed open, the read loop would never see the end of the output.
    close(in[0]), close(out[1]);
    if (pid <= 0) {
        close(in[1]), close(out[0]);
        result.output = argv[0] + " cannot be started";
        return result;
    }
    // Small inputs only: the pipe takes them whole.
    if (write(in[1], input.data(), input.size()) < 0) result.output = "input not written\n";
    // Gives a child that reads its input to the end its end of file.
    close(in[1]);
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, msLeft(deadline)) <= 0) break;
        char buffer[512];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        result.output.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    // A child can close its output before it exits, so the same deadline bounds this wait too.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() >= deadline) {
            stopProcess(pid, 1);
            result.output += argv[0] + " did not end in time";
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A child ended by a signal has no exit code, so status is not set from it.
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    return result;
}

Background::Background(const std::vector<std::string>& argv) : pid_(spawn(argv, -1, -1)) {}

void Background::signal(int number) const {
    if (pid_ > 0) kill(pid_, number);
}

bool Background::catches(int number) const {
    if (pid_ <= 0) return false;
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) == 0) {
            // The mask is hexadecimal with signal n at bit n - 1: for SIGTERM, 15, a mask of 4002
            // shifted right by 14 leaves 1.
            return (std::stoull(line.substr(7), nullptr, 16) >> (number - 1)) & 1;
        }
    }
    return false;
}

void Background::stop() {
    stopProcess(pid_);
    // Forgotten once reaped, as the system may give the number to another process; a second stop
    // does nothing.
    pid_ = -1;
}

}  // namespace testx
