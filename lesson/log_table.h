// SPDX-FileCopyrightText: 2026 The Trezolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The log copied as a table, for a spreadsheet: beside the plain text of
// what the pupil copied, every shell puts this on the clipboard as HTML
// (text/html; on Windows inside its "HTML Format"), the way spreadsheets and
// word processors copy a table.

#include "design/languages.h"

#include <string>
#include <string_view>

namespace trezolin {

// A <table> of the whole log lines in `copied` (lines ending in LF or CR LF,
// as a shell's copy gives them): a header row in the language, then one
// row per line with the change's number and the values of A to H, nine
// cells of numbers. A line cut off at either end of the selection, and
// every line that is not a log line (the help text), is left out. Empty
// where no whole log line was copied.
[[nodiscard]] std::string LogTable(std::string_view copied, design::LanguageId language);

} // namespace trezolin
