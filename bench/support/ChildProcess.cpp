/*
 * Runs other programs to their end, for their exit code or their peak memory. Measuring takes a
 * second process: peakKilobytes starts this same executable through a shell, with kPeakRequest
 * before the program's arguments, and there servePeakRequest forks, runs the program and prints
 * the figure that the first process reads from the pipe. The two ends share only that flag and
 * that one printed number, so they must change together.
 */
#include "bench/support/ChildProcess.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace child {
namespace {

const char kPeakRequest[] = "--peak-kilobytes-of";

// Runs argv to its end; its peak in kilobytes, or -1.
long runAndMeasure(char **argv)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv);
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and the nonzero status becomes -1 there.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

// The pointers borrow from arguments, which must outlive the result; the closing null is what exec
// functions stop at.
std::vector<char *> argvOf(const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

} // namespace

int run(const std::vector<std::string> &arguments)
{
    std::vector<char *> argv = argvOf(arguments);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

std::string selfPath()
{
    // readlink writes no terminator: the zeroed array, with one byte held back, supplies it.
    std::array<char, 4096> self{};
    if (readlink("/proc/self/exe", self.data(), self.size() - 1) <= 0)
        return {};
    return self.data();
}

long peakKilobytes(const std::vector<std::string> &arguments)
{
    std::string command = "'";
    command += selfPath();
    command += "' ";
    command += kPeakRequest;
    for (const std::string &argument : arguments) {
        command += " '";
        command += argument;
        command += "'";
    }
    FILE *out = popen(command.c_str(), "r");
    if (!out)
        return -1;
    long kilobytes = -1;
    if (std::fscanf(out, "%ld", &kilobytes) != 1)
        kilobytes = -1;
    pclose(out);
    return kilobytes;
}

void servePeakRequest(int argc, char **argv)
{
    if (argc < 3 || std::strcmp(argv[1], kPeakRequest) != 0)
        return;
    // argv + 2 drops the program name and the flag; what is left still ends with argv's own null,
    // as execv needs.
    std::printf("%ld\n", runAndMeasure(argv + 2));
    std::exit(0);
}

} // namespace child
