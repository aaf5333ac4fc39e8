/*
 * Runs the registered Google Benchmark benchmarks, then prints a table of ratios against their
 * targets. Rows are added before run; while the benchmarks run, KeepingReporter stores their times
 * by name, and only afterwards are the rows worked out, from those times or from a row's own
 * callback. A missed target is marked in the table but leaves the exit code at 0.
 */
#include "bench/support/Ratios.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <optional>

namespace {

// Keeps the seconds per iteration of every run beside the usual output.
class KeepingReporter : public benchmark::ConsoleReporter
{
public:
    // The median over the repetitions, when there were several.
    std::optional<double> secondsPerIteration(const std::string &name) const
    {
        const auto found = seconds_.find(name);
        if (found == seconds_.end())
            return std::nullopt;
        std::vector<double> values = found->second;
        std::sort(values.begin(), values.end());
        // For an even number of values this is the upper of the two middle ones: of four, the
        // third. The list is never empty, as an entry is created only along with a time.
        return values[values.size() / 2];
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        std::vector<Run> shown; // of the aggregates, the median alone
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                shown.push_back(run);
            if (run.error_occurred)
                continue;
            // The adjusted time is in the run's own unit and the multiplier is that unit's count
            // per second: 5 ms becomes 5 / 1000 = 0.005 s.
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            // Each repetition, or only their median when only aggregates
            // are reported.
            if (run.run_type == Run::RT_Iteration)
                seconds_[run.run_name.function_name].push_back(seconds);
            else if (run.aggregate_name == "median")
                seconds_[run.run_name.function_name] = {seconds};
        }
        ConsoleReporter::ReportRuns(shown);
    }

private:
    // Keyed by the function name alone, without arguments, so addTimeRatio must be given names in
    // that form. A median replaces the repetitions gathered before it.
    std::map<std::string, std::vector<double>> seconds_;
};

} // namespace

void Ratios::addTimeRatio(std::string what, std::string measured, std::string baseline, double target)
{
    // The empty function marks the row as a time ratio: run tests it to choose between the two
    // kinds.
    rows_.push_back({std::move(what), std::move(measured), std::move(baseline), {}, target});
}

void Ratios::addValue(std::string what, std::function<std::optional<double>()> value, double target)
{
    rows_.push_back({std::move(what), {}, {}, std::move(value), target});
}

int Ratios::run(int argc, char **argv)
{
    // Initialize removes the flags it knows from argv, so whatever remains after the program name
    // is an unknown argument.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-66s %8s %8s\n", "ratio", "value", "target");
    for (const Row &row : rows_) {
        std::optional<double> value;
        if (row.value) {
            value = row.value();
        } else {
            const auto measured = reporter.secondsPerIteration(row.measured);
            const auto baseline = reporter.secondsPerIteration(row.baseline);
            if (measured && baseline)
                value = *measured / *baseline;
        }
        if (!value)
            continue; // filtered out of this run
        if (row.target <= 0) { // for information
            std::printf("%-66s %7.2fx %8s\n", row.what.c_str(), *value, "-");
            continue;
        }
        // Compares the unrounded value: 2.004 against a target of 2 prints as 2.00x and is still
        // missed. A value equal to its target meets it.
        const bool met = *value <= row.target;
        std::printf("%-66s %7.2fx %7.1fx%s\n", row.what.c_str(), *value, row.target, met ? "" : "  MISSED");
    }
    std::fflush(stdout);
    return 0;
}
