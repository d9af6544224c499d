// SPDX-FileCopyrightText: 2026 The Trezolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/commands.h"

#include "core/start.h"
#include "runtime/numeric.h"
#include "runtime/text.h"

namespace trezolin {

namespace {

// What every start does once the start values stand in both cubes.
void BeginRun(CubeState& state)
{
    state.previousValues.clear();
    state.changeCount = 0;
    state.log.clear();
}

} // namespace

void StartCommand(CubeState& state, std::array<std::string, kVertexCount>& startTexts,
                  RandomSource& random)
{
    GenerateStartValues(state, startTexts, random);
    BeginRun(state);
}

void StartCommand(CubeState& state, std::array<std::string, kVertexCount>& startTexts,
                  std::span<const CellValue, kVertexCount> values)
{
    state.log.clear();
    for (VertexIndex i = 0; i < kVertexCount; ++i) {
        startTexts[i] = IntegerToText(values[i]);
        state.vertexTexts[i] = startTexts[i];
    }
    BeginRun(state);
}

void CheckCommand(CubeState& state)
{
    state.changeCount = IncrementInt16(state.changeCount);
    ApplyChange(state);
}

} // namespace trezolin
