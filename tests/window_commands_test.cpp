// SPDX-FileCopyrightText: 2026 The Trezolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window driven as a pupil drives it: start, check, choose a method.

#include "design/help_text.h"
#include "window_fixture.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>

namespace trezolin {
namespace {

using testing::Line;
using testing::MessageBoxCloser;
using testing::Strings;
// The window tests of this file, under a suite name of their own.
using WindowCommandsTest = testing::WindowTest;

const auto& kStart = testing::kExampleStart;
const auto& kRoundRows = testing::kExampleRoundRows;

QStringList Entries(const QListWidget* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

QStringList AsList(const std::array<QString, 8>& texts)
{
    return QStringList(texts.begin(), texts.end());
}

// Start must put the same start values in both cubes, leave the log empty and the change count at
// zero, and leave List1 0 with no entries.
TEST_F(WindowCommandsTest, StartShowsTheSameValuesInBothCubesAndEmptiesTheLog)
{
    ClickStart();
    EXPECT_EQ(LeftCube(), Strings(kStart));
    EXPECT_EQ(RightCube(), Strings(kStart));
    EXPECT_EQ(LogBox(), "");
    EXPECT_EQ(window->ChangeCount(), 0);
    // List1 0 is empty right after a start; the later tests show that it holds the row from before
    // the latest check.
    EXPECT_EQ(Named<QListWidget>("List1", 0)->count(), 0);
}

// Each check appends one Line to the log and shows round row n-1 both in the right cube and in
// List1 1, so the seven checks walk through kRoundRows in order.
TEST_F(WindowCommandsTest, SevenChecksReproduceTheWorkedExample)
{
    ClickStart();
    QString expected;
    for (int n = 1; n <= 7; ++n) {
        ClickCheck();
        expected += Line(n, kRoundRows[n - 1]);
        // The assertion stops the loop at the first log that does not match, so one wrong round
        // does not cause a chain of later failures.
        ASSERT_EQ(LogBox(), expected) << "after check " << n;
        EXPECT_EQ(RightCube(), Strings(kRoundRows[n - 1]));
        EXPECT_EQ(Entries(Named<QListWidget>("List1", 1)), AsList(Strings(kRoundRows[n - 1])));
        EXPECT_EQ(window->ChangeCount(), n);
    }
    // After seven checks List1 0 holds kRoundRows[5], the sixth row, while List1 1 holds the
    // seventh: List1 0 trails List1 1 by one check.
    EXPECT_EQ(Entries(Named<QListWidget>("List1", 0)), AsList(Strings(kRoundRows[5])));
    EXPECT_EQ(LeftCube(), Strings(kStart));  // the first cube keeps the start values
    // One line per change, no blank line between them.
    EXPECT_EQ(Named<QPlainTextEdit>("Text1", 0)->document()->blockCount(), 8);  // seven lines and the empty last one
}

// Row 1 (Int) and row 2 (Fix) each have their own expected first row, and row 0 (Round) must give
// kRoundRows[0]; one check after a start must log that row.
TEST_F(WindowCommandsTest, TheMethodListDecidesTheRounding)
{
    const struct {
        int row;
        std::array<int, 8> firstRow;
    } cases[] = {
        {1, testing::kExampleIntFirstRow},
        {2, testing::kExampleFixFirstRow},
        {0, kRoundRows[0]},
    };
    for (const auto& c : cases) {
        // Each case calls Open with the example draws before it chooses a row, so every case
        // starts from the same draws.
        Open(testing::kExampleDraws);
        ChooseMethod(c.row);
        // The current row is confirmed before the start, so a failed choice shows up here and not
        // as a wrong log line.
        EXPECT_EQ(Named<QListWidget>("List1", 2)->currentRow(), c.row);
        ClickStart();
        ClickCheck();
        EXPECT_EQ(LogBox(), Line(1, c.firstRow)) << "row " << c.row;
    }
}

TEST_F(WindowCommandsTest, TheMethodIsReadAtEveryCheck)
{
    ClickStart();
    ClickCheck();  // Round
    ChooseMethod(1);
    ClickCheck();  // Int, from the Round row
    // SkipEmptyParts drops the empty piece after the final line break, so two checks give exactly
    // two entries.
    const QStringList lines = LogBox().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // From -60 -48 -42 -39 -45 -58 -44 -39, A = floor((-48 - 39 - 45) / 3) = -44.
    EXPECT_TRUE(lines[1].startsWith("Проверявате опит: 2: -44  ")) << lines[1].toStdString();
}

TEST_F(WindowCommandsTest, TheMethodListAlwaysKeepsOneEntrySelected)
{
    // List1 2 is the method list; clicks go to its viewport, and visualItemRect gives positions in
    // viewport coordinates.
    QListWidget* list = Named<QListWidget>("List1", 2);
    QWidget* view = list->viewport();
    const auto row = [list](int r) { return list->visualItemRect(list->item(r)).center(); };
    const auto click = [view](QPoint at, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(view, Qt::LeftButton, modifiers, at);
    };
    const auto key = [list](Qt::Key k, Qt::KeyboardModifiers modifiers) { QTest::keyClick(list, k, modifiers); };
    // Below the last entry: the list's inner area ends a pixel or two under it.
    const QPoint belowLast(view->width() / 2, view->height() - 1);
    // If this point hit an entry, the two steps that click below the last entry would just be
    // ordinary clicks on that entry.
    ASSERT_EQ(list->indexAt(belowLast).isValid(), false);

    // The steps run in order, and each one starts from the selection the previous step left. For
    // example, Ctrl+click on Fix leaves Fix selected because the only selected entry cannot be
    // deselected, and Shift+click on Int moves the selection to Int instead of selecting a range.
    const struct {
        const char* action;
        std::function<void()> act;
        int selectedRow;
    } steps[] = {
        {"Ctrl+click on the selected entry", [&] { click(row(0), Qt::ControlModifier); }, 0},
        {"click on Fix", [&] { click(row(2), Qt::NoModifier); }, 2},
        {"Ctrl+click on Fix", [&] { click(row(2), Qt::ControlModifier); }, 2},
        {"Shift+click on Int", [&] { click(row(1), Qt::ShiftModifier); }, 1},
        {"Ctrl+Space", [&] { key(Qt::Key_Space, Qt::ControlModifier); }, 1},
        {"Space", [&] { key(Qt::Key_Space, Qt::NoModifier); }, 1},
        {"click below the last entry", [&] { click(belowLast, Qt::NoModifier); }, 1},
        {"Ctrl+click below the last entry", [&] { click(belowLast, Qt::ControlModifier); }, 1},
        {"Down", [&] { key(Qt::Key_Down, Qt::NoModifier); }, 2},
        {"Home", [&] { key(Qt::Key_Home, Qt::NoModifier); }, 0},
        {"End", [&] { key(Qt::Key_End, Qt::NoModifier); }, 2},
        {"Up", [&] { key(Qt::Key_Up, Qt::NoModifier); }, 1},
        {"Ctrl+Up, then Ctrl+Space twice", [&] {
             key(Qt::Key_Up, Qt::ControlModifier);
             key(Qt::Key_Space, Qt::ControlModifier);
             key(Qt::Key_Space, Qt::ControlModifier);
         }, 0},
        {"the selection cleared from outside", [&] { list->clearSelection(); }, 0},
    };
    // The list takes focus once, before any step, so the key steps act on the entry that the
    // earlier steps made current.
    list->setFocus();
    for (const auto& step : steps) {
        step.act();
        // Events are processed after each action, so the selection is counted only after any
        // queued change has been handled.
        QApplication::processEvents();
        const QList<QListWidgetItem*> selected = list->selectedItems();
        // The assertion names the step by its action and stops at the first step that leaves zero
        // or several entries selected.
        ASSERT_EQ(selected.size(), 1) << step.action;
        EXPECT_EQ(list->row(selected.first()), step.selectedRow) << step.action;
    }

    // The check rounds by the entry that stayed selected (Round), not to zeros.
    ClickStart();
    ClickCheck();
    EXPECT_EQ(LogBox(), Line(1, kRoundRows[0]));
}

TEST_F(WindowCommandsTest, CheckBeforeAnyStartAppendsZerosBehindTheHelpText)
{
    ClickCheck();
    // Carriage returns are removed from the help text, so line breaks compare as '\n' only.
    const QString help = QString::fromStdString(design::HelpText()).remove('\r');
    EXPECT_EQ(LogBox(), help + Line(1, {}));
    EXPECT_EQ(RightCube(), Strings({}));
    EXPECT_EQ(window->ChangeCount(), 1);
    // With no start and no earlier check, the previous row shown in List1 0 is eight empty texts.
    EXPECT_EQ(Entries(Named<QListWidget>("List1", 0)), QStringList(8, QString()));
    // Then a start clears the help text for good.
    ClickStart();
    ClickCheck();
    // After the start, the help text is gone from the log for good; the check looks for one of its
    // words.
    EXPECT_FALSE(LogBox().contains("Пример"));
    EXPECT_TRUE(LogBox().startsWith("Проверявате опит: 1: "));
}

// A second start empties the log and List1 0 but keeps List1 1 as it was. The next check then
// moves that old row into List1 0, so the previous row carries over the start.
TEST_F(WindowCommandsTest, ASecondStartBeginsANewRunNumberedFromOne)
{
    ClickStart();
    ClickCheck();
    ClickCheck();
    const QStringList lastRow = Entries(Named<QListWidget>("List1", 1));
    ClickStart();  // draws 0.5 eight times: every vertex -5
    EXPECT_EQ(LeftCube(), Strings({-5, -5, -5, -5, -5, -5, -5, -5}));
    EXPECT_EQ(LogBox(), "");
    EXPECT_EQ(Named<QListWidget>("List1", 0)->count(), 0);
    EXPECT_EQ(Entries(Named<QListWidget>("List1", 1)), lastRow);
    ClickCheck();
    EXPECT_EQ(LogBox(), Line(1, {-5, -5, -5, -5, -5, -5, -5, -5}));
    // The first check of the new run shows the last row of the old run as its previous row.
    EXPECT_EQ(Entries(Named<QListWidget>("List1", 0)), lastRow);
}

TEST_F(WindowCommandsTest, ClickingTheLabelsChangesNothing)
{
    ClickStart();
    ClickCheck();
    const auto right = RightCube();
    const auto left = LeftCube();
    const QString log = LogBox();
    // Each of the four Label1 widgets gets a single click and a double click; none of them may
    // change the cubes, the log or the count.
    for (int i = 0; i < 4; ++i) {
        Click(Named<QLabel>("Label1", i));
        QTest::mouseDClick(Named<QLabel>("Label1", i), Qt::LeftButton);
    }
    EXPECT_EQ(RightCube(), right);
    EXPECT_EQ(LeftCube(), left);
    EXPECT_EQ(LogBox(), log);
    EXPECT_EQ(window->ChangeCount(), 1);
}

// Space on Start makes one start. Return, Enter and Space on Check each make one check, which
// gives three log lines.
TEST_F(WindowCommandsTest, KeyboardPressesTheFocusedButton)
{
    Named<QPushButton>("Command1", 0)->setFocus();
    QTest::keyClick(Named<QPushButton>("Command1", 0), Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(RightCube(), Strings(kStart));
    Named<QPushButton>("Command1", 1)->setFocus();
    QTest::keyClick(Named<QPushButton>("Command1", 1), Qt::Key_Return);
    QTest::keyClick(Named<QPushButton>("Command1", 1), Qt::Key_Enter);
    QTest::keyClick(Named<QPushButton>("Command1", 1), Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(LogBox(), Line(1, kRoundRows[0]) + Line(2, kRoundRows[1]) + Line(3, kRoundRows[2]));
    // Arrow keys move the method.
    Named<QListWidget>("List1", 2)->setFocus();
    QTest::keyClick(Named<QListWidget>("List1", 2), Qt::Key_Down);
    // value(0) gives null when nothing is selected, so a missing selection fails the comparison
    // without indexing an empty list.
    EXPECT_EQ(Named<QListWidget>("List1", 2)->selectedItems().value(0), Named<QListWidget>("List1", 2)->item(1));
}

TEST_F(WindowCommandsTest, TheNewestLineIsScrolledIntoView)
{
    ClickStart();
    // Forty lines fill more than the visible area, so the scroll bar gets a nonzero maximum and
    // its value must sit at that maximum.
    for (int n = 0; n < 40; ++n)
        ClickCheck();
    QScrollBar* bar = Named<QPlainTextEdit>("Text1", 0)->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    // The last block is the empty one after the final line break, so previous() is the fortieth
    // line.
    const QTextBlock last = Named<QPlainTextEdit>("Text1", 0)->document()->lastBlock().previous();
    EXPECT_TRUE(last.text().startsWith("Проверявате опит: 40: "));
}

TEST_F(WindowCommandsTest, TheCounterOverflowIsReportedAndChangesNothing)
{
    ClickStart();
    // Run(Command::Check) is called directly, with no mouse events, for each of the 32767 checks
    // that bring the count to its limit.
    for (int n = 0; n < 32767; ++n)
        window->Run(Command::Check);
    QApplication::processEvents();
    ASSERT_EQ(window->ChangeCount(), 32767);
    const QStringList lines = LogBox().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 32767);
    EXPECT_TRUE(lines.back().startsWith("Проверявате опит: 32767: "));

    const auto right = RightCube();
    const QString log = LogBox();
    const QStringList before = Entries(Named<QListWidget>("List1", 0));
    {
        // The closer exists only in this scope and records how many message boxes appeared and the
        // title and text of the box the extra check raised.
        MessageBoxCloser closer;
        ClickCheck();
        EXPECT_EQ(closer.shown, 1);
        EXPECT_EQ(closer.title, "Trezolin");
        EXPECT_TRUE(closer.text.contains("Препълване")) << closer.text.toStdString();
    }
    // The refused check leaves the count, the right cube, the log and List1 0 exactly as they were
    // before it.
    EXPECT_EQ(window->ChangeCount(), 32767);
    EXPECT_EQ(RightCube(), right);
    EXPECT_EQ(LogBox(), log);
    EXPECT_EQ(Entries(Named<QListWidget>("List1", 0)), before);
    EXPECT_TRUE(window->isVisible());

    // A start afterwards begins a new run as usual.
    ClickStart();
    ClickCheck();
    EXPECT_EQ(window->ChangeCount(), 1);
    EXPECT_TRUE(LogBox().startsWith("Проверявате опит: 1: "));
}

} // namespace
} // namespace trezolin
