// SPDX-FileCopyrightText: 2026 The Trezolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/commands.h"

#include "runtime/errors.h"
#include "worked_example.h"
#include "runtime/random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace trezolin {
namespace {

using testing::kExampleDraws;
using testing::kExampleRoundRows;
using testing::kExampleStart;
using testing::LogLine;

// StartCommand fills both the given start texts and the vertex boxes from the replayed draws,
// empties the log with the help in it, and zeroes the count. Each check then adds one to the count
// and appends the line of that number.
TEST(CommandsTest, StartThenChecksNumberTheLinesFromOne)
{
    CubeState state;
    state.logHeader = testing::kHeader;
    state.log = "help\r\n";
    std::array<std::string, kVertexCount> startTexts;
    ReplayRandomSource random(kExampleDraws);
    StartCommand(state, startTexts, random);
    EXPECT_EQ(startTexts, testing::Texts(kExampleStart));
    EXPECT_EQ(state.vertexTexts, startTexts);
    EXPECT_TRUE(state.log.empty());
    EXPECT_EQ(state.changeCount, 0);

    CheckCommand(state);
    CheckCommand(state);
    EXPECT_EQ(state.changeCount, 2);
    EXPECT_EQ(state.log, LogLine(1, kExampleRoundRows[0]) + LogLine(2, kExampleRoundRows[1]));
    // The first cube keeps the start values.
    EXPECT_EQ(startTexts, testing::Texts(kExampleStart));
}

TEST(CommandsTest, ANewStartEmptiesThePreviousValuesButKeepsTheCurrentOnes)
{
    CubeState state;
    state.logHeader = testing::kHeader;
    std::array<std::string, kVertexCount> startTexts;
    // Sixteen draws cover the two starts of eight values each.
    ReplayRandomSource random(std::vector<float>(16, 0.01f));  // every value -10
    StartCommand(state, startTexts, random);
    CheckCommand(state);
    CheckCommand(state);
    const auto lastValues = state.currentValues;
    StartCommand(state, startTexts, random);
    EXPECT_TRUE(state.previousValues.empty());
    EXPECT_EQ(state.currentValues, lastValues);
    EXPECT_EQ(state.changeCount, 0);
    EXPECT_TRUE(state.log.empty());
    CheckCommand(state);
    // The first check of the new run keeps what the old run ended with.
    EXPECT_EQ(state.previousValues, lastValues);
    EXPECT_EQ(state.log.rfind(LogLine(1, {-10, -10, -10, -10, -10, -10, -10, -10}), 0), 0u);
}

TEST(CommandsTest, TheCounterOverflowsAfter32767ChecksAndNothingChanges)
{
    CubeState state;
    state.logHeader = testing::kHeader;
    state.vertexTexts = testing::Texts({-1, -2, -3, -4, -5, -6, -7, -8});
    // 32767 is the largest 16-bit count: the check from 32766 still numbers its line, and the next
    // one throws.
    state.changeCount = 32766;
    CheckCommand(state);
    EXPECT_EQ(state.changeCount, 32767);
    EXPECT_NE(state.log.find("Проверявате опит: 32767: "), std::string::npos);

    // The copy taken before the failing check shows that nothing changed: count, log, boxes and
    // both lists.
    const CubeState before = state;
    EXPECT_THROW(CheckCommand(state), OverflowError);
    EXPECT_EQ(state.changeCount, 32767);
    EXPECT_EQ(state.log, before.log);
    EXPECT_EQ(state.vertexTexts, before.vertexTexts);
    EXPECT_EQ(state.previousValues, before.previousValues);
    EXPECT_EQ(state.currentValues, before.currentValues);
}

} // namespace
} // namespace trezolin
