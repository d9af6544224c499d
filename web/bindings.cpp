// SPDX-FileCopyrightText: 2026 The Trezolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's way into the program: the lesson's presenter, drawing through a
// JavaScript object of setters. The window's description is written into the
// page as data when it is put together.
//
// One click of the check button on the page:
//   app.js: the check button's click -> lesson.click(its row)
//     -> Presenter::Click(Command::Check) -> Lesson::Do(the check, the
//        method of the chosen row, asked of the page with chosenRow())
//     -> the setters: setText for each changed vertex box, setEntry for each
//        renamed entry of the hidden lists, appendLog with the new line,
//        say(""), and showMessage on an error.

#include "design/languages.h"
#include "lesson/controls.h"
#include "lesson/presenter.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace trezolin::web {

namespace {

using emscripten::val;

val Text(std::string_view text)
{
    return val(std::string(text));
}

// The Screen of the page: each setter is a method of the object app.js
// supplies. A JavaScript exception would pass through the WebAssembly without
// unwinding it, past the presenter's recovery; so each setter catches its own
// failure and answers false, which becomes a C++ exception here.
class PageScreen final : public Screen {
public:
    explicit PageScreen(val setters) : setters_(std::move(setters)) {}

    void SetText(std::size_t row, std::string_view text) override { Call("setText", Row(row), Text(text)); }
    void SetEntries(std::size_t row, std::span<const std::string> entries) override
    {
        val array = val::array();
        for (const std::string& entry : entries)
            array.call<void>("push", val(entry));
        Call("setEntries", Row(row), array);
    }
    void SetEntry(std::size_t row, std::size_t entry, std::string_view text) override
    {
        Call("setEntry", Row(row), Row(entry), Text(text));
    }
    [[nodiscard]] int ChosenRow() const override
    {
        const val row = setters_.call<val>("chosenRow");
        if (!row.isNumber())
            throw std::runtime_error("the page could not say which method is chosen");
        return row.as<int>();
    }
    void Choose(int row) override { Call("choose", val(row)); }
    void ReplaceLog(std::string_view text, std::size_t helpLength) override
    {
        // The page counts the help text's lines: a byte count means nothing to JavaScript's strings.
        const std::string_view help = text.substr(0, helpLength);
        Call("replaceLog", Text(text), val(static_cast<double>(std::count(help.begin(), help.end(), '\n'))));
    }
    void AppendLog(std::string_view text) override { Call("appendLog", Text(text)); }
    void Say(std::string_view text) override { Call("say", Text(text)); }
    void ShowMessage(const Notice& notice) override
    {
        Call("showMessage", Text(notice.title), Text(notice.text), Text(notice.button));
    }
    // The page's log is a polite live region: it reads out each new line.
    [[nodiscard]] bool LogSaysNewLines() const override { return true; }

private:
    static val Row(std::size_t row) { return val(static_cast<double>(row)); }

    template <typename... Args>
    void Call(const char* setter, Args&&... args) const
    {
        if (!setters_.call<bool>(setter, std::forward<Args>(args)...))
            throw std::runtime_error(std::string("the page's setter failed: ") + setter);
    }

    val setters_;
};

} // namespace

// A language the page was not built with counts as Bulgarian.
design::LanguageId Known(int language)
{
    return language >= 0 && static_cast<std::size_t>(language) < design::Languages().size() ? language
                                                                                           : design::kBulgarian;
}

// The language a tag names (its place in the description's languages), or -1.
int FindLanguage(const std::string& tag)
{
    return design::FindLanguage(tag).value_or(-1);
}

// The first of the browser's languages that Trezolin speaks, else Bulgarian.
int PreferredLanguage(const val& tags)
{
    return design::PreferredLanguage(emscripten::vecFromJSArray<std::string>(tags));
}

// A Bulgarian text of the description in the language: the page's own texts
// come from the one table the lesson uses.
std::string Translate(int language, const std::string& bulgarian)
{
    return std::string(design::Translate(Known(language), bulgarian));
}

// What each control shows and says in the language, by row: its caption
// (for a button or a label), its tooltip, and its name and description for
// a screen reader, empty where it has none.
val ControlTexts(int language)
{
    val rows = val::array();
    for (const design::Control& c : ControlsIn(Known(language))) {
        const design::Widget widget = design::WidgetOf(c.role);
        val row = val::object();
        row.set("caption", Text(widget == design::Widget::Button || widget == design::Widget::Caption ? c.text : ""));
        row.set("tooltip", Text(c.tooltip));
        row.set("name", Text(c.accessibleName));
        row.set("description", Text(c.accessibleDescription));
        rows.call<void>("push", row);
    }
    return rows;
}

// The lesson as the page holds it: one presenter on the page's screen.
class PageLesson {
public:
    PageLesson(val setters, int language)
        : screen_(std::move(setters)), presenter_(screen_, nullptr, {.language = Known(language)})
    {
    }

    // Shows the load state whole.
    void Load() { presenter_.Load(); }

    // A click of the control at this row of the description. Never throws.
    void Click(int row)
    {
        if (row < 0 || static_cast<std::size_t>(row) >= design::kControls.size())
            return;
        if (const std::optional<Command> command = CommandOf(design::kControls[static_cast<std::size_t>(row)].role))
            presenter_.Click(*command);
    }

    // A script of the page failed: the message box says so. Never throws.
    void TellFailure() { presenter_.TellFailure(); }

    // Goes on in another language: the run kept, the log re-labelled. Never throws.
    void SetLanguage(int language) { presenter_.SetLanguage(Known(language)); }

private:
    PageScreen screen_;
    Presenter presenter_;
};

EMSCRIPTEN_BINDINGS(trezolin)
{
    emscripten::class_<PageLesson>("Lesson")
        .constructor<val, int>()
        .function("load", &PageLesson::Load)
        .function("click", &PageLesson::Click)
        .function("setLanguage", &PageLesson::SetLanguage)
        .function("tellFailure", &PageLesson::TellFailure);
    emscripten::function("findLanguage", &FindLanguage);
    emscripten::function("preferredLanguage", &PreferredLanguage);
    emscripten::function("translate", &Translate);
    emscripten::function("controlTexts", &ControlTexts);
}

} // namespace trezolin::web
