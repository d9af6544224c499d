// SPDX-FileCopyrightText: 2026 The Trezolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson as every shell drives it: what each command returns for the
// shell to show, step by step through one run of the program.

#include "lesson/controls.h"
#include "lesson/lesson.h"
#include "lesson/log_table.h"
#include "lesson/options.h"
#include "lesson/presenter.h"

#include "design/help_text.h"
#include "design/languages.h"
#include "design/messages.h"
#include "design/window_design.h"
#include "runtime/random_source.h"
#include "worked_example.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace trezolin {
namespace {

using testing::kExampleDraws;
using testing::kExampleIntFirstRow;
using testing::kExampleRoundRows;
using testing::kExampleStart;
using testing::LogLine;
using testing::Texts;
using testing::Values;

// A log line as a screen reader says it: without its line end.
std::string Spoken(const std::string& line)
{
    return line.substr(0, line.size() - 2);
}

// The sentence after the worked example's start, written out here as a pupil hears it.
const std::string kExampleStartSpoken = "Ново начало, стойности от A до H: -43, -83, -41, -25, -73, -59, -19, -32.";

std::vector<std::string> Entries(const testing::Values& values)
{
    const auto texts = Texts(values);
    return {texts.begin(), texts.end()};
}

// A screen as a shell's: it keeps what it was told to show, writes down
// every call as "what name text", and can be made to fail once.
struct RecordingScreen : Screen {
    std::array<std::string, design::kControls.size()> texts;
    std::string log;
    std::size_t helpLength = 0;
    std::string said;
    std::vector<std::string> calls;
    int chosen = -1;
    bool failNextText = false;

    void Add(std::string what, std::size_t row, std::string_view text = {})
    {
        calls.push_back(what + " " + design::kControls.at(row).Name() + " " + std::string(text));
    }
    void SetText(std::size_t row, std::string_view text) override
    {
        if (std::exchange(failNextText, false))
            throw std::bad_alloc();
        Add("text", row, text);
        texts.at(row) = text;
    }
    void SetEntries(std::size_t row, std::span<const std::string> entries) override
    {
        Add("entries", row, std::to_string(entries.size()));
    }
    void SetEntry(std::size_t row, std::size_t entry, std::string_view text) override
    {
        Add("entry" + std::to_string(entry), row, text);
    }
    int ChosenRow() const override { return chosen; }
    void Choose(int row) override { calls.push_back("choose " + std::to_string(chosen = row)); }
    void ReplaceLog(std::string_view text, std::size_t help) override
    {
        calls.push_back("replace " + std::to_string(text.size()));
        log = text;
        helpLength = help;
    }
    void AppendLog(std::string_view text) override
    {
        calls.push_back("append " + std::string(text));
        log += text;
    }
    void Say(std::string_view text) override
    {
        calls.push_back("say " + std::string(text));
        said = text;
    }
    void ShowMessage(const Notice& notice) override
    {
        calls.push_back("message " + std::string(notice.title) + ": " + std::string(notice.text) + " [" +
                        std::string(notice.button) + "]");
    }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    // The texts of one cube's boxes, A to H.
    std::vector<std::string> Cube(design::Role cube) const
    {
        std::vector<std::string> cubeTexts;
        for (int i = 0; i < kVertexCount; ++i)
            cubeTexts.push_back(texts[design::RowOf(design::VertexBox(cube, i))]);
        return cubeTexts;
    }
};

std::size_t Count(const std::vector<std::string>& calls, std::string_view prefix)
{
    return std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.starts_with(prefix); });
}

std::vector<std::string> Letters()
{
    return {"A", "B", "C", "D", "E", "F", "G", "H"};
}

TEST(LessonTest, ButtonsAndRowsBecomeCommandsAndMethodsInOnePlace)
{
    EXPECT_EQ(CommandOf(design::Role::StartButton), Command::Start);
    EXPECT_EQ(CommandOf(design::Role::CheckButton), Command::Check);
    for (const design::Role other : {design::Role::Caption, design::Role::MethodList, design::Role::Log})
        EXPECT_EQ(CommandOf(other), std::nullopt) << static_cast<int>(other);
    const struct {
        int row;
        RoundingMethod method;
    } rows[] = {{0, RoundingMethod::Round}, {1, RoundingMethod::Int}, {2, RoundingMethod::Fix},
                {-1, RoundingMethod::None}, {3, RoundingMethod::None}};
    for (const auto& r : rows) {
        EXPECT_EQ(MethodOfRow(r.row), r.method) << r.row;
        EXPECT_EQ(RowOfMethod(r.method), r.row < 3 ? r.row : -1) << r.row;
    }
}

TEST(PresenterTest, LoadsWithTheLettersTheHelpTextAndRound)
{
    RecordingScreen screen;
    Presenter presenter(screen, std::make_unique<ReplayRandomSource>(kExampleDraws));
    presenter.Load();
    EXPECT_EQ(screen.Cube(design::Role::FirstCubeVertex), Letters());
    EXPECT_EQ(screen.Cube(design::Role::SecondCubeVertex), std::vector<std::string>(8, ""));
    EXPECT_EQ(screen.chosen, 0);
    EXPECT_EQ((std::pair{screen.log, screen.helpLength}), (std::pair{design::HelpText(), design::HelpText().size()}));
    EXPECT_EQ(screen.said, "");
    EXPECT_EQ(presenter.TheLesson().State().changeCount, 0);
}

// Each click, as the screen shows it after: the log, the second cube, what a
// screen reader hears and what the message box says.
TEST(PresenterTest, EachClickShowsItsResult)
{
    RecordingScreen screen;
    Presenter presenter(screen, std::make_unique<ReplayRandomSource>(kExampleDraws));
    presenter.Load();
    const std::string help = design::HelpText();
    const struct {
        const char* what;
        Command command;
        int chosenRow;
        std::string log;
        std::size_t helpLength;
        std::vector<std::string> secondCube;
        std::string said;
        std::string message;
    } steps[] = {
        {"a check before any start", Command::Check, 0, help + LogLine(1, {}), help.size(),
         std::vector<std::string>(8, "0"), Spoken(LogLine(1, {})), ""},
        {"the start", Command::Start, 0, "", 0, Entries(kExampleStart), kExampleStartSpoken, ""},
        {"a check by the method chosen", Command::Check, 1, LogLine(1, kExampleIntFirstRow), 0,
         Entries(kExampleIntFirstRow), Spoken(LogLine(1, kExampleIntFirstRow)), ""},
        // The message box says what went wrong; nothing else is said.
        {"a start whose random source runs dry", Command::Start, 1, "", 0, Entries(kExampleIntFirstRow), "",
         "message Trezolin: Неочаквана грешка: командата не беше изпълнена докрай. [OK]"},
        // The failed start kept the change count, as it keeps everything it had not reached.
        {"the window still answers", Command::Check, -1, LogLine(2, {}), 0, std::vector<std::string>(8, "0"),
         Spoken(LogLine(2, {})), ""},
    };
    for (const auto& s : steps) {
        screen.chosen = s.chosenRow;
        presenter.Click(s.command);
        const auto calls = screen.Take();
        EXPECT_EQ(screen.log, s.log) << s.what;
        EXPECT_EQ(screen.helpLength, s.helpLength) << s.what;
        EXPECT_EQ(screen.Cube(design::Role::SecondCubeVertex), s.secondCube) << s.what;
        EXPECT_EQ(screen.said, s.said) << s.what;
        EXPECT_EQ(Count(calls, "message"), s.message.empty() ? 0u : 1u) << s.what;
        if (!s.message.empty()) {
            EXPECT_EQ(calls.back(), s.message) << s.what;
        }
    }
    // The start that ran dry wrote nothing into the cubes and emptied the log.
    EXPECT_EQ(screen.Cube(design::Role::FirstCubeVertex), Entries(kExampleStart));
}

// A burst of clicks already queued is counted, then shown once, with every
// line; what is said is the last command's.
TEST(PresenterTest, ClicksCountedTogetherShowOnceWithAllTheirLines)
{
    RecordingScreen screen;
    Presenter presenter(screen, std::make_unique<ReplayRandomSource>(kExampleDraws));
    presenter.Load();
    screen.chosen = 0;
    (void)screen.Take();
    const struct {
        const char* what;
        std::vector<Command> commands;
        std::string change;  // the one call that writes the log, if any
        std::string said;
    } bursts[] = {
        {"two checks before any start", {Command::Check, Command::Check}, "append " + LogLine(1, {}) + LogLine(2, {}),
         Spoken(LogLine(2, {}))},
        {"nothing since: nothing written, nothing said", {}, "", ""},
        {"a start and two checks", {Command::Start, Command::Check, Command::Check},
         "replace " + std::to_string((LogLine(1, kExampleRoundRows[0]) + LogLine(2, kExampleRoundRows[1])).size()),
         Spoken(LogLine(2, kExampleRoundRows[1]))},
        {"a check", {Command::Check}, "append " + LogLine(3, kExampleRoundRows[2]), Spoken(LogLine(3, kExampleRoundRows[2]))},
    };
    for (const auto& b : bursts) {
        for (const Command c : b.commands)
            presenter.Count(c);
        EXPECT_EQ(screen.Take(), std::vector<std::string>{}) << b.what << ": nothing shown before the catch-up";
        presenter.CatchUp();
        const auto calls = screen.Take();
        if (b.commands.empty()) {
            EXPECT_EQ(calls, std::vector<std::string>{}) << b.what;
            continue;
        }
        const std::size_t logCalls = Count(calls, "append ") + Count(calls, "replace ");
        EXPECT_EQ(logCalls, b.change.empty() ? 0u : 1u) << b.what;
        if (!b.change.empty()) {
            EXPECT_EQ(Count(calls, b.change), 1u) << b.what;
        }
        EXPECT_EQ(screen.said, b.said) << b.what;
    }
    EXPECT_EQ(screen.Cube(design::Role::SecondCubeVertex), Entries(kExampleRoundRows[2]));
}

TEST(LanguageTest, TagsLocalesAndPreferencesFindTheirCatalogue)
{
    using design::FindLanguage;
    const auto code = [](std::optional<design::LanguageId> id) {
        return id ? std::string(design::Languages()[static_cast<std::size_t>(*id)].code) : std::string("none");
    };
    const std::pair<const char*, const char*> tags[] = {
        {"uk", "uk"},    {"uk-UA", "uk"}, {"uk_UA.UTF-8", "uk"}, {"TR", "tr"},   {"tr_TR@euro", "tr"},
        {"en-GB", "en"}, {"bg_BG.UTF-8", "bg"}, {"de", "none"}, {"C", "none"}, {"POSIX", "none"},
        {"C.UTF-8", "none"}, {"", "none"},
    };
    for (const auto& [tag, expected] : tags)
        EXPECT_EQ(code(FindLanguage(tag)), expected) << tag;

    const struct {
        const char *language, *lcAll, *lcMessages, *lang;
        std::vector<std::string> expected;
    } locales[] = {
        {"", "", "", "", {}},
        {"uk", "", "", "C.UTF-8", {}},  // a C locale names no language, whatever LANGUAGE says
        {"uk:en", "", "", "de_DE.UTF-8", {"uk", "en", "de_DE.UTF-8"}},
        {"", "POSIX", "tr_TR.UTF-8", "en_US.UTF-8", {}},
        {"", "", "tr_TR.UTF-8", "en_US.UTF-8", {"tr_TR.UTF-8"}},
    };
    for (const auto& l : locales)
        EXPECT_EQ(design::LocaleLanguages(l.language, l.lcAll, l.lcMessages, l.lang), l.expected) << l.lang;

    EXPECT_EQ(code(design::PreferredLanguage(std::vector<std::string>{"de", "uk-UA", "en"})), "uk");
    EXPECT_EQ(design::PreferredLanguage(std::vector<std::string>{"de", "C"}), design::kBulgarian);
    std::vector<std::string> names;
    for (const design::Language& language : design::Languages())
        names.emplace_back(language.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Български", "English", "Українська", "Türkçe"}));
}

TEST(LanguageTest, BulgarianIsTheDescriptionAsItStands)
{
    EXPECT_EQ(design::HelpText(design::kBulgarian), design::HelpText());
    const auto& controls = ControlsIn(design::kBulgarian);
    for (std::size_t row = 0; row < controls.size(); ++row) {
        EXPECT_EQ(controls[row].text, design::kControls[row].text);
        EXPECT_EQ(controls[row].tooltip, design::kControls[row].tooltip);
        EXPECT_EQ(controls[row].SpokenName(), design::kControls[row].SpokenName());
    }
    const auto ukrainian = *design::FindLanguage("uk");
    EXPECT_EQ(ControlsIn(ukrainian)[design::RowOf(design::ControlWith(design::Role::StartButton))].text, "Початок");
    // A vertex box is described by its three neighbours, in the order a change adds them.
    const auto turkish = *design::FindLanguage("tr");
    const struct {
        design::LanguageId language;
        design::Role cube;
        int vertex;
        std::string_view description;
    } boxes[] = {{design::kBulgarian, design::Role::FirstCubeVertex, 0, "съседи B, D и E"},
                 {design::kBulgarian, design::Role::SecondCubeVertex, 7, "съседи E, G и D"},
                 {ukrainian, design::Role::SecondCubeVertex, 0, "сусіди B, D і E"},
                 {turkish, design::Role::FirstCubeVertex, 5, "komşuları G, E ve B"}};
    for (const auto& b : boxes)
        EXPECT_EQ(ControlsIn(b.language)[design::RowOf(design::VertexBox(b.cube, b.vertex))].Description(), b.description);
}

// A run in Ukrainian computes what a run in Bulgarian does, under its own
// header; switched to Turkish in the middle, it keeps its values, count and
// method, and every line is re-labelled.
TEST(LanguageTest, ARunKeepsItsNumbersInEveryLanguageAndAcrossASwitch)
{
    const auto ukrainian = *design::FindLanguage("uk");
    const auto turkish = *design::FindLanguage("tr");
    const std::string_view uk = design::Translate(ukrainian, design::kLogHeader);
    const std::string_view tr = design::Translate(turkish, design::kLogHeader);
    ASSERT_NE(uk, design::kLogHeader);
    ASSERT_NE(tr, uk);
    const auto relabelled = [](std::string log, std::string_view header) {
        for (std::size_t at = 0; (at = log.find(design::kLogHeader, at)) != std::string::npos; at += header.size())
            log.replace(at, design::kLogHeader.size(), header);
        return log;
    };

    RecordingScreen bulgarian, screen;
    Presenter inBulgarian(bulgarian, std::make_unique<ReplayRandomSource>(kExampleDraws));
    Presenter presenter(screen, std::make_unique<ReplayRandomSource>(kExampleDraws), {.language = ukrainian});
    inBulgarian.Load();
    presenter.Load();
    EXPECT_EQ(screen.log, design::HelpText(ukrainian));
    // A check before any start writes under the help text, which stays until the start.
    bulgarian.chosen = screen.chosen = 0;
    inBulgarian.Click(Command::Check);
    presenter.Click(Command::Check);
    presenter.SetLanguage(turkish);
    EXPECT_EQ((std::pair{screen.log, screen.helpLength}),
              (std::pair{design::HelpText(turkish) + LogLine(1, {}, tr), design::HelpText(turkish).size()}));
    EXPECT_EQ(screen.said, "") << "a switch is no news";
    presenter.SetLanguage(ukrainian);
    for (const auto& [command, row] : {std::pair{Command::Start, 0}, {Command::Check, 0}, {Command::Check, 1}}) {
        bulgarian.chosen = screen.chosen = row;
        inBulgarian.Click(command);
        presenter.Click(command);
        EXPECT_EQ(screen.log, relabelled(bulgarian.log, uk));
    }

    (void)screen.Take();
    presenter.SetLanguage(turkish);
    const auto calls = screen.Take();
    EXPECT_EQ(Count(calls, "replace "), 1u);
    EXPECT_EQ(Count(calls, "text "), 0u) << "the values stay";
    EXPECT_EQ(screen.log, relabelled(bulgarian.log, tr));
    EXPECT_EQ(presenter.TheLesson().Now().methodRow, RowOfMethod(RoundingMethod::Int));
    EXPECT_EQ(screen.Cube(design::Role::SecondCubeVertex), bulgarian.Cube(design::Role::SecondCubeVertex));
    bulgarian.chosen = screen.chosen = 0;
    inBulgarian.Click(Command::Check);
    presenter.Click(Command::Check);
    EXPECT_EQ(screen.log, relabelled(bulgarian.log, tr));
    EXPECT_EQ(Count(screen.Take(), "append "), 1u) << "after the switch a check appends again";
}

TEST(PresenterTest, TheCheckAfterAFullCounterReportsAnOverflowAndChangesNothing)
{
    RecordingScreen screen;
    Presenter presenter(screen, std::make_unique<ReplayRandomSource>(kExampleDraws));
    presenter.Load();
    screen.chosen = 0;
    presenter.Click(Command::Start);
    for (int n = 1; n <= 32767; ++n)
        presenter.Count(Command::Check);
    presenter.CatchUp();
    const std::string log = screen.log;
    (void)screen.Take();
    presenter.Click(Command::Check);
    const auto calls = screen.Take();
    // The message box says it; the last line is not said again, and nothing is written.
    EXPECT_EQ(calls, (std::vector<std::string>{"say ", "message Trezolin: " + std::string(design::ErrorMessage(ErrorKind::Overflow)) + " [OK]"}));
    EXPECT_EQ(screen.log, log);
    EXPECT_EQ(presenter.TheLesson().State().changeCount, 32767);
    // The burst showed every line: the whole log is the lines in order.
    EXPECT_EQ(log.rfind(LogLine(1, kExampleRoundRows[0]), 0), 0u);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 32767);
}

TEST(PresenterTest, WritesOnlyWhatChangedAndWritesItWholeAfterAFailure)
{
    RecordingScreen screen;
    Presenter presenter(screen, std::make_unique<ReplayRandomSource>(kExampleDraws));
    presenter.Load();
    auto calls = screen.Take();
    EXPECT_EQ(Count(calls, "text "), 16u);
    EXPECT_EQ(Count(calls, "entries "), 2u);
    EXPECT_EQ(Count(calls, "replace " + std::to_string(design::HelpText().size())), 1u);

    presenter.Click(Command::Start);
    calls = screen.Take();
    EXPECT_EQ(Count(calls, "text Wryh_N"), 8u);  // the letters become the start values
    EXPECT_EQ(Count(calls, "text Wryh_k"), 8u);
    EXPECT_EQ(Count(calls, "choose"), 0u) << "a start keeps the pupil's choice";
    EXPECT_EQ(calls.back(), "say " + kExampleStartSpoken);

    screen.chosen = 1;
    presenter.Click(Command::Check);
    calls = screen.Take();
    EXPECT_EQ(Count(calls, "text Wryh_N"), 0u);
    EXPECT_EQ(Count(calls, "entries "), 2u);  // the lists had no entries before the first check
    EXPECT_EQ(Count(calls, "append " + LogLine(1, kExampleIntFirstRow)), 1u);
    EXPECT_EQ(calls.back(), "say " + Spoken(LogLine(1, kExampleIntFirstRow)));

    // A screen that fails half-way is told so, and takes the whole lesson next time.
    screen.failNextText = true;
    presenter.Click(Command::Check);
    calls = screen.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].starts_with("message Trezolin: Неочаквана грешка")) << calls[0];
    presenter.Click(Command::Check);
    calls = screen.Take();
    EXPECT_EQ(Count(calls, "text "), 16u);
    EXPECT_EQ(Count(calls, "replace "), 1u);
    EXPECT_EQ(presenter.TheLesson().State().changeCount, 3);

    // A failure outside the lesson (the page's own script) gets the same message box.
    presenter.TellFailure();
    EXPECT_EQ(screen.Take(), (std::vector<std::string>{
                                 "message Trezolin: " + std::string(design::ErrorMessage(ErrorKind::Unexpected)) + " [OK]"}));
}

// A teacher's start: every start gives the same values, the method is chosen
// at load, and the log is what these values give under that method.
TEST(PresenterTest, ATeachersStartAndMethodHoldForEveryStart)
{
    RecordingScreen screen;
    StartValues start;
    std::copy(kExampleStart.begin(), kExampleStart.end(), start.begin());
    Presenter presenter(screen, std::make_unique<ReplayRandomSource>(std::vector<float>{}),
                        {.method = RoundingMethod::Int, .start = start});
    presenter.Load();
    EXPECT_EQ(screen.chosen, 1) << "Int chosen at load";
    EXPECT_EQ(presenter.ClassQuery(), "lang=bg&method=Int") << "no start yet";
    for (int run = 0; run < 2; ++run) {
        presenter.Click(Command::Start);
        EXPECT_EQ(screen.Cube(design::Role::FirstCubeVertex), Entries(kExampleStart)) << run;
        EXPECT_EQ(screen.said, kExampleStartSpoken) << run;
        presenter.Click(Command::Check);
        EXPECT_EQ(screen.log, LogLine(1, kExampleIntFirstRow)) << run;
    }
    screen.chosen = 2;
    EXPECT_EQ(presenter.ClassQuery(), "lang=bg&method=Fix&start=-43,-83,-41,-25,-73,-59,-19,-32");
}

// What a teacher writes, and what the lesson makes of it: the setup, or the
// one sentence that says what will not do and leaves the option at its default.
TEST(OptionsTest, ACommandLineBecomesTheSetupOrSaysWhatWillNotDo)
{
    const auto uk = *design::FindLanguage("uk");
    const std::vector<std::string> bulgarian = {"bg_BG.UTF-8"};
    const struct {
        std::vector<std::string> words;
        design::LanguageId language;
        RoundingMethod method;
        std::optional<StartValues> start;
        double zoom;
        std::string problem;  // the first, if any
    } cases[] = {
        {{}, design::kBulgarian, RoundingMethod::Round, std::nullopt, 1.0, ""},
        {{"--lang", "uk", "--method", "Int", "--start=-12,-40,-7,-98,0,-55,-3,-61", "--zoom", "2"}, uk,
         RoundingMethod::Int, StartValues{-12, -40, -7, -98, 0, -55, -3, -61}, 2.0, ""},
        {{"--start", "-12,-40,-7,-98,0,-55,-3,-61", "--method=fix", "--zoom=1.5", "--lang=uk_UA.UTF-8"}, uk,
         RoundingMethod::Fix, StartValues{-12, -40, -7, -98, 0, -55, -3, -61}, 1.5, ""},
        {{"--start", " 10922, -10922,0,1,2,3,4,+5 "}, design::kBulgarian, RoundingMethod::Round,
         StartValues{10922, -10922, 0, 1, 2, 3, 4, 5}, 1.0, ""},
        {{"--lang", "xx"}, design::kBulgarian, RoundingMethod::Round, std::nullopt, 1.0,
         "--lang: „xx“ не е позволена стойност. Позволени езици: bg, en, uk, tr."},
        {{"--method", "Floor", "--lang", "uk"}, uk, RoundingMethod::Round, std::nullopt, 1.0,
         "--method: «Floor» — недопустиме значення. Допустимі способи: Round, Int, Fix."},
        {{"--start=1,2,3,4,5,6,7"}, design::kBulgarian, RoundingMethod::Round, std::nullopt, 1.0,
         "--start: „1,2,3,4,5,6,7“ дава 7 числа, а не осем. Позволени са осем цели числа от -10922 до 10922, "
         "разделени със запетаи."},
        {{"--start=1,2,3,a,5,6,7,8"}, design::kBulgarian, RoundingMethod::Round, std::nullopt, 1.0,
         "--start: „a“ не е цяло число. Позволени са осем цели числа от -10922 до 10922, разделени със запетаи."},
        {{"--start=1,2,3,20000,5,6,7,8"}, design::kBulgarian, RoundingMethod::Round, std::nullopt, 1.0,
         "--start: 20000 е извън обхвата. Позволени са осем цели числа от -10922 до 10922, разделени със запетаи."},
        {{"--zoom", "0"}, design::kBulgarian, RoundingMethod::Round, std::nullopt, 1.0,
         "--zoom: „0“ не е позволена стойност. Позволено е число от 1 до 4, например 1.5."},
        {{"--zoom=9"}, design::kBulgarian, RoundingMethod::Round, std::nullopt, 1.0,
         "--zoom: „9“ не е позволена стойност. Позволено е число от 1 до 4, например 1.5."},
        {{"--method"}, design::kBulgarian, RoundingMethod::Round, std::nullopt, 1.0,
         "--method: липсва стойност. Позволени начини: Round, Int, Fix."},
        // The last of one option given twice counts; a bad one leaves the default.
        {{"--method", "Int", "--method", "Fix"}, design::kBulgarian, RoundingMethod::Fix, std::nullopt, 1.0, ""},
        {{"--method", "Int", "--method", "x"}, design::kBulgarian, RoundingMethod::Round, std::nullopt, 1.0,
         "--method: „x“ не е позволена стойност. Позволени начини: Round, Int, Fix."},
        {{"--foo", "--lang", "en"}, *design::FindLanguage("en"), RoundingMethod::Round, std::nullopt, 1.0,
         "Unknown option “--foo”. Allowed options: --lang, --method, --start, --zoom, --help, --version."},
    };
    for (const auto& c : cases) {
        const LessonOptions read = ReadCommandLine(c.words, bulgarian);
        const std::string words = c.words.empty() ? "(none)" : c.words.front();
        EXPECT_EQ(read.setup.language, c.language) << words;
        EXPECT_EQ(read.setup.method, c.method) << words;
        EXPECT_EQ(read.setup.start, c.start) << words;
        EXPECT_EQ(read.zoom, c.zoom) << words;
        EXPECT_EQ(read.problems.empty() ? "" : read.problems.front().sentence, c.problem) << words;
        EXPECT_LE(read.problems.size(), 1u) << words;
    }
    EXPECT_TRUE(ReadCommandLine(std::vector<std::string>{"-platform", "offscreen"}, bulgarian).problems.front().unknown);
    const LessonOptions asked = ReadCommandLine(std::vector<std::string>{"-h", "--version"}, bulgarian);
    EXPECT_TRUE(asked.help && asked.version && asked.problems.empty());

    // The page's address: the same options but the zoom, named without dashes.
    const std::vector<std::pair<std::string, std::string>> query = {
        {"lang", "uk"}, {"method", "INT"}, {"start", "-12,-40,-7,-98,0,-55,-3,-61"}, {"zoom", "2"}};
    const LessonOptions page = ReadAddress(query, bulgarian);
    EXPECT_EQ((std::tuple{page.setup.language, page.setup.method, page.setup.start.has_value(), page.problems.size()}),
              (std::tuple{uk, RoundingMethod::Int, true, 1u}));
    EXPECT_EQ(page.problems.front().sentence,
              "Невідомий параметр «zoom». Допустимі параметри: lang, method, start.");
    EXPECT_EQ(QueryOf(uk, RoundingMethod::Int, page.setup.start), "lang=uk&method=Int&start=-12,-40,-7,-98,0,-55,-3,-61");
}

// What a pupil copies, as the spreadsheet's table gets it: whole log lines
// only, a header in the language, nine numbers a row.
TEST(LogTableTest, WholeLogLinesBecomeRowsOfNineNumbers)
{
    const std::string header = "<meta charset=\"utf-8\"><table><thead><tr><th>Опит</th><th>A</th><th>B</th><th>C</th>"
                               "<th>D</th><th>E</th><th>F</th><th>G</th><th>H</th></tr></thead><tbody>";
    const auto row = [](int n, const Values& v) {
        std::string r = "<tr><td>" + std::to_string(n) + "</td>";
        for (const int x : v)
            r += "<td>" + std::to_string(x) + "</td>";
        return r + "</tr>";
    };
    const std::string one = LogLine(1, kExampleRoundRows[0]);
    const std::string two = LogLine(2, kExampleRoundRows[1]);
    const std::string three = LogLine(3, kExampleRoundRows[2]);
    const struct {
        const char* what;
        std::string copied;
        std::string table;
    } cases[] = {
        {"three lines, CR LF", one + two + three,
         header + row(1, kExampleRoundRows[0]) + row(2, kExampleRoundRows[1]) + row(3, kExampleRoundRows[2]) +
             "</tbody></table>"},
        {"LF, the last without its line end", "Проверявате опит: 1: -60  -48  -42  -39  -45  -58  -44  -39  \n" +
                                                  two.substr(0, two.size() - 2),
         header + row(1, kExampleRoundRows[0]) + row(2, kExampleRoundRows[1]) + "</tbody></table>"},
        {"cut at both ends", one.substr(5) + two + three.substr(0, three.size() - 5),
         header + row(2, kExampleRoundRows[1]) + "</tbody></table>"},
        {"the help text and a check before any start", design::HelpText() + LogLine(1, {}),
         header + row(1, {}) + "</tbody></table>"},
        {"no whole line", one.substr(0, 20), ""},
        {"another language's header", LogLine(1, kExampleRoundRows[0], "Checking attempt: "), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LogTable(c.copied, design::kBulgarian), c.table) << c.what;
    const auto english = *design::FindLanguage("en");
    const std::string_view englishHead = "<meta charset=\"utf-8\"><table><thead><tr><th>Attempt</th>";
    EXPECT_EQ(LogTable(LogLine(4, kExampleRoundRows[3], "Checking attempt: "), english).substr(0, englishHead.size()),
              englishHead);
}

} // namespace
} // namespace trezolin
