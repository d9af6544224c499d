// SPDX-FileCopyrightText: 2026 The Trezolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The options a teacher gives a lesson as it starts, read and checked in one
// place for every shell: the Qt and the Windows program pass their command
// line's words, the page its address's query. design/options.h names them.
//
//   trezolin --lang uk --method Int --start=-12,-40,-7,-98,0,-55,-3,-61 --zoom 2
//   trezolin.html?lang=uk&method=Int&start=-12,-40,-7,-98,0,-55,-3,-61

#include "lesson/lesson.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace trezolin {

// An option that will not do.
struct OptionProblem {
    // An option Trezolin does not know: a platform's own (Qt's -platform)
    // before the platform has taken its own out of the words.
    bool unknown = false;
    // What is wrong and what is allowed, naming the option as it was
    // spelled, in the lesson's language.
    std::string sentence;
};

// How a lesson opens, as the teacher asked. What is not asked, or will not
// do, keeps its default: the language the user prefers of those Trezolin
// speaks (else Bulgarian), Round, random starts, a zoom of 1.
struct LessonOptions {
    LessonSetup setup;
    double zoom = 1.0;
    bool help = false;     // -h or --help
    bool version = false;  // -v or --version
    std::vector<OptionProblem> problems;
};

// The words of a command line after the program's name: --name value or
// --name=value (a value may begin with a minus), -h, --help, -v, --version.
// `userLanguages` are the user's own, most preferred first. The last of an
// option given twice counts.
[[nodiscard]] LessonOptions ReadCommandLine(std::span<const std::string> words,
                                            std::span<const std::string> userLanguages);

// The name and value pairs of a page's query, decoded, as in
// ?lang=uk&method=Int; a page takes no zoom.
[[nodiscard]] LessonOptions ReadAddress(std::span<const std::pair<std::string, std::string>> query,
                                        std::span<const std::string> userLanguages);

// A lesson's options as a page's query, the way ReadAddress reads them:
// lang=..&method=..&start=.., without the method for None and without the
// start values where there are none.
[[nodiscard]] std::string QueryOf(design::LanguageId language, RoundingMethod method,
                                  const std::optional<StartValues>& start);

} // namespace trezolin
