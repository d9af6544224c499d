// SPDX-FileCopyrightText: 2026 The Trezolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/change.h"
#include "core/start.h"
#include "design/messages.h"
#include "runtime/random_source.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace trezolin {
namespace {

// Times one change on a state whose start values come from a source seeded with 1. The change
// count is never raised here, so every log line carries the same number.
void BM_ApplyChange(benchmark::State& s)
{
    CubeState state;
    state.logHeader = design::kLogHeader;
    std::array<std::string, kVertexCount> startTexts;
    SeededRandomSource random(1);
    GenerateStartValues(state, startTexts, random);
    int sinceReset = 0;
    for (auto _ : s) {
        ApplyChange(state);
        benchmark::DoNotOptimize(state.log.data());
        // Keep the log short enough that its growth does not decide the figure.
        if (++sinceReset == 1000) {
            // The log is emptied every 1000 changes with the timer paused, so its growth and the
            // clearing stay out of the figure.
            s.PauseTiming();
            state.log.clear();
            sinceReset = 0;
            s.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ApplyChange);

// Times generating start values. The state, the texts and the random source are reused across
// iterations, so each call overwrites what the previous one wrote.
void BM_GenerateStartValues(benchmark::State& s)
{
    CubeState state;
    state.logHeader = design::kLogHeader;
    std::array<std::string, kVertexCount> startTexts;
    SeededRandomSource random(1);
    for (auto _ : s) {
        GenerateStartValues(state, startTexts, random);
        benchmark::DoNotOptimize(startTexts.data());
    }
}
BENCHMARK(BM_GenerateStartValues);

} // namespace
} // namespace trezolin
