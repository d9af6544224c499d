// SPDX-FileCopyrightText: 2026 The Trezolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One run of Trezolin, shared by every shell: the cube's state, the first
// cube's texts, the random source, and what the last command said. The
// lesson knows nothing of any screen: it runs a command and says how it
// stands; the presenter (lesson/presenter.h) brings a screen up to date.
//
// One click of "Провери":
//   Presenter::Click(Command::Check)
//     -> Lesson::Do(the check, the method of the screen's chosen row)
//        -> CheckCommand counts the change; ApplyChange computes the eight
//           new values and appends one log line
//     -> Lesson::Now(): both cubes, both hidden lists, the whole log, what to say
//     -> Present writes what differs from what the screen shows.

#include "core/change.h"
#include "core/cube.h"
#include "core/rounding.h"
#include "design/languages.h"
#include "runtime/errors.h"
#include "runtime/random_source.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace trezolin {

enum class Command : std::uint8_t { Start, Check };

// The rounding method that row `row` of the method list stands for: 0 Round,
// 1 Int, 2 Fix; any other row, -1 (nothing chosen) among them, gives None,
// whose rounding yields 0.
[[nodiscard]] RoundingMethod MethodOfRow(int row) noexcept;

// The row of the method list that stands for this method; -1 for None.
[[nodiscard]] int RowOfMethod(RoundingMethod method) noexcept;

// The eight values a start gives, A to H.
using StartValues = std::array<CellValue, kVertexCount>;

// How a lesson begins: its language, the method chosen at load, and the
// values every start gives (none: random ones).
struct LessonSetup {
    design::LanguageId language = design::kBulgarian;
    RoundingMethod method = RoundingMethod::Round;
    std::optional<StartValues> start = std::nullopt;
};

// How the lesson stands: views into it, good until its next call. Log
// lines end in CR LF.
struct View {
    std::span<const std::string, kVertexCount> firstCube;   // Wryh_N: letters, then start values
    std::span<const std::string, kVertexCount> secondCube;  // Wryh_k: the current values
    std::span<const std::string> previousValues;            // the hidden List1(0)
    std::span<const std::string> currentValues;             // the hidden List1(1)
    std::string_view log;
    // How much of the log's beginning is the help text: all of it at load,
    // none once a start has emptied the log.
    std::size_t helpLength;
    // How many times the log was begun anew (by a start, or in another
    // language): while it stays the same, the log has only grown at its end.
    std::uint32_t logBegun;
    int methodRow;  // the method list's row of the method the last check used
    // What a screen reader should hear of the last command: after a start,
    // the description's sentence with the start values; after a check, its
    // log line without the CR LF; empty before any command and after a
    // command that failed.
    std::string_view said;
};

// What the window says of an error in a language: the message box's title,
// its sentence and its one button; all empty for ErrorKind::None.
struct Notice {
    std::string_view title;
    std::string_view text;
    std::string_view button;
};
[[nodiscard]] Notice NoticeOf(ErrorKind error, design::LanguageId language = design::kBulgarian) noexcept;

class Lesson {
public:
    // The load state: the first cube lettered A to H, the second empty, the
    // help text as the log, the setup's method chosen, no change counted.
    // With no random source, one seeded from the clock. The help text, the
    // log's lines and what is said are in the setup's language.
    explicit Lesson(std::unique_ptr<RandomSource> random = nullptr, LessonSetup setup = {});

    // Runs the command, rounding a check by the method. Never throws: an
    // error stops the command where it happened, nothing is rolled back, and
    // its kind comes back.
    [[nodiscard]] ErrorKind Do(Command command, RoundingMethod method) noexcept;

    // Goes on in another language: the help text, if the log still shows
    // it, and every log line's header are re-labelled, and the log counts as
    // begun anew; the values, the count and the method stay.
    void SetLanguage(design::LanguageId language);
    [[nodiscard]] design::LanguageId Language() const noexcept { return language_; }

    [[nodiscard]] View Now() const noexcept;
    [[nodiscard]] const CubeState& State() const noexcept { return state_; }
    // The values of the latest start, once one has run to its end.
    [[nodiscard]] const std::optional<StartValues>& LatestStart() const noexcept { return latestStart_; }

private:
    CubeState state_;
    design::LanguageId language_ = design::kBulgarian;
    std::array<std::string, kVertexCount> firstCube_;
    std::unique_ptr<RandomSource> random_;
    std::optional<StartValues> start_;
    std::optional<StartValues> latestStart_;
    std::size_t helpLength_ = 0;
    std::uint32_t logBegun_ = 0;
    std::string said_;
};

} // namespace trezolin
