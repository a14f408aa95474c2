/*
 * Starts a child process with a controlled environment, waits for it with a time limit and gathers
 * its exit status, memory peak and output. RunProgram builds the command and environment first,
 * swapping in readable copies when the child is to be unprivileged, then forks. The child's output
 * goes to two temporary files rather than pipes, so it cannot block on a full pipe while the
 * parent only polls for its end. The parent reads and removes those files once the child has been
 * reaped.
 */
#include "process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "files.h"
#include "unprivileged_hand_over.h"

namespace testsupport {
namespace {

// The variables a child gets from the test's own environment.
constexpr const char* kPassedOn[] = {"LOCPATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"};

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& added) {
    std::vector<std::string> environment{"PATH=/usr/bin:/bin", "LC_ALL=C"};
    for (const char* name : kPassedOn) {
        if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
    }
    for (const std::string& entry : added) {
        // An added entry replaces an earlier one of the same name: "LC_ALL=pl_PL.UTF-8" removes
        // "LC_ALL=C". The "=" belongs to the prefix so that a longer name with the same beginning
        // is kept.
        const std::string prefix = entry.substr(0, entry.find('=')) + "=";
        std::erase_if(environment, [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
        environment.push_back(entry);
    }
    return environment;
}

// The pointers lead into the strings of parts, which must outlive the result and not change until
// execve has used it.
std::vector<char*> NullTerminated(std::vector<std::string>& parts) {
    std::vector<char*> pointers;
    for (std::string& part : parts) pointers.push_back(part.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The command that starts a program. In a cross build whose tests run under
// an emulator (qemu-aarch64), the kernel cannot start the programs of the
// build: they are started through the same emulator, which PROGRAM_LAUNCHER
// names (empty in a native build). System programs such as /bin/sh and
// setpriv are the host's and start as they are.
std::vector<std::string> ProgramCommand(const std::string& program) {
    const std::string launcher = PROGRAM_LAUNCHER;
    // The closing slash keeps a sibling folder out: with /work/build as the build directory,
    // /work/build2/app does not match.
    const std::string buildDirectory = std::string(TEST_BUILD_DIRECTORY) + "/";
    if (!launcher.empty() && program.rfind(buildDirectory, 0) == 0) return {launcher, program};
    return {program};
}

long SecondsSince(const timespec& start) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec - start.tv_sec;
}

}  // namespace

bool ProgramsRunUnderAnEmulator() { return std::string(PROGRAM_LAUNCHER) != ""; }

ProcessOutcome RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const ProcessOptions& options) {
    std::vector<std::string> command;
    std::vector<std::string> environment = ChildEnvironment(options.environment);
    std::vector<std::string> programCommand = ProgramCommand(program);
    // Declared at function level because its destructor deletes the copies: they must last until
    // the child has ended.
    std::optional<UnprivilegedHandOver> handOver;
    if (options.asUnprivilegedUser) {
        command = {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
        handOver.emplace(program, environment);
        if (!handOver->Ready()) return ProcessOutcome{.err = handOver->Problem()};
        // The program is the last element with or without a launcher, so a launcher in front of it
        // stays.
        programCommand.back() = handOver->Program();
        environment = handOver->Environment();
    }
    command.insert(command.end(), programCommand.begin(), programCommand.end());
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = NullTerminated(command);
    std::vector<char*> envp = NullTerminated(environment);

    char outPattern[] = "/tmp/riemann-out-XXXXXX";
    char errPattern[] = "/tmp/riemann-err-XXXXXX";
    const int out = mkstemp(outPattern);
    const int err = mkstemp(errPattern);
    ProcessOutcome outcome;
    if (out < 0 || err < 0) return outcome;

    const pid_t child = fork();
    if (child == 0) {
        dup2(out, 1);
        dup2(err, 2);
        const int in = open("/dev/null", O_RDONLY);
        dup2(in, 0);
        // Only the three standard descriptors reach the program.
        for (int fd = 3; fd < 1024; ++fd) close(fd);
        // Done in the child, so the test's own working directory stays as it is. A relative
        // program path is therefore resolved from options.directory.
        if (chdir(options.directory.c_str()) != 0) _exit(126);
        // Set just before execve, which keeps the limit. It thus also binds setpriv or the
        // launcher when one of them is started first.
        if (options.addressSpaceLimitKiB > 0) {
            const rlim_t bytes = static_cast<rlim_t>(options.addressSpaceLimitKiB) * 1024;
            const rlimit limit{bytes, bytes};
            if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
        }
        execve(argv[0], argv.data(), envp.data());
        // Reached only when execve fails. _exit skips the exit handlers and stream buffers copied
        // from the test process.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        if (wait4(child, &status, WNOHANG, &usage) == child) break;
        // Whole seconds are compared, so a limit of 120 ends the child when the difference reaches
        // 121.
        if (SecondsSince(start) > options.timeoutSeconds) {
            kill(child, SIGKILL);
            // This wait blocks: SIGKILL cannot be caught, and the child must be reaped to fill in
            // status and usage.
            wait4(child, &status, 0, &usage);
            outcome.timedOut = true;
            break;
        }
        const timespec pause{0, 200000};
        nanosleep(&pause, nullptr);
    }
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    outcome.maxRssKiB = usage.ru_maxrss;
    close(out);
    close(err);
    // Read by name, from the start: the descriptors share their offset with the child, whose
    // writes moved it forward.
    outcome.out = ReadWholeFile(outPattern);
    outcome.err = ReadWholeFile(errPattern);
    unlink(outPattern);
    unlink(errPattern);
    return outcome;
}

}  // namespace testsupport
