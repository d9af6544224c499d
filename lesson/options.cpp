// SPDX-FileCopyrightText: 2026 The Trezolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/options.h"

#include "design/options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace trezolin {

namespace {

using design::Fill;
using design::Option;
using design::OptionText;

// How the shell spells an option: "--lang" on a command line, "lang" in an address.
enum class Spelling : std::uint8_t { CommandLine, Address };

// The name gets "--" only on a command line. For example, the name "zoom" reads "--zoom" there and
// "zoom" in an address.
std::string Spelled(const OptionText& option, Spelling spelling)
{
    return (spelling == Spelling::CommandLine ? "--" : "") + std::string(option.name);
}

// A command line takes every option, and an address takes only those not marked commandLineOnly.
bool Takes(const OptionText& option, Spelling spelling)
{
    return spelling == Spelling::CommandLine || !option.commandLineOnly;
}

// Names match exactly and case-sensitively, and the first match in kOptions wins. A
// command-line-only option asked for by an address gives null and is then reported as unknown.
const OptionText* OptionNamed(std::string_view name, Spelling spelling)
{
    for (const OptionText& option : design::kOptions)
        if (option.name == name && Takes(option, spelling))
            return &option;
    return nullptr;
}

// Comparison ignores case byte by byte through std::tolower. Texts of different lengths are never
// equal, because the four-iterator std::equal checks both ends.
bool SameLetters(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Only spaces are removed, so a tab around a start value makes that piece not whole.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// A whole number as a teacher writes one: a sign if need be, then digits.
std::optional<long long> WholeNumber(std::string_view text)
{
    // A leading plus is dropped first. After it there may be a minus, and then only digits.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const bool digits = !text.empty() && std::all_of(text.begin() + (text.front() == '-' ? 1 : 0), text.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
    long long value = 0;
    // Both "" and "-" fail here, as does any other character, for example "1.5" or "1e3".
    if (!digits || text == "-")
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Too many digits for a long long is still a whole number, and far out of range.
    if (error == std::errc::result_out_of_range)
        return text.front() == '-' ? -1'000'000'000LL : 1'000'000'000LL;
    // Because the digits were checked above, from_chars consumes the whole text whenever it
    // succeeds.
    return end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// A zoom: digits, and a point with digits after it if need be.
std::optional<double> Decimal(std::string_view text)
{
    // The whole part must have one to three digits. A point must be followed by at least one
    // digit, so "1." and ".5" fail, and there is no sign.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (whole.empty() || whole.size() > 3 || !std::all_of(whole.begin(), whole.end(), isDigit) ||
        (point != std::string_view::npos && (fraction.empty() || !std::all_of(fraction.begin(), fraction.end(), isDigit))))
        return std::nullopt;
    double value = 0;
    for (const char c : whole)
        value = value * 10 + (c - '0');
    double scale = 1;
    // Each fraction digit is worth a tenth of the one before it. For example, "1.25" gives 1 + 2 ×
    // 0.1 + 5 × 0.01.
    for (const char c : fraction)
        value += (c - '0') * (scale /= 10);
    return value;
}

// The codes are joined by ", " in the order of design::Languages().
std::string LanguageCodes()
{
    std::string codes;
    for (const design::Language& language : design::Languages())
        codes += (codes.empty() ? "" : ", ") + std::string(language.code);
    return codes;
}

// Help and version are handled apart from kOptions, so they are added by hand, and only for the
// command line.
std::string OptionNames(Spelling spelling)
{
    std::string names;
    for (const OptionText& option : design::kOptions)
        if (Takes(option, spelling))
            names += (names.empty() ? "" : ", ") + Spelled(option, spelling);
    if (spelling == Spelling::CommandLine)
        names += ", --help, --version";
    return names;
}

// What an option allows, in one sentence.
std::string Allowed(Option option, design::LanguageId language)
{
    // Only the language sentence has a slot to fill. Zoom, and any value outside the enum, falls
    // through to the zoom sentence.
    const auto tr = [&](std::string_view text) { return design::Translate(language, text); };
    switch (option) {
    case Option::Language: return Fill(tr(design::kAllowedLanguages), {LanguageCodes()});
    case Option::Method: return std::string(tr(design::kAllowedMethods));
    case Option::Start: return std::string(tr(design::kAllowedStart));
    case Option::Zoom: break;
    }
    return std::string(tr(design::kAllowedZoom));
}

// The options as they were given, name and value, before they are checked.
struct Given {
    // Also null for a command-line-only option read from an address.
    const OptionText* option = nullptr;  // null: an option Trezolin does not know
    std::string spelled;                 // as the teacher wrote its name
    std::optional<std::string> value;    // none: the option came without one
};

// Checks one option's value into `options`; a sentence of what is wrong, or nothing.
std::optional<std::string> Apply(const Given& given, LessonOptions& options, design::LanguageId language)
{
    const auto tr = [&](std::string_view text) { return design::Translate(language, text); };
    // Precondition: given.option is non-null. Read calls this only for known options.
    const Option option = given.option->option;
    // A missing value and an empty one both get the no-value sentence. An address always brings a
    // value, so its missing values arrive as empty ones.
    if (!given.value || given.value->empty())
        return Fill(tr(design::kOptionNoValue), {given.spelled}) + " " + Allowed(option, language);
    const std::string& value = *given.value;
    // This sentence is built up front for language, method and zoom; a start value gets its own,
    // more precise sentences.
    const std::string bad = Fill(tr(design::kOptionBadValue), {given.spelled, value}) + " " + Allowed(option, language);
    switch (option) {
    case Option::Language: {
        const auto found = design::FindLanguage(value);
        if (!found)
            return bad;
        options.setup.language = *found;
        return std::nullopt;
    }
    case Option::Method: {
        // Rows 0 to 2 are tried in order, and a value equal, ignoring case, to that row's entry in
        // kMethodEntries chooses MethodOfRow(row).
        for (int row = 0; row < 3; ++row) {
            const RoundingMethod method = MethodOfRow(row);
            if (SameLetters(value, design::kMethodEntries[static_cast<std::size_t>(row)])) {
                options.setup.method = method;
                return std::nullopt;
            }
        }
        return bad;
    }
    case Option::Start: {
        StartValues values{};
        std::size_t count = 0;
        // The value is split at commas and each piece is trimmed. The first piece that is not
        // whole, or is out of range, ends the check. For example, "1,,2" fails on its empty piece.
        std::string_view rest = value;
        while (true) {
            const std::size_t comma = rest.find(',');
            const std::string_view piece = Trimmed(rest.substr(0, comma));
            const std::optional<long long> number = WholeNumber(piece);
            if (!number)
                return Fill(tr(design::kStartNotWhole), {given.spelled, value, piece}) + " " + Allowed(option, language);
            if (*number < -design::kLargestStartValue || *number > design::kLargestStartValue)
                return Fill(tr(design::kStartOutOfRange), {given.spelled, value, piece}) + " " + Allowed(option, language);
            // Pieces past the eighth are counted but not stored. With nine good pieces the count
            // sentence therefore says 9.
            if (count < values.size())
                values[count] = static_cast<CellValue>(*number);
            ++count;
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
        // Fewer or more than eight pieces fails. For example, "1, 2,3" is reported with a count of
        // 3.
        if (count != values.size())
            return Fill(tr(design::kStartCount), {given.spelled, value, std::to_string(count)}) + " " +
                   Allowed(option, language);
        // The start is stored only when all eight pass. A failing start leaves setup.start as it
        // was, and Read then clears it.
        options.setup.start = values;
        return std::nullopt;
    }
    case Option::Zoom: {
        const std::optional<double> zoom = Decimal(value);
        // Both ends of the zoom range are allowed.
        if (!zoom || *zoom < design::kSmallestZoom || *zoom > design::kLargestZoom)
            return bad;
        options.zoom = *zoom;
        return std::nullopt;
    }
    }
    // Reached only for an Option value outside the enum.
    return bad;
}

// The language first, so that what is said of the rest is said in it; then
// each option in the order given, the last of one given twice counting.
LessonOptions Read(const std::vector<Given>& given, std::span<const std::string> userLanguages, Spelling spelling)
{
    LessonOptions options;
    // Each problem sentence about the language itself is said in this preferred language, not in
    // the one asked for.
    options.setup.language = design::PreferredLanguage(userLanguages);
    const design::LanguageId preferred = options.setup.language;
    std::optional<std::string> languageProblem;
    // Every language option is applied in order and languageProblem keeps the last result. With
    // lang=xx followed by a good code, the problem is cleared. With a good code followed by
    // lang=xx, the problem stays and the language goes back to the preferred one.
    for (const Given& g : given)
        if (g.option && g.option->option == Option::Language)
            languageProblem = Apply(g, options, preferred);
    if (languageProblem)
        options.setup.language = preferred;
    const design::LanguageId language = options.setup.language;

    // An option's earlier problem is erased before its next value is checked. A later good value
    // therefore clears it, while a later bad value adds a problem even after a good one.
    std::vector<std::pair<Option, std::string>> problems;  // one per option: the last given counts
    for (const Given& g : given) {
        if (!g.option) {
            // Unknown options are reported once per occurrence, marked true, ahead of the value
            // problems, which are marked false.
            options.problems.push_back(
                {true, Fill(design::Translate(language, design::kOptionUnknown), {g.spelled}) + " " +
                           Fill(design::Translate(language, design::kAllowedOptions), {OptionNames(spelling)})});
            continue;
        }
        // Language options were handled above, so they are skipped here.
        if (g.option->option == Option::Language)
            continue;
        std::erase_if(problems, [&](const auto& p) { return p.first == g.option->option; });
        if (std::optional<std::string> problem = Apply(g, options, language))
            problems.emplace_back(g.option->option, std::move(*problem));
    }
    // A value that would not do leaves its option at the default, whatever came before it.
    for (const auto& [option, sentence] : problems) {
        // A good earlier value was already stored by Apply, so each option with a problem is reset
        // to its default: Round, no start, or zoom 1.0.
        if (option == Option::Method)
            options.setup.method = RoundingMethod::Round;
        if (option == Option::Start)
            options.setup.start.reset();
        if (option == Option::Zoom)
            options.zoom = 1.0;
        options.problems.push_back({false, sentence});
    }
    if (languageProblem)
        options.problems.insert(options.problems.begin(), {false, *languageProblem});
    return options;
}

} // namespace

LessonOptions ReadCommandLine(std::span<const std::string> words, std::span<const std::string> userLanguages)
{
    std::vector<Given> given;
    bool help = false, version = false;
    // Help and version flags may stand anywhere and do not stop the rest from being read.
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "-h" || word == "--help") {
            help = true;
            continue;
        }
        if (word == "-v" || word == "--version") {
            version = true;
            continue;
        }
        const std::size_t equals = word.find('=');
        // The name is whatever comes after "--", up to any '='. With no '=', equals - 2 is huge
        // and substr stops at the word's end, so "--zoom" gives "zoom" and "--zoom=2" gives
        // "zoom".
        const std::string_view name = word.starts_with("--") ? word.substr(2, equals - 2) : std::string_view();
        // The spelled name is the word up to any '=', so a problem sentence quotes "--zoom" for
        // "--zoom=2".
        Given g{OptionNamed(name, Spelling::CommandLine), std::string(word.substr(0, equals)), std::nullopt};
        if (g.option && equals != std::string_view::npos)
            g.value = std::string(word.substr(equals + 1));
        else if (g.option && i + 1 < words.size())
            g.value = words[++i];  // taken whatever it begins with: --start -12,...
        given.push_back(std::move(g));
    }
    // Help and version are set after Read, so their words never count as unknown options.
    LessonOptions options = Read(given, userLanguages, Spelling::CommandLine);
    options.help = help;
    options.version = version;
    return options;
}

LessonOptions ReadAddress(std::span<const std::pair<std::string, std::string>> query,
                          std::span<const std::string> userLanguages)
{
    std::vector<Given> given;
    for (const auto& [name, value] : query)
        given.push_back({OptionNamed(name, Spelling::Address), name, value});
    return Read(given, userLanguages, Spelling::Address);
}

// The result is lang=<code>, then &method=<entry> only when the method has a row (None has -1),
// then &start= with the values joined by commas without spaces, for example
// "&start=1,2,3,4,5,6,7,8".
std::string QueryOf(design::LanguageId language, RoundingMethod method, const std::optional<StartValues>& start)
{
    // Precondition: the language indexes design::Languages() directly and is not range-checked.
    std::string query = "lang=" + std::string(design::Languages()[static_cast<std::size_t>(language)].code);
    if (const int row = RowOfMethod(method); row >= 0)
        query += "&method=" + std::string(design::kMethodEntries[static_cast<std::size_t>(row)]);
    if (start) {
        query += "&start=";
        for (std::size_t i = 0; i < start->size(); ++i)
            query += (i ? "," : "") + std::to_string((*start)[i]);
    }
    return query;
}

} // namespace trezolin
