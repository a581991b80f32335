#pragma once
// Follows the desktop's light or dark preference (ColorSchemePreference, from
// the desktop portal) with the application's palette set to match.

#include "platform/desktop/ColorSchemePreference.h"

#include <QObject>
#include <QPalette>

class TAppearance : public QObject {
    Q_OBJECT

public:
    // Takes the application's palette as it is now as the desktop's own.
    explicit TAppearance(QObject* parent = nullptr);

    // Sets the palette for no preference, asks the portal for the preference
    // and from then on follows its changes.
    void Follow();
    TColorScheme Scheme() const { return scheme_; }

private:
    void Apply(TColorScheme scheme);

    TColorSchemePreference preference_;
    QPalette desktop_;
    TColorScheme scheme_ = TColorScheme::NoPreference;
    bool paletteSet_ = false;
};
