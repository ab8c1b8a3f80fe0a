// Opening an address with the desktop's opener, detached, with no shell between.
#include "runtime/x11/host_command_starter.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "runtime/start_command.h"

extern char** environ;

namespace rt::x11 {
namespace {

// Runs in the intermediate child: starts the opener in a session of its own and
// reports through the exit status whether it started.
[[noreturn]] void spawnDetached(const char* opener, const char* address) {
    setsid();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    posix_spawn_file_actions_addclosefrom_np(&files, 3);  // the display connection stays ours

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    char* argv[] = {const_cast<char*>(opener), const_cast<char*>(address), nullptr};
    pid_t opened;
    const int err = posix_spawnp(&opened, opener, &files, &attr, argv, environ);
    // Why it did not start, as the exit status.
    _exit(err == 0 ? 0 : err < 256 ? err : 255);
}

std::string whyNotStarted(const std::string& opener, int err) {
    if (err == ENOENT) {
        return opener.find('/') == std::string::npos ? "it is not on PATH (install xdg-utils)"
                                                     : "there is no such file";
    }
    return std::strerror(err);
}

}  // namespace

double HostCommandStarter::Shell(std::string_view commandLine, int /*windowStyle*/) {
    const std::optional<std::string> address = startAddress(commandLine);
    if (!address) return 0;

    // Two generations: the intermediate child exits at once and is reaped here, so the
    // opener belongs to init and leaves no zombie however long it runs.
    const auto notStarted = [&](const std::string& why) {
        say_("cannot open " + *address + ": the opener " + opener_ + " cannot start: " + why);
        return 0.0;
    };
    const pid_t child = fork();
    if (child < 0) return notStarted(std::strerror(errno));
    if (child == 0) spawnDetached(opener_.c_str(), address->c_str());

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return notStarted(std::strerror(errno));
    }
    if (!WIFEXITED(status)) return notStarted("its starter was ended by a signal");
    if (WEXITSTATUS(status) != 0) return notStarted(whyNotStarted(opener_, WEXITSTATUS(status)));
    return static_cast<double>(child);
}

HostCommandStarter::HostCommandStarter(std::string opener, Say say)
    : opener_(std::move(opener)), say_(std::move(say)) {}

void HostCommandStarter::onStandardError(const std::string& line) {
    std::fprintf(stderr, "kelvoru: %s\n", line.c_str());
}

}  // namespace rt::x11
