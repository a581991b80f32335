#pragma once
// Follows the desktop's light or dark preference: the freedesktop
// "color-scheme" setting, read from the desktop portal on the session bus and
// followed on its change signal, with the application's palette set to match.
// Every call to the portal is asynchronous: a portal that starts slowly, or
// never answers, holds nothing up and changes nothing.

#include "platform/controls/ColorScheme.h"

#include <QDBusMessage>
#include <QObject>
#include <QPalette>
#include <QVariant>

// The preference a reply of the portal holds: a number, perhaps wrapped in
// variants (Read answers a variant in a variant); NoPreference for anything
// else.
TColorScheme ColorSchemeFromReply(const QVariant& value);

class TAppearance : public QObject {
    Q_OBJECT

public:
    // Takes the application's palette as it is now as the desktop's own.
    explicit TAppearance(QObject* parent = nullptr);

    // Sets the palette for no preference, asks the portal for the preference
    // and from then on follows its changes.
    void Follow();
    TColorScheme Scheme() const { return scheme_; }

private slots:
    void SettingChanged(const QDBusMessage& message);

private:
    void Read(bool one);
    void Apply(TColorScheme scheme);

    QPalette desktop_;
    TColorScheme scheme_ = TColorScheme::NoPreference;
    // A change signalled before the first answer is newer than that answer.
    bool changed_ = false;
    bool paletteSet_ = false;
};
