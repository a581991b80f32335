#pragma once
// The program's settings: one registry key, named from the company, the
// program and a version, whose values hold the custom format, the re-shuffle
// choice, the placement, the date format and the calendar's first day of the
// week and week numbers. Each value's name and default is
// written here once; the main window loads them at start-up and saves them
// at exit, the tests read and write the same key through these names.

#include "app/MainState.h"

#include <QRect>
#include <QSize>
#include <QString>

class TRegAppConfig;

namespace Settings {

// The key: HKEY_LOCAL_MACHINE\SOFTWARE\<Company>\<Application>\<Version>.
inline const QString Company = QStringLiteral("Quorvel");
inline const QString Application = QStringLiteral("Tesserin");
inline const QString Version = QStringLiteral("v1.0a");

// The values.
inline const QString ValueCustom = QStringLiteral("CUSTOM");
inline const QString ValueReshuffle = QStringLiteral("Reshuffle");
inline const QString ValueLocation = QStringLiteral("Location");
inline const QString ValueDateFormat = QStringLiteral("Date Format");
inline const QString ValueFirstDayOfWeek = QStringLiteral("First Day Of Week");
inline const QString ValueWeekNumbers = QStringLiteral("Week Numbers");

// Re-shuffled 30 seconds after start-up unless the user turns it off.
inline constexpr std::int32_t DefaultReshuffle = 1;
// The week starts on Sunday, without week numbers, until the user chooses
// otherwise; a stored value outside its range reads as the default.
inline constexpr std::int32_t DefaultFirstDayOfWeek = 0;
inline constexpr std::int32_t DefaultWeekNumbers = 0;

// Names the program's key in the configuration (root, company, program,
// version); it opens when first used.
void NameKey(TRegAppConfig& config);

// What the screen tells the settings: the placement used until the user
// chooses one follows the desktop's panel, and small fonts follow the
// screen's pixel density.
struct TScreenFacts {
    // The primary screen where it is on the desktop, and its work area.
    QRect Screen;
    QRect WorkArea;
    int PixelsPerInch = 96;
};

// Reads the settings into the state in their stored order (custom format,
// re-shuffle, placement, the date format, then the first day of the week and
// the week numbers), with each default where a value is missing or of
// another type; SmallFonts comes from the screen. Each
// failure is reported once, in one message, after all were tried.
void Load(TRegAppConfig& config, TMainState& state, const TScreenFacts& screen);

// Writes the state's values (with customText as the custom format) and the
// chosen date format, the default where none is chosen; the placement only
// once it is chosen (or was stored). Every value is attempted, and the
// failures are reported once, in one message.
void Save(TRegAppConfig& config, const TMainState& state, const QString& customText);

} // namespace Settings

// The placement used until the user chooses one: the corner nearest the
// desktop's panel (the side the work area leaves out), bottom right where
// the screen reserves nothing. Both rectangles are where they are on the
// desktop, which need not start at the screen's top left corner.
std::int32_t DefaultLocation(const QRect& screen, const QRect& workArea);
