// SPDX-FileCopyrightText: 2026 The Trezolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/log_table.h"

#include "core/cube.h"
#include "design/messages.h"

#include <array>
#include <optional>

namespace trezolin {

namespace {

// "12" or "-44": the only numbers a log line holds.
bool IsInteger(std::string_view text)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    return !text.empty() && text.size() <= 5 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The nine numbers of a whole log line, "<header><n>: <A>  <B>  ...  <H>  ".
std::optional<std::array<std::string_view, 1 + kVertexCount>> Cells(std::string_view line, std::string_view header)
{
    if (!line.starts_with(header))
        return std::nullopt;
    line.remove_prefix(header.size());
    std::array<std::string_view, 1 + kVertexCount> cells;
    const std::size_t colon = line.find(": ");
    if (colon == std::string_view::npos)
        return std::nullopt;
    cells[0] = line.substr(0, colon);
    line.remove_prefix(colon + 2);
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const std::size_t end = line.find("  ");
        if (end == std::string_view::npos)
            return std::nullopt;
        cells[i] = line.substr(0, end);
        line.remove_prefix(end + 2);
    }
    for (const std::string_view cell : cells)
        if (!IsInteger(cell))
            return std::nullopt;
    return line.empty() ? std::optional(cells) : std::nullopt;
}

void Escaped(std::string& out, std::string_view text)
{
    for (const char ch : text) {
        switch (ch) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        default: out += ch;
        }
    }
}

} // namespace

std::string LogTable(std::string_view copied, design::LanguageId language)
{
    const std::string_view header = design::Translate(language, design::kLogHeader);
    std::string rows;
    while (!copied.empty()) {
        const std::size_t end = copied.find('\n');
        std::string_view line = copied.substr(0, end);
        copied.remove_prefix(end == std::string_view::npos ? copied.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // The last line of a selection that stops before its line end may still be whole.
        if (const auto cells = Cells(line, header)) {
            rows += "<tr>";
            for (const std::string_view cell : *cells)
                rows += "<td>" + std::string(cell) + "</td>";
            rows += "</tr>";
        }
    }
    if (rows.empty())
        return {};
    // The charset for a spreadsheet that reads the table as a document of its own.
    std::string table = "<meta charset=\"utf-8\"><table><thead><tr><th>";
    Escaped(table, design::Translate(language, design::kChangeColumn));
    table += "</th>";
    for (int i = 0; i < kVertexCount; ++i)
        table += std::string("<th>") + VertexLetter(i) + "</th>";
    return table + "</tr></thead><tbody>" + rows + "</tbody></table>";
}

} // namespace trezolin
