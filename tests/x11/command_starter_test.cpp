/*
 * Runs HostCommandStarter against a small shell script in place of a real opener, and judges it by
 * the files that script leaves behind and by the child processes left to this one. The fixture
 * writes the script into a folder of its own and removes the folder at the end. The opener runs on
 * its own after Shell returns, so a test has to call waitForRecord before it reads the record or
 * the log.
 */
#include "runtime/command_starter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "runtime/x11/host_command_starter.h"

namespace {

namespace fs = std::filesystem;

// A stand-in opener that writes its arguments, one a line, and where its output went;
// and adds its arguments, as one line, to a log of every run.
class CommandStarterTest : public ::testing::Test {
protected:
    CommandStarterTest() {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("kelvoru-opener-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        opener_ = dir_ / "opener";
        record_ = dir_ / "record";
        log_ = dir_ / "log";
        std::ofstream script(opener_);
        // The log line comes first and the record is renamed into place last, so once the record
        // exists both are complete. The outputs are looked up through $$, the script's own
        // process, because inside $( ) standard output is the substitution's pipe.
        script << "#!/bin/sh\n"
               << "echo \"$*\" >> '" << log_.string() << "'\n"
               << "out=$(readlink /proc/$$/fd/1) err=$(readlink /proc/$$/fd/2)\n"
               << "{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; echo \"$out $err\"; } > '"
               << record_.string() << ".tmp'\n"
               << "mv '" << record_.string() << ".tmp' '" << record_.string() << "'\n"
               << "echo noise\n";
        // Flushes the script and ends the write access: Linux refuses to execute a file still open
        // for writing.
        script.close();
        fs::permissions(opener_, fs::perms::owner_all);
    }
    ~CommandStarterTest() override { fs::remove_all(dir_); }

    // Polls for up to 5 s (500 times 10 ms). If no record appears, the file does not open and the
    // result is empty.
    std::string waitForRecord() {
        for (int i = 0; i < 500 && !fs::exists(record_); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(record_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // With WNOHANG, waitpid gives 0 for a running child and the pid of a finished one, which it
    // also reaps; only -1 with ECHILD means there is none.
    static bool hasChildren() {
        int status;
        return !(waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD);
    }

    std::string runLog() const {
        std::ifstream in(log_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir_, opener_, record_, log_;
};

TEST_F(CommandStarterTest, StartOpensTheAddressAsOneArgumentWithNoShell) {
    rt::x11::HostCommandStarter starter(opener_.string());
    // A shell would split this at the space and run the touch after the semicolon, creating the
    // file checked for below.
    const std::string address =
        "https://example.org/a b;touch '" + (dir_ / "injected").string() + "'";
    EXPECT_NE(starter.Shell("start " + address, rt::WindowStyle::Hidden), 0);
    EXPECT_EQ(waitForRecord(), address + "\n/dev/null /dev/null\n");
    EXPECT_FALSE(fs::exists(dir_ / "injected"));
}

TEST_F(CommandStarterTest, TheOpenerIsDetachedAndLeavesNoZombie) {
    rt::x11::HostCommandStarter starter(opener_.string());
    starter.Shell("start https://example.org", rt::WindowStyle::Hidden);
    // Shell returned with the opener still going or done; either way it is not ours to reap.
    EXPECT_FALSE(hasChildren());
    // The second check then comes after the opener has done its work, when a finished child would
    // show up as a zombie.
    waitForRecord();
    EXPECT_FALSE(hasChildren());
}

TEST_F(CommandStarterTest, AnythingButStartDoesNothing) {
    rt::x11::HostCommandStarter starter(opener_.string());
    for (const char* line :
         {"", "start", "start   ", "open https://example.org", "starthttps://x", "notepad.exe"}) {
        EXPECT_EQ(starter.Shell(line, rt::WindowStyle::Hidden), 0) << '"' << line << '"';
    }
    // Any opener those had started would have started before this one, and logged first.
    EXPECT_NE(starter.Shell("start https://example.org/last", rt::WindowStyle::Hidden), 0);
    waitForRecord();
    EXPECT_EQ(runLog(), "https://example.org/last\n");
}

TEST_F(CommandStarterTest, AnOpenerThatCannotStartIsHarmlessAndSaysWhy) {
    fs::path notRunnable = dir_ / "not-runnable";
    std::ofstream(notRunnable) << "#!/bin/sh\n";
    // Without an execute bit the file exists but running it fails with EACCES, even for root.
    fs::permissions(notRunnable, fs::perms::owner_read | fs::perms::owner_write);
    const struct Case {
        std::string opener;
        std::string why;
    } cases[] = {
        {(dir_ / "no-such-opener").string(), "there is no such file"},
        {"kelvoru-no-such-opener", "it is not on PATH (install xdg-utils)"},
        {notRunnable.string(), std::strerror(EACCES)},
    };
    for (const Case& c : cases) {
        std::vector<std::string> said;
        rt::x11::HostCommandStarter starter(c.opener,
                                            [&](const std::string& line) { said.push_back(line); });
        // Nothing is waited for here: the 0, the reaped child and the message must all be there
        // when Shell returns.
        EXPECT_EQ(starter.Shell("start https://example.org", rt::WindowStyle::Hidden), 0);
        EXPECT_FALSE(hasChildren());
        EXPECT_EQ(said, std::vector<std::string>{"cannot open https://example.org: the opener " +
                                                 c.opener + " cannot start: " + c.why});
    }
    // One that starts says nothing.
    std::vector<std::string> said;
    rt::x11::HostCommandStarter starter(opener_.string(),
                                        [&](const std::string& line) { said.push_back(line); });
    EXPECT_NE(starter.Shell("start https://example.org", rt::WindowStyle::Hidden), 0);
    EXPECT_TRUE(said.empty());
    // Its record written before the folder goes, which it would otherwise race.
    EXPECT_FALSE(waitForRecord().empty());
}

}  // namespace
