#include "app/Settings.h"

#include "config/RegAppC.h"
#include "platform/runtime/ErrorReport.h"

#include <QStringList>

namespace {

// Runs each step, keeping the texts of those that fail, so that one message
// can tell of them all.
class TFailureList {
public:
    template <class Step> bool Attempt(Step&& step) {
        try {
            step();
            return true;
        } catch (...) {
            const QString text = ErrorReport::TextOf(std::current_exception());
            if (!texts_.contains(text)) texts_.append(text);
            return false;
        }
    }
    void Report() const {
        if (!texts_.isEmpty()) ErrorReport::Report(texts_.join(QLatin1Char('\n')));
    }

private:
    QStringList texts_;
};

} // namespace

namespace Settings {

void NameKey(TRegAppConfig& config) {
    config.SetRootKey(rhMachine);
    config.SetCompany(Company);
    config.SetApplicationName(Application);
    config.SetVersion(Version);
}

namespace {

// A value's field in the state, of its kind's type.
template <class Field> Field& FieldOf(TMainState& state, const TStoredValue& value) {
    return state.*std::get<Field TMainState::*>(value.Place);
}
template <class Field> const Field& FieldOf(const TMainState& state, const TStoredValue& value) {
    return state.*std::get<Field TMainState::*>(value.Place);
}

// What a value reads as before (or without) the file.
void SetDefault(TMainState& state, const TStoredValue& value, const TScreenFacts& screen) {
    switch (value.Kind) {
    case TStoredKind::Text:
        FieldOf<QString>(state, value).clear();
        break;
    case TStoredKind::Number:
        FieldOf<std::int32_t>(state, value) = value.Default;
        break;
    case TStoredKind::Switch:
        FieldOf<bool>(state, value) = value.Default != 0;
        break;
    case TStoredKind::Placement:
        FieldOf<std::int32_t>(state, value) = DefaultLocation(screen.Screen, screen.WorkArea);
        state.LocationChosen = false;
        break;
    }
}

// One value from the key, as its kind says: a text as it is; a number only
// when stored, and only within its range.
void Read(TRegAppConfig& config, TMainState& state, const TStoredValue& value) {
    if (value.Kind == TStoredKind::Text) {
        FieldOf<QString>(state, value) = config.ReadString(value.Name);
        return;
    }
    if (!config.ValueExists(value.Name)) return;
    // Stored, a place was chosen (or an earlier version stored it); one that
    // cannot be read is replaced by the default at exit.
    if (value.Kind == TStoredKind::Placement) state.LocationChosen = true;
    const std::int32_t number = config.ReadInteger(value.Name);
    if (!value.Valid.Holds(number)) return;
    if (value.Kind == TStoredKind::Switch)
        FieldOf<bool>(state, value) = number == 1;
    else
        FieldOf<std::int32_t>(state, value) = number;
}

// One value to the key, as its kind says.
void Write(TRegAppConfig& config, const TMainState& state, const TStoredValue& value) {
    switch (value.Kind) {
    case TStoredKind::Text:
        config.WriteString(value.Name, FieldOf<QString>(state, value));
        break;
    case TStoredKind::Number: {
        const std::int32_t number = FieldOf<std::int32_t>(state, value);
        config.WriteInteger(value.Name, value.Valid.Holds(number) ? number : value.Default);
        break;
    }
    case TStoredKind::Switch:
        config.WriteInteger(value.Name, FieldOf<bool>(state, value) ? 1 : 0);
        break;
    case TStoredKind::Placement:
        config.WriteInteger(value.Name, FieldOf<std::int32_t>(state, value));
        break;
    }
}

} // namespace

void Load(TRegAppConfig& config, TMainState& state, const TScreenFacts& screen) {
    TFailureList failures;
    for (const TStoredValue* value : Values)
        SetDefault(state, *value, screen);
    // When the key cannot be opened, every read would fail the same way: the
    // defaults stand, and the one failure is told once.
    if (failures.Attempt([&] { config.SetActive(true); })) {
        for (const TStoredValue* value : ReadOrder)
            failures.Attempt([&] { Read(config, state, *value); });
    }
    // Until a format is chosen, the one that exit stores: a double-click then
    // copies the same form in the first run as in every later one.
    state.ChooseFormat(state.DateFormat);
    state.SmallFonts = screen.PixelsPerInch <= 96;
    failures.Attempt([&] { config.SetActive(false); });
    failures.Report();
}

void Save(TRegAppConfig& config, const TMainState& state) {
    // Every value is attempted, whatever failed before it.
    TFailureList failures;
    for (const TStoredValue* value : Values) {
        // The default corner is not stored: it follows the panel until a
        // place is chosen.
        if (value->Kind == TStoredKind::Placement && !state.LocationChosen) continue;
        failures.Attempt([&] { Write(config, state, *value); });
    }
    failures.Report();
}

} // namespace Settings

std::int32_t DefaultLocation(const QRect& screen, const QRect& workArea) {
    if (!workArea.isValid()) return Settings::Location.Default;
    // A panel along one edge only: the work area starts below (or beside) it
    // and still reaches the opposite edge.
    const bool panelAtTop = workArea.top() > screen.top() && workArea.bottom() >= screen.bottom();
    const bool panelAtLeft = workArea.left() > screen.left() && workArea.right() >= screen.right();
    if (panelAtTop) return panelAtLeft ? locTopLeft : locTopRight;
    return panelAtLeft ? locBottomLeft : Settings::Location.Default;
}
