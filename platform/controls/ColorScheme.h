#pragma once
// The desktop's light or dark preference and the palettes the windows take
// for it. Pure: what follows the preference lives in Appearance.

#include "platform/desktop/ColorSchemePreference.h"

#include <QPalette>

// Whether a palette draws light text on dark windows.
bool IsDarkPalette(const QPalette& palette);

// The dark palette the windows take when the desktop prefers dark and its own
// palette is light: every text colour keeps MinimumTextContrast against the
// background it is drawn on, the muted (disabled) text as well, and the 3D
// shades keep their order (Light above Midlight above Button above Mid above
// Dark above Shadow) so that raised and sunken frames still read as such.
QPalette DarkPalette();

// The palette for a preference, from the desktop's own: a light desktop
// palette darkened for Dark; else the desktop's, its selection mended where
// its text falls short of MinimumTextContrast (a highlight colour is chosen
// for looks, and some desktops' white-on-blue falls short).
QPalette SchemePalette(TColorScheme scheme, const QPalette& desktop);
