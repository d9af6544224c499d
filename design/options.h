// SPDX-FileCopyrightText: 2026 The Trezolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a teacher can ask of a lesson as it starts, on a command line
// (--lang uk) or in the page's address (?lang=uk): each option's name, what
// it takes and what it does, and what is said of a value that will not do.
// lesson/options.h reads them; every shell passes its words there.

#include <array>
#include <cstdint>
#include <string_view>

namespace trezolin::design {

enum class Option : std::uint8_t { Language, Method, Start, Zoom };

struct OptionText {
    Option option;
    std::string_view name;   // "lang": --lang on a command line, lang= in an address
    std::string_view value;  // what --help calls its value
    std::string_view help;   // for --help, which is in English as the manual page is; {0}: the languages
    bool commandLineOnly;    // the page scales itself, so it takes no zoom
};

inline constexpr std::array<OptionText, 4> kOptions = {{
    {Option::Language, "lang", "code",
     "Open the window in this language: {0}; a locale's name such as uk_UA.UTF-8 does as well.",
     false},
    {Option::Method, "method", "name", "Choose this method when the window opens: Round, Int or Fix, in any letter case.",
     false},
    {Option::Start, "start", "A,B,C,D,E,F,G,H",
     "Give every start these eight whole numbers from -10922 to 10922, separated by commas, instead of random ones.",
     false},
    {Option::Zoom, "zoom", "factor", "Scale the whole window by this factor, from 1 to 4 (1.5, say), for a projector.",
     true},
}};

// The range of a start value: no sum of three leaves 16 bits, and so no
// value of the run leaves this range.
inline constexpr int kLargestStartValue = 10922;
// The range of a zoom.
inline constexpr double kSmallestZoom = 1.0;
inline constexpr double kLargestZoom = 4.0;

// What is said of an option that will not do: one sentence of what is
// wrong, then one of what is allowed. {0} is the option as it was spelled
// (--start, or start in an address), {1} what it was given.
inline constexpr std::string_view kOptionUnknown = "Непозната настройка „{0}“.";
inline constexpr std::string_view kOptionNoValue = "{0}: липсва стойност.";
inline constexpr std::string_view kOptionBadValue = "{0}: „{1}“ не е позволена стойност.";
// {2}: how many numbers it found.
inline constexpr std::string_view kStartCount = "{0}: „{1}“ дава {2} числа, а не осем.";
// {2}: the piece that is no whole number.
inline constexpr std::string_view kStartNotWhole = "{0}: „{2}“ не е цяло число.";
// {2}: the number out of range.
inline constexpr std::string_view kStartOutOfRange = "{0}: {2} е извън обхвата.";

// {0}: the options there are, as the shell spells them.
inline constexpr std::string_view kAllowedOptions = "Позволени настройки: {0}.";
// {0}: the languages' codes.
inline constexpr std::string_view kAllowedLanguages = "Позволени езици: {0}.";
inline constexpr std::string_view kAllowedMethods = "Позволени начини: Round, Int, Fix.";
inline constexpr std::string_view kAllowedStart =
    "Позволени са осем цели числа от -10922 до 10922, разделени със запетаи.";
inline constexpr std::string_view kAllowedZoom = "Позволено е число от 1 до 4, например 1.5.";

// Where the page opens all the same, after the sentences above: without the
// option that would not do.
inline constexpr std::string_view kOptionLeftOut = "Trezolin е отворен без нея.";

} // namespace trezolin::design
