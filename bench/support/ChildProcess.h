#pragma once

#include <string>
#include <vector>

// Other programs run to their end from a benchmark.
namespace child {

// The program's exit code, or -1 when it did not exit normally.
int run(const std::vector<std::string> &arguments);

// The path of the running program, to start it anew.
std::string selfPath();

// The largest resident size of a program run to its end. Linux counts in
// a child's peak the memory of the process it was forked from, so a large
// benchmark process cannot measure a small program directly: the
// benchmark starts itself anew, still small, to run the program.

// Kilobytes, or -1 when the program failed.
long peakKilobytes(const std::vector<std::string> &arguments);

// To call first in main(): serves the fresh start that peakKilobytes
// asks for, and ends the process then.
void servePeakRequest(int argc, char **argv);

} // namespace child
