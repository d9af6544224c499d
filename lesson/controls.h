// SPDX-FileCopyrightText: 2026 The Trezolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's controls as every shell makes them in a language.

#include "design/languages.h"
#include "design/window_design.h"

#include <array>

namespace trezolin {

using Controls = std::array<design::Control, design::kControls.size()>;

// The description's controls with their texts in the language (captions,
// tooltips, names and descriptions for screen readers), each vertex box
// described by its three neighbours ("съседи B, D и E" for A), so that a
// pupil who cannot see the drawing hears what the mean is taken over.
// Indexed as design::kControls.
[[nodiscard]] const Controls& ControlsIn(design::LanguageId language);

} // namespace trezolin
