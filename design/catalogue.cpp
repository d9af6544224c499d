// SPDX-FileCopyrightText: 2026 The Trezolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/catalogue.h"

#include "design/help_text.h"
#include "design/installer_texts.h"
#include "design/messages.h"
#include "design/names.h"
#include "design/options.h"
#include "design/page.h"
#include "design/window_design.h"

#include <algorithm>
#include <array>

namespace trezolin::design {

namespace {

// Never translated: the program's name.
constexpr std::string_view kProgramName = "Trezolin";

// Adds a text under its context, or, when the same text is already listed,
// tells its first entry where else it stands: a translator translates it once.
void Add(std::vector<CatalogueEntry>& entries, std::string context, std::string_view text, std::string note = {})
{
    // Empty texts and the program's name never become entries, so a control without a tooltip or
    // accessible name adds nothing for it.
    if (text.empty() || text == kProgramName)
        return;
    // Matches on the text alone, whatever its context, by a linear search over every entry so far.
    const auto same =
        std::find_if(entries.begin(), entries.end(), [&](const CatalogueEntry& e) { return e.text == text; });
    if (same != entries.end()) {
        // The later place is added to the first entry's note, e.g. "Read out by a screen reader."
        // becomes "Read out by a screen reader. Also X tooltip.". The later call's own note is
        // dropped, so the first note must suit every place the text stands.
        same->note += (same->note.empty() ? "" : " ") + std::string("Also ") + context + ".";
        return;
    }
    // Any '{' counts as a placeholder, even one with no closing '}'; the flag later puts
    // python-brace-format on the entry in the POT file.
    const bool placeholder = text.find('{') != std::string_view::npos;
    if (placeholder)
        note += (note.empty() ? "" : " ") +
                std::string("Keep each \"{}\", \"{0}\", \"{1}\"...: it stands for a value filled in when shown; "
                            "numbered ones may change their order.");
    // Entries keep the order in which their texts are first met.
    entries.push_back({std::move(context), text, std::move(note), placeholder});
}

// How much room a caption has: its width at 12-point Times New Roman.
std::string Room(const Control& c)
{
    // The width comes from the control's place converted to pixels, so a button 100 pixels wide
    // gets "Must fit in 100 pixels at 12-point Times New Roman: ...".
    return "Must fit in " + std::to_string(ToPixels(c.place).width) +
           " pixels at 12-point Times New Roman: no longer than the Bulgarian.";
}

// In tab order, which is near the order the window is read in: the first
// cube, the second, the buttons and the list, the log, the labels.
void AddControls(std::vector<CatalogueEntry>& entries)
{
    // Sorting pointers leaves kControls itself in its designed order.
    std::vector<const Control*> controls;
    for (const Control& c : kControls)
        controls.push_back(&c);
    // std::sort is not stable: controls with equal tabIndex may come in either order, and with
    // them which context a shared text's entry is filed under.
    std::sort(controls.begin(), controls.end(),
              [](const Control* a, const Control* b) { return a->tabIndex < b->tabIndex; });
    for (const Control* control : controls) {
        const Control& c = *control;
        const std::string name = c.Name();
        // A box's text is a vertex letter, which stays; a list's entries are
        // the method names, which stay too.
        if (WidgetOf(c.role) == Widget::Button || WidgetOf(c.role) == Widget::Caption)
            Add(entries, name + " caption", c.text, Room(c));
        // Tooltips and accessible texts are offered for every control, boxes and lists included;
        // Add skips the empty ones.
        Add(entries, name + " tooltip", c.tooltip);
        Add(entries, name + " accessible name", c.accessibleName, "Read out by a screen reader.");
        Add(entries, name + " accessible description", c.accessibleDescription, "Read out by a screen reader.");
    }
}

// Each line of the help text becomes its own entry, numbered from 1.
void AddHelpText(std::vector<CatalogueEntry>& entries)
{
    const std::string& help = HelpText();
    std::size_t begin = 0;
    for (int line = 1; begin < help.size(); ++line) {
        const std::size_t end = help.find("\r\n", begin);
        const std::string_view text = std::string_view(help).substr(begin, end - begin);
        Add(entries, "help line " + std::to_string(line), text,
            "The task shown in the log before the first start. Keep the vertex letters, numbers, "
            "formulas and their spacing exactly; translate the words.");
        begin = end + 2;
    }
}

void AddMessages(std::vector<CatalogueEntry>& entries)
{
    // One entry for each error kind, its context built from the kind's name; a message whose text
    // is already listed only extends the earlier entry's note.
    for (const auto& kind : kErrorKindNames)
        Add(entries, "message " + std::string(kind.name), ErrorMessage(kind.value),
            "An error message box's sentence.");
    Add(entries, "message button", kMessageButton, "The error message box's one button.");
    Add(entries, "load failure", kLoadFailure, "The page's sentence when the browser cannot run the program.");
    Add(entries, "start announcement", kStartAnnouncement,
        "Said by a screen reader after a start; \"{}\" is the eight start values.");
    Add(entries, "log header", kLogHeader,
        "Begins every log line, followed by the change's number, a colon and the eight values.");
    Add(entries, "neighbours", kNeighbours,
        "Read by a screen reader after a vertex box's name: {0}, {1} and {2} are the letters of the three "
        "vertices whose mean the box takes.");
    Add(entries, "change column", kChangeColumn,
        "Heads the first column of the log copied into a spreadsheet: the change's number. The other columns "
        "are headed A to H.");
}

// What is said of a teacher's option that will not do, on a command line and under the page's window.
void AddOptionTexts(std::vector<CatalogueEntry>& entries)
{
    // Shared by the option texts: it explains {0}, and each call appends what that text's other
    // placeholders hold.
    const std::string option = "{0} is the option as written: --start on a command line, start in the page's address.";
    Add(entries, "option unknown", kOptionUnknown, option + " A sentence of what is allowed follows.");
    Add(entries, "option no value", kOptionNoValue, option + " A sentence of what is allowed follows.");
    Add(entries, "option bad value", kOptionBadValue, option + " {1} is the value given.");
    Add(entries, "start count", kStartCount, option + " {1} is the value given, {2} how many numbers it holds.");
    Add(entries, "start not whole", kStartNotWhole, option + " {2} is the piece that is no whole number.");
    Add(entries, "start out of range", kStartOutOfRange, option + " {2} is the number out of range.");
    Add(entries, "allowed options", kAllowedOptions, "{0} lists the options, as the shell spells them.");
    Add(entries, "allowed languages", kAllowedLanguages, "{0} lists the languages' codes: bg, en, uk, tr.");
    Add(entries, "allowed methods", kAllowedMethods, "Keep Round, Int and Fix as they are.");
    // No note of its own; if the text holds a brace, Add still supplies the placeholder note.
    Add(entries, "allowed start", kAllowedStart);
    Add(entries, "allowed zoom", kAllowedZoom, "Keep the decimal point: the program takes 1.5, not 1,5.");
    Add(entries, "option left out", kOptionLeftOut,
        "Under the page's window, after what is wrong with an option: the page opened without that option.");
}

// What the Windows installer and program files and the page say beside the window.
void AddProductTexts(std::vector<CatalogueEntry>& entries)
{
    // These texts are listed after the window's, so any of them that repeats a window text is
    // filed under the window's context.
    Add(entries, "summary", kSummary,
        "What the program does, in one line: the list of installed programs, the Start menu entry, the "
        "page's description and its web app manifest.");
    Add(entries, "installer downgrade", kDowngradeMessage,
        "Why an older installer stops where a newer version is installed.");
    Add(entries, "legal copyright", kLegalCopyright, "The Windows program's copyright line; keep the names and the year.");
    Add(entries, "page needs script", kPageNeedsScript, "Shown by the page where the browser runs no scripts.");
    Add(entries, "page licence", kPageLicence, "Under the page's window, after the program's name and version.");
    Add(entries, "page language label", kPageLanguageLabel,
        "The label of the page's language chooser, under the window: one short word.");
    Add(entries, "page class link", kPageClassLink,
        "A button under the page's window, beside the language chooser: it copies the address of this lesson "
        "for a teacher to give the class. A few words.");
    Add(entries, "page class link description", kPageClassLinkDescription,
        "The class link button's tooltip, read by a screen reader too.");
    Add(entries, "page class link copied", kPageClassLinkCopied,
        "Shown and said once the class link button has copied the address.");
}

// A text as a PO string: quotes, backslashes and control characters escaped.
std::string Quoted(std::string_view text)
{
    // Only the quote, the backslash, LF, CR and TAB are escaped; every other byte, the UTF-8 of
    // Cyrillic included, passes through unchanged, which the header's UTF-8 charset relies on.
    std::string out = "\"";
    for (const char ch : text) {
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += ch;
        }
    }
    return out + "\"";
}

} // namespace

// The language's name comes first, then the window, the help text, the messages, the option texts
// and the product texts. Because duplicates are merged, a text's context is that of the first
// source that adds it.
std::vector<CatalogueEntry> CatalogueEntries()
{
    // One list: each source of texts adds its own in the order a reader meets them.
    std::vector<CatalogueEntry> entries;
    // The msgid is Bulgarian's own name; MakeLanguages translates this same text to name each
    // language, so this entry's translation is what the language chooser lists.
    Add(entries, "language name", "Български",
        "The name of this catalogue's language in itself, as the language chooser lists it: "
        "English, Українська, Türkçe.");
    AddControls(entries);
    AddHelpText(entries);
    AddMessages(entries);
    AddOptionTexts(entries);
    AddProductTexts(entries);
    return entries;
}

std::string PotFile(const std::vector<CatalogueEntry>& entries)
{
    // The header entry has an empty msgid, as gettext expects, with the usual template fields left
    // for a translator's tools to fill in.
    std::string pot =
        "# The texts of Trezolin, for translators. Made by the build from the\n"
        "# window's description: never edit by hand.\n"
        "# SPDX-FileCopyrightText: 2026 The Trezolin developers\n"
        "# SPDX-License-Identifier: GPL-3.0-or-later\n"
        "#\n"
        "#, fuzzy\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Project-Id-Version: Trezolin\\n\"\n"
        "\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n"
        "\"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n\"\n"
        "\"Language-Team: LANGUAGE <LL@li.org>\\n\"\n"
        "\"Language: \\n\"\n"
        "\"MIME-Version: 1.0\\n\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\"Content-Transfer-Encoding: 8bit\\n\"\n";
    for (const CatalogueEntry& e : entries) {
        pot += "\n";
        // The note goes out as an extracted comment; Add joins all of a note's parts on one line
        // with spaces.
        if (!e.note.empty())
            pot += "#. " + e.note + "\n";
        // This flag lets gettext's checks compare the brace fields of a translation with those of
        // the msgid.
        if (e.placeholder)
            pot += "#, python-brace-format\n";
        // Add merges identical texts, so each msgid appears once and its msgctxt names only the
        // first place it stands.
        pot += "msgctxt " + Quoted(e.context) + "\n";
        pot += "msgid " + Quoted(e.text) + "\n";
        pot += "msgstr \"\"\n";
    }
    return pot;
}

} // namespace trezolin::design
