// SPDX-FileCopyrightText: 2026 The Trezolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/lesson.h"

#include "core/commands.h"
#include "design/help_text.h"
#include "design/languages.h"
#include "design/messages.h"
#include "design/window_design.h"
#include "runtime/text.h"

#include <utility>

namespace trezolin {

namespace {

// The description's start sentence in the language, with the values put in.
std::string StartAnnouncement(std::span<const std::string, kVertexCount> values, design::LanguageId language)
{
    std::string joined;
    for (const std::string& value : values) {
        if (!joined.empty())
            joined += design::kAnnouncedValueSeparator;
        joined += value;
    }
    std::string sentence(design::Translate(language, design::kStartAnnouncement));
    const std::size_t at = sentence.find("{}");
    return at == std::string::npos ? sentence : sentence.replace(at, 2, joined);
}

// The last line of a log whose lines end in CR LF, without its line end.
std::string_view LastLine(std::string_view log)
{
    if (log.ends_with("\r\n"))
        log.remove_suffix(2);
    const std::size_t start = log.rfind('\n');
    return start == std::string_view::npos ? log : log.substr(start + 1);
}

} // namespace

RoundingMethod MethodOfRow(int row) noexcept
{
    switch (row) {
    case 0: return RoundingMethod::Round;
    case 1: return RoundingMethod::Int;
    case 2: return RoundingMethod::Fix;
    default: return RoundingMethod::None;
    }
}

int RowOfMethod(RoundingMethod method) noexcept
{
    return static_cast<int>(method);
}

Notice NoticeOf(ErrorKind error, design::LanguageId language) noexcept
{
    if (error == ErrorKind::None)
        return {};
    return {design::kWindow.title, design::Translate(language, design::ErrorMessage(error)),
            design::Translate(language, design::kMessageButton)};
}

Lesson::Lesson(std::unique_ptr<RandomSource> random, LessonSetup setup)
    : language_(setup.language),
      random_(random ? std::move(random) : std::make_unique<SeededRandomSource>(SeededRandomSource::FromClock())),
      start_(setup.start)
{
    for (int i = 0; i < kVertexCount; ++i)
        firstCube_[i] = std::string(1, VertexLetter(i));
    state_.log = design::HelpText(language_);
    state_.logHeader = design::Translate(language_, design::kLogHeader);
    state_.method = setup.method;
    state_.changeCount = 0;
    helpLength_ = state_.log.size();
}

void Lesson::SetLanguage(design::LanguageId language)
{
    // The help text stays until the first start, with the lines of any
    // check before it after it; every line a change wrote begins with the header.
    std::string log;
    std::string_view rest = state_.log;
    if (helpLength_ > 0) {
        log = design::HelpText(language);
        rest.remove_prefix(helpLength_);
    }
    const std::string_view header = design::Translate(language, design::kLogHeader);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1);
        rest.remove_prefix(line.size());
        if (line.starts_with(state_.logHeader)) {
            line.remove_prefix(state_.logHeader.size());
            log += header;
        }
        log += line;
    }
    helpLength_ = helpLength_ > 0 ? design::HelpText(language).size() : 0;
    state_.log = std::move(log);
    state_.logHeader = header;
    language_ = language;
    ++logBegun_;
}

ErrorKind Lesson::Do(Command command, RoundingMethod method) noexcept
{
    // What the last command said is stale once another one runs, whether or not it gets to its end.
    said_.clear();
    if (command == Command::Start) {
        // A start empties the log first thing, so the log is begun anew even if the start fails.
        helpLength_ = 0;
        ++logBegun_;
    }
    try {
        if (command == Command::Start) {
            latestStart_.reset();
            if (start_)
                StartCommand(state_, firstCube_, *start_);
            else
                StartCommand(state_, firstCube_, *random_);
            said_ = StartAnnouncement(firstCube_, language_);
            StartValues values;
            for (int i = 0; i < kVertexCount; ++i)
                values[i] = static_cast<CellValue>(TextToNumber(firstCube_[i]));
            latestStart_ = values;
        } else {
            state_.method = method;
            CheckCommand(state_);
            said_ = LastLine(state_.log);
        }
    } catch (const Error& e) {
        return e.Kind();
    } catch (...) {
        return ErrorKind::Unexpected;
    }
    return ErrorKind::None;
}

View Lesson::Now() const noexcept
{
    return {.firstCube = firstCube_,
            .secondCube = state_.vertexTexts,
            .previousValues = state_.previousValues,
            .currentValues = state_.currentValues,
            .log = state_.log,
            .helpLength = helpLength_,
            .logBegun = logBegun_,
            .methodRow = RowOfMethod(state_.method),
            .said = said_};
}

} // namespace trezolin
