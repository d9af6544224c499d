// SPDX-FileCopyrightText: 2026 The Trezolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/catalogue.h"

#include "design/help_text.h"
#include "design/installer_texts.h"
#include "design/messages.h"
#include "design/page.h"
#include "design/window_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace trezolin::design {
namespace {

// True when some entry's text equals the given one whole; an entry that only contains it does not
// count.
bool Listed(const std::vector<CatalogueEntry>& entries, std::string_view text)
{
    return std::any_of(entries.begin(), entries.end(), [&](const CatalogueEntry& e) { return e.text == text; });
}

// Buttons and captions are checked by their own text as well; other controls only by tooltip and
// the two accessible texts, so a vertex box's letter is not required. The window's title is
// skipped wherever a control carries it. The kept texts must then be absent, and each message,
// installer and page text present.
TEST(CatalogueTest, EveryTextOfTheWindowIsListedButNamesLettersAndMethods)
{
    const auto entries = CatalogueEntries();
    for (const Control& c : kControls) {
        const bool caption = WidgetOf(c.role) == Widget::Button || WidgetOf(c.role) == Widget::Caption;
        for (const std::string_view text : {caption ? c.text : std::string_view(), c.tooltip, c.accessibleName,
                                            c.accessibleDescription}) {
            if (!text.empty() && text != kWindow.title) {
                EXPECT_TRUE(Listed(entries, text)) << c.Name() << ": " << text;
            }
        }
    }
    // The program's name, two vertex letters and the three method entries, which the catalogue
    // must not offer for translation.
    for (const std::string_view kept : {"Trezolin", "A", "H", "Round", "Int", "Fix"})
        EXPECT_FALSE(Listed(entries, kept)) << kept;
    for (const std::string_view text : {ErrorMessage(ErrorKind::Overflow), ErrorMessage(ErrorKind::FloatingPoint),
                                        ErrorMessage(ErrorKind::Unexpected), kMessageButton, kLoadFailure,
                                        kStartAnnouncement, kLogHeader, kSummary, kDowngradeMessage,
                                        kLegalCopyright, kPageNeedsScript, kPageLicence})
        EXPECT_TRUE(Listed(entries, text)) << text;
}

TEST(CatalogueTest, HelpLinesInOrderMakeTheHelpText)
{
    std::string joined;
    int lines = 0;
    for (const CatalogueEntry& e : CatalogueEntries())
        if (e.context == "help line " + std::to_string(lines + 1)) {
            // Each line gets CR LF back, so HelpText must end every one of its 29 lines, the last
            // included, with CR LF.
            joined += std::string(e.text) + "\r\n";
            ++lines;
        }
    EXPECT_EQ(lines, 29);
    EXPECT_EQ(joined, HelpText());
}

TEST(CatalogueTest, EachTextAndContextOnce)
{
    std::set<std::string> contexts;
    std::set<std::string_view> texts;
    for (const CatalogueEntry& e : CatalogueEntries()) {
        EXPECT_TRUE(contexts.insert(e.context).second) << e.context;
        EXPECT_TRUE(texts.insert(e.text).second) << e.text;
        // The placeholder flag must agree with the text: true exactly where the text holds an
        // opening brace.
        EXPECT_EQ(e.placeholder, e.text.find('{') != std::string_view::npos) << e.context;
    }
    // The drawing's description serves both pictures: one entry, which names the other place.
    const auto entries = CatalogueEntries();
    const auto drawing = std::find_if(entries.begin(), entries.end(), [](const CatalogueEntry& e) {
        return e.text == kControls[RowOf(*FindControl("Picture1", 0))].accessibleDescription;
    });
    ASSERT_NE(drawing, entries.end());
    EXPECT_NE(drawing->note.find("Also Picture1(1) accessible description."), std::string::npos) << drawing->note;
}

TEST(CatalogueTest, TemplateEscapesAndFlagsItsTexts)
{
    // The fields are context, text, note and flag. The note goes out as a #. line and the flag as
    // python-brace-format, though this text has no brace. The context and text are escaped, with
    // quotes and backslashes behind a backslash and CR LF as \r\n.
    const std::string pot = PotFile({{"a \"b\"", "c\\d\r\n", "Say \"{}\".", true}});
    EXPECT_NE(pot.find("\"Content-Type: text/plain; charset=UTF-8\\n\"\n"), std::string::npos);
    EXPECT_NE(pot.find("\n#. Say \"{}\".\n#, python-brace-format\nmsgctxt \"a \\\"b\\\"\"\nmsgid \"c\\\\d\\r\\n\"\n"
                       "msgstr \"\"\n"),
              std::string::npos)
        << pot;
}

} // namespace
} // namespace trezolin::design
