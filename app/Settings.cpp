#include "app/Settings.h"

#include "app/DateFormats.h"
#include "calendar/CalendarModel.h"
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

void Load(TRegAppConfig& config, TMainState& state, const TScreenFacts& screen) {
    TFailureList failures;
    state.Reshuffle = DefaultReshuffle;
    state.Location = DefaultLocation(screen.Screen, screen.WorkArea);
    state.LocationChosen = false;
    // Until a format is chosen, the one that exit stores: a double-click then
    // copies the same form in the first run as in every later one.
    state.ChooseFormat(DefaultDateFormat);
    state.FirstDayOfWeek = DefaultFirstDayOfWeek;
    state.WeekNumbers = DefaultWeekNumbers != 0;
    // When the key cannot be opened, every read would fail the same way: the
    // defaults stand, and the one failure is told once.
    const bool open = failures.Attempt([&] { config.SetActive(true); });
    if (open) {
        failures.Attempt([&] { state.CustomFormat = config.ReadString(ValueCustom); });
        failures.Attempt([&] {
            if (config.ValueExists(ValueReshuffle))
                state.Reshuffle = config.ReadInteger(ValueReshuffle);
        });
        failures.Attempt([&] {
            if (!config.ValueExists(ValueLocation)) return;
            // Stored, it was chosen (or an earlier version stored it); one
            // that cannot be read is replaced by the default at exit.
            state.LocationChosen = true;
            state.Location = config.ReadInteger(ValueLocation);
        });
    }
    state.SmallFonts = screen.PixelsPerInch <= 96;
    if (open) {
        failures.Attempt([&] {
            if (!config.ValueExists(ValueDateFormat)) return;
            const int code = config.ReadInteger(ValueDateFormat);
            if (DateFormatOf(code)) state.ChooseFormat(code);
        });
        failures.Attempt([&] {
            if (!config.ValueExists(ValueFirstDayOfWeek)) return;
            const std::int32_t choice = config.ReadInteger(ValueFirstDayOfWeek);
            if (CalendarModel::IsFirstDayChoice(choice)) state.FirstDayOfWeek = choice;
        });
        failures.Attempt([&] {
            if (!config.ValueExists(ValueWeekNumbers)) return;
            const std::int32_t shown = config.ReadInteger(ValueWeekNumbers);
            if (shown == 0 || shown == 1) state.WeekNumbers = shown == 1;
        });
    }
    failures.Attempt([&] { config.SetActive(false); });
    failures.Report();
}

void Save(TRegAppConfig& config, const TMainState& state, const QString& customText) {
    // Every value is attempted, whatever failed before it.
    TFailureList failures;
    failures.Attempt([&] { config.WriteString(ValueCustom, customText); });
    // The default corner is not stored: it follows the panel until a place
    // is chosen.
    if (state.LocationChosen)
        failures.Attempt([&] { config.WriteInteger(ValueLocation, state.Location); });
    failures.Attempt([&] { config.WriteInteger(ValueReshuffle, state.Reshuffle); });
    const int code = state.ChosenFormatCode();
    failures.Attempt(
        [&] { config.WriteInteger(ValueDateFormat, code ? code : DefaultDateFormat); });
    failures.Attempt([&] { config.WriteInteger(ValueFirstDayOfWeek, state.FirstDayOfWeek); });
    failures.Attempt([&] { config.WriteInteger(ValueWeekNumbers, state.WeekNumbers ? 1 : 0); });
    failures.Report();
}

} // namespace Settings

std::int32_t DefaultLocation(const QRect& screen, const QRect& workArea) {
    if (!workArea.isValid()) return locBottomRight;
    // A panel along one edge only: the work area starts below (or beside) it
    // and still reaches the opposite edge.
    const bool panelAtTop = workArea.top() > screen.top() && workArea.bottom() >= screen.bottom();
    const bool panelAtLeft = workArea.left() > screen.left() && workArea.right() >= screen.right();
    if (panelAtTop) return panelAtLeft ? locTopLeft : locTopRight;
    return panelAtLeft ? locBottomLeft : locBottomRight;
}
