// SPDX-FileCopyrightText: 2026 The Trezolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/languages.h"

#include "design/catalogue_table.h"
#include "design/help_text.h"

#include <algorithm>
#include <cctype>

namespace trezolin::design {

namespace {

// Bulgarian's own name, which each catalogue translates as its language's
// name in itself.
constexpr std::string_view kBulgarianName = "Български";

// Bulgarian stands at index 0 and each catalogue table follows in table order, so language id i
// above 0 uses table i - 1, the same mapping Translate uses.
std::vector<Language> MakeLanguages()
{
    std::vector<Language> languages = {{"bg", kBulgarianName}};
    for (const CatalogueTable& table : CatalogueTables())
        languages.push_back({table.code, kBulgarianName});
    // Each language's name is its table's translation of Bulgarian's name; a table without one
    // leaves "Български".
    for (std::size_t i = 1; i < languages.size(); ++i)
        languages[i].name = Translate(static_cast<LanguageId>(i), kBulgarianName);
    return languages;
}

// "uk_UA.UTF-8@euro" and "uk-UA" as "uk-ua"; "UK" as "uk".
std::string Normalised(std::string_view tag)
{
    tag = tag.substr(0, tag.find_first_of(".@"));
    std::string out;
    for (const char ch : tag)
        out += ch == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    // Empty pieces are skipped: "a::b" split at ':' gives "a" (end 1), nothing for the second ':'
    // (end 0), then "b" (end npos). A trailing separator adds no empty piece.
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        if (end != 0)
            parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return parts;
}

} // namespace

std::span<const Language> Languages() noexcept
{
    // Built once, on the first call; the span points into this static vector, which lasts as long
    // as the program.
    static const std::vector<Language> languages = MakeLanguages();
    return languages;
}

std::optional<LanguageId> FindLanguage(std::string_view tag) noexcept
{
    const std::string wanted = Normalised(tag);
    // The C and POSIX locales name no language, so they match none.
    if (wanted.empty() || wanted == "c" || wanted == "posix")
        return std::nullopt;
    const std::string primary = wanted.substr(0, wanted.find('-'));
    const auto languages = Languages();
    // The whole tag is tried first, then its primary part: "uk-ua" finds a code "uk-UA" if one
    // exists, else "uk". Codes are normalised too, so their case and separator do not matter.
    for (const std::string& candidate : {wanted, primary})
        for (std::size_t i = 0; i < languages.size(); ++i)
            if (Normalised(languages[i].code) == candidate)
                return static_cast<LanguageId>(i);
    return std::nullopt;
}

// The first tag that names a known language wins; Bulgarian when none does.
LanguageId PreferredLanguage(std::span<const std::string> tags) noexcept
{
    for (const std::string& tag : tags)
        if (const auto language = FindLanguage(tag))
            return *language;
    return kBulgarian;
}

// LC_ALL, then LC_MESSAGES, then LANG decides the locale. If that is empty, C or POSIX, the list
// is empty, so PreferredLanguage falls back to Bulgarian. Otherwise the LANGUAGE entries come
// first and the locale last.
std::vector<std::string> LocaleLanguages(std::string_view language, std::string_view lcAll,
                                         std::string_view lcMessages, std::string_view lang)
{
    const std::string_view locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    const std::string name = Normalised(locale);
    if (name.empty() || name == "c" || name == "posix")
        return {};
    std::vector<std::string> tags;
    for (const std::string_view tag : Split(language, ':'))
        tags.emplace_back(tag);
    tags.emplace_back(locale);
    return tags;
}

std::string_view Translate(LanguageId language, std::string_view bulgarian) noexcept
{
    const auto tables = CatalogueTables();
    // Bulgarian, and any id that has no table, get the text back unchanged.
    if (language <= kBulgarian || static_cast<std::size_t>(language) > tables.size())
        return bulgarian;
    const auto translations = tables[static_cast<std::size_t>(language) - 1].translations;
    // lower_bound needs each table's translations sorted by source text; a text not found is shown
    // in Bulgarian.
    const auto found = std::lower_bound(translations.begin(), translations.end(), bulgarian,
                                        [](const Translation& t, std::string_view text) { return t.source < text; });
    return found != translations.end() && found->source == bulgarian ? found->text : bulgarian;
}

// "{}" takes the next argument in turn, "{0}" to "{9}" take one by number without moving that
// turn. Fill("{1} of {}", {"a", "b"}) gives "b of a". Other braces, and indices past the
// arguments, stay as written.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    std::string out;
    std::size_t next = 0;
    while (!text.empty()) {
        const std::size_t open = text.find('{');
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            out += text;
            break;
        }
        out += text.substr(0, open);
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        const bool numbered = inside.size() == 1 && inside[0] >= '0' && inside[0] <= '9';
        const std::size_t number = numbered ? static_cast<std::size_t>(inside[0] - '0') : next;
        if ((inside.empty() || numbered) && number < arguments.size()) {
            out += arguments.begin()[number];
            next += inside.empty() ? 1 : 0;
        } else {
            out += text.substr(open, close - open + 1);
        }
        text.remove_prefix(close + 1);
    }
    return out;
}

// Every language's help text is built once, at the first call. Each line is translated on its own,
// split at LF as the catalogue's help entries are.
const std::string& HelpText(LanguageId language)
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        for (std::size_t i = 0; i < Languages().size(); ++i) {
            std::string text;
            for (const std::string_view line : Split(HelpText(), '\n')) {
                // Each help line is taken to end in CR, so dropping the last character leaves the
                // text that was catalogued.
                const std::string_view bare = line.substr(0, line.size() - 1);  // without its CR
                text += Translate(static_cast<LanguageId>(i), bare);
                text += "\r\n";
            }
            all.push_back(std::move(text));
        }
        return all;
    }();
    const auto at = static_cast<std::size_t>(language);
    // An id beyond the languages gets the Bulgarian help text.
    return at < texts.size() ? texts[at] : texts[kBulgarian];
}

} // namespace trezolin::design
