/*
 * Recognises an option by stripping its dashes and any "=value" and comparing the bare name with
 * two fixed tables.
 */
#include "platform/session/QtOptions.h"

#include <array>

namespace {

// Those that take a value, and those that do not.
constexpr std::array QtValueOptions = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "qwindowicon",
    "qwindowtitle",    "display",
    "geometry",        "style",
    "stylesheet",      "session",
    "title",           "qmljsdebugger",
    "widgetcount",
};
constexpr std::array QtFlagOptions = {"reverse", "nograb", "dograb", "sync", "visual"};

} // namespace

QString QtOptionName(const QString& arg, bool* takesValue, bool* valueAttached) {
    // Returns before either output is written, so callers set both beforehand, as QtOptionGiven
    // does.
    if (!arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("--")) return {};
    QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
    *valueAttached = name.contains(QLatin1Char('='));
    // "--style=x" becomes "style", with valueAttached already true from the uncut text.
    name = name.section(QLatin1Char('='), 0, 0);
    for (const char* option : QtValueOptions)
        if (name == QLatin1String(option)) {
            *takesValue = true;
            return name;
        }
    // A flag takes no value, so "-sync=1" matches nothing and falls through to the empty result.
    for (const char* option : QtFlagOptions)
        if (name == QLatin1String(option) && !*valueAttached) {
            *takesValue = false;
            return name;
        }
    return {};
}

bool QtOptionGiven(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments) {
        bool takesValue = false;
        bool valueAttached = false;
        // The name must not be empty, or the first argument that is no Qt option would match.
        if (QtOptionName(argument, &takesValue, &valueAttached) == name) return true;
    }
    return false;
}
