#pragma once
// The program's settings: one registry key, named from the company, the
// program and a version, whose values hold the custom format, the placement,
// the re-shuffle choice, the date format and the calendar's first day of the
// week and week numbers. Each value is declared once, in app/Settings.def:
// its name, kind, default, valid range and field of the state record; here
// each declaration becomes a constant of this namespace, named as its field
// (Settings::WeekNumbers.Name is "Week Numbers"). The main window loads them
// at start-up and saves them at exit by walking the declarations; the tests
// read and write the same values through these names, and the end-to-end
// checks read the same file.

#include "app/DateFormats.h"
#include "app/MainState.h"
#include "calendar/CalendarModel.h"

#include <QLatin1String>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <limits>
#include <variant>

class TRegAppConfig;

namespace Settings {

// The stored numbers a value reads as they are, least to most.
struct TRange {
    std::int32_t Least;
    std::int32_t Most;
    constexpr bool Holds(std::int32_t value) const { return value >= Least && value <= Most; }
};
inline constexpr TRange Any{std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max()};
constexpr TRange Range(std::int32_t least, std::int32_t most) {
    return {least, most};
}

// A stored value's field in the state record, of its kind's type.
using TPlace = std::variant<QString TMainState::*, std::int32_t TMainState::*, bool TMainState::*>;

// One stored value, as app/Settings.def declares it.
struct TStoredValue {
    QLatin1String Name;
    TStoredKind Kind;
    // A number's default; a Text's is the empty text.
    std::int32_t Default;
    TRange Valid;
    // Its place in the order start-up reads the values, from 1.
    int Read;
    TPlace Place;
};

// The default column of the declarations: a number, or a Text's "", the
// empty text (a missing string reads as empty: no other default can be).
constexpr std::int32_t DefaultNumber(std::int32_t value) {
    return value;
}
constexpr std::int32_t DefaultNumber(const char* text) {
    if (*text) throw "a Text's default is the empty text";
    return 0;
}

#define SETTINGS_KEY(company, application, version)                                                \
    inline const QString Company = QStringLiteral(company);                                        \
    inline const QString Application = QStringLiteral(application);                                \
    inline const QString Version = QStringLiteral(version);
#define STORED(field, kind, name, value, valid, read)                                              \
    inline constexpr TStoredValue field{                                                           \
        QLatin1String(name), TStoredKind::kind, DefaultNumber(value), valid, read,                 \
        &TMainState::field};
#include "app/Settings.def"
#undef STORED
#undef SETTINGS_KEY

// Every stored value, in the order a key written afresh holds them.
#define SETTINGS_KEY(company, application, version)
#define STORED(field, kind, name, value, valid, read) &field,
inline constexpr std::array Values{
#include "app/Settings.def"
};
#undef STORED
#undef SETTINGS_KEY

// The same values in the order start-up reads them.
inline constexpr auto ReadOrder = [] {
    std::array<const TStoredValue*, Values.size()> order{};
    for (const TStoredValue* value : Values) {
        if (value->Read < 1 || value->Read > int(order.size()) || order[value->Read - 1])
            throw "each value needs a read place of its own, 1 to the number of values";
        order[value->Read - 1] = value;
    }
    return order;
}();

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

// Reads the settings into the state, in ReadOrder, each value as its kind
// says (each default where a value is missing, out of range or of another
// type), and makes the stored date format the one copies use; SmallFonts
// comes from the screen. Each failure is reported once, in one message,
// after all were tried.
void Load(TRegAppConfig& config, TMainState& state, const TScreenFacts& screen);

// Writes the state's values in their declared order, each as its kind says
// (a placement only once chosen, a number outside its range as the
// default). Every value is attempted, and the failures are reported once,
// in one message.
void Save(TRegAppConfig& config, const TMainState& state);

} // namespace Settings

// The placement used until the user chooses one: the corner nearest the
// desktop's panel (the side the work area leaves out), the declared default
// (bottom right) where the screen reserves nothing. Both rectangles are where
// they are on the desktop, which need not start at the screen's top left
// corner.
std::int32_t DefaultLocation(const QRect& screen, const QRect& workArea);
