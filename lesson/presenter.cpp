// SPDX-FileCopyrightText: 2026 The Trezolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/presenter.h"

#include "lesson/options.h"

#include <utility>

namespace trezolin {

namespace {

using design::ControlWith;
using design::Role;
using design::RowOf;

void ShowCube(Role cube, std::span<const std::string, kVertexCount> texts,
              std::array<std::string, kVertexCount>& shown, bool known, Screen& screen)
{
    for (int i = 0; i < kVertexCount; ++i) {
        if (known && shown[i] == texts[i])
            continue;
        screen.SetText(RowOf(design::VertexBox(cube, i)), texts[i]);
        shown[i] = texts[i];
    }
}

// The hidden lists hold eight entries nearly always: renamed in place rather
// than rebuilt, so a check touches only the entries that changed.
void ShowList(Role list, std::span<const std::string> entries, std::vector<std::string>& shown, bool known,
              Screen& screen)
{
    const std::size_t row = RowOf(ControlWith(list));
    if (!known || shown.size() != entries.size()) {
        screen.SetEntries(row, entries);
        shown.assign(entries.begin(), entries.end());
        return;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (shown[i] == entries[i])
            continue;
        screen.SetEntry(row, i, entries[i]);
        shown[i] = entries[i];
    }
}

} // namespace

std::optional<Command> CommandOf(design::Role role) noexcept
{
    switch (role) {
    case Role::StartButton: return Command::Start;
    case Role::CheckButton: return Command::Check;
    default: return std::nullopt;
    }
}

void Present(const View& view, Screen& screen, Shown& shown, bool news)
{
    const bool known = std::exchange(shown.known, false);
    ShowCube(Role::FirstCubeVertex, view.firstCube, shown.firstCube, known, screen);
    ShowCube(Role::SecondCubeVertex, view.secondCube, shown.secondCube, known, screen);
    ShowList(Role::PreviousValues, view.previousValues, shown.previousValues, known, screen);
    ShowList(Role::CurrentValues, view.currentValues, shown.currentValues, known, screen);
    if (!known && view.methodRow >= 0)
        screen.Choose(view.methodRow);
    // A log begun anew since the screen last showed it is shown whole; else it only grew at its end.
    const bool grew = known && view.logBegun == shown.logBegun && view.log.size() >= shown.logSize;
    if (!grew)
        screen.ReplaceLog(view.log, view.helpLength);
    else if (view.log.size() > shown.logSize)
        screen.AppendLog(view.log.substr(shown.logSize));
    shown.logBegun = view.logBegun;
    shown.logSize = view.log.size();
    const bool logSaidIt = grew && screen.LogSaysNewLines();
    screen.Say(news && !logSaidIt ? view.said : std::string_view());
    shown.known = true;
}

Presenter::Presenter(Screen& screen, std::unique_ptr<RandomSource> random, LessonSetup setup)
    : screen_(screen), lesson_(std::move(random), std::move(setup))
{
}

void Presenter::Load() noexcept
{
    shown_.known = false;
    behind_ = true;
    CatchUp();
}

void Presenter::Click(Command command) noexcept
{
    Count(command);
    CatchUp();
}

void Presenter::Count(Command command) noexcept
{
    ErrorKind error = ErrorKind::Unexpected;
    try {
        error = lesson_.Do(command, MethodOfRow(screen_.ChosenRow()));
    } catch (...) {
        // The screen could not say which method is chosen; the command did not run.
    }
    behind_ = true;
    news_ = true;
    if (error == ErrorKind::None)
        return;
    CatchUp();
    Tell(error);
}

void Presenter::CatchUp() noexcept
{
    if (!behind_)
        return;
    behind_ = false;
    // Nothing may leave here into the toolkit's event loop, which would end
    // the program and lose the pupil's log. Should the screen fail to take
    // the lesson, it is told so, and the next update writes it whole.
    try {
        Present(lesson_.Now(), screen_, shown_, std::exchange(news_, false));
    } catch (...) {
        Tell(ErrorKind::Unexpected);
    }
}

void Presenter::SetLanguage(design::LanguageId language) noexcept
{
    try {
        lesson_.SetLanguage(language);
    } catch (...) {
        Tell(ErrorKind::Unexpected);
        return;
    }
    behind_ = true;
    CatchUp();
}

std::string Presenter::ClassQuery() const
{
    return QueryOf(lesson_.Language(), MethodOfRow(screen_.ChosenRow()), lesson_.LatestStart());
}

void Presenter::TellFailure() noexcept
{
    Tell(ErrorKind::Unexpected);
}

void Presenter::Tell(ErrorKind error) noexcept
{
    try {
        screen_.ShowMessage(NoticeOf(error, lesson_.Language()));
    } catch (...) {
        // Not even the message box could be shown; the window keeps running as it stands.
    }
}

} // namespace trezolin
