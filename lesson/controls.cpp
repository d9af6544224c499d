// SPDX-FileCopyrightText: 2026 The Trezolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/controls.h"

#include "core/cube.h"
#include "design/messages.h"

#include <string>
#include <vector>

namespace trezolin {

namespace {

// Every language's controls, and the neighbour sentences their vertex boxes point into.
struct Translated {
    // Language l's sentence for vertex i sits at l * kVertexCount + i, which is the index the
    // vertex-box step below reads.
    std::vector<std::string> neighbours;  // language by language, vertex by vertex
    std::vector<Controls> controls;
};

// Every neighbour sentence is built in a loop of its own before any control takes one, so the
// vector stops growing before controls refer into its strings.
Translated Translate()
{
    Translated t;
    const std::size_t languages = design::Languages().size();
    for (std::size_t l = 0; l < languages; ++l) {
        const std::string_view sentence = design::Translate(static_cast<design::LanguageId>(l), design::kNeighbours);
        for (VertexIndex i = 0; i < kVertexCount; ++i) {
            const VertexNeighbours n = CubeNeighbours(i);
            // The three letters follow the sentence's three slots in the order next on face,
            // previous on face, other face. Each one is handed to Fill as a one-character span
            // into this array.
            const char letters[3] = {VertexLetter(n.nextOnFace), VertexLetter(n.previousOnFace), VertexLetter(n.otherFace)};
            t.neighbours.push_back(design::Fill(sentence, {{&letters[0], 1}, {&letters[1], 1}, {&letters[2], 1}}));
        }
    }
    for (std::size_t l = 0; l < languages; ++l) {
        const auto id = static_cast<design::LanguageId>(l);
        // Each language starts from a copy of design::kControls, so its controls keep kControls'
        // order and indices.
        Controls& all = t.controls.emplace_back(design::kControls);
        for (design::Control& c : all) {
            c.text = design::Translate(id, c.text);
            c.tooltip = design::Translate(id, c.tooltip);
            c.accessibleName = design::Translate(id, c.accessibleName);
            c.accessibleDescription = design::Translate(id, c.accessibleDescription);
            // A vertex box's own translated description is replaced by its vertex's neighbour
            // sentence, which relies on c.index lying in 0 to 7.
            if (design::WidgetOf(c.role) == design::Widget::VertexBox)
                c.accessibleDescription = t.neighbours[l * kVertexCount + static_cast<std::size_t>(c.index)];
        }
    }
    return t;
}

} // namespace

const Controls& ControlsIn(design::LanguageId language)
{
    // Built once, on the first call, and kept for the program's life, together with the sentences
    // the controls point into.
    static const Translated translated = Translate();
    const auto at = static_cast<std::size_t>(language);
    // A language past the last one built falls back to Bulgarian. For example, with two languages,
    // id 5 gets kBulgarian's controls.
    return at < translated.controls.size() ? translated.controls[at] : translated.controls[design::kBulgarian];
}

} // namespace trezolin
