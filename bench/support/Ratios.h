#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Runs the benchmarks registered with Google Benchmark, then prints each
// figure as a ratio beside its target: a measured time over its baseline
// time, or a value worked out by the benchmark program itself.
class Ratios
{
public:
    // Time per iteration of the benchmark named measured, over that of
    // baseline; the median when the benchmarks were repeated. A target of 0
    // shows the ratio for information only.
    void addTimeRatio(std::string what, std::string measured, std::string baseline, double target);
    // A value a benchmark worked out itself, asked for once all have run;
    // none when that benchmark did not run.
    void addValue(std::string what, std::function<std::optional<double>()> value, double target);

    // Runs everything and prints the table; the exit code of the program.
    int run(int argc, char **argv);

private:
    struct Row
    {
        std::string what, measured, baseline;
        std::function<std::optional<double>()> value;
        double target;
    };
    std::vector<Row> rows_;
};
