#include "platform/controls/Appearance.h"

#include "platform/controls/ColorScheme.h"

#include <QApplication>

TAppearance::TAppearance(QObject* parent) : QObject(parent), desktop_(QApplication::palette()) {}

void TAppearance::Follow() {
    Apply(TColorScheme::NoPreference);
    preference_.Follow([this](TColorScheme scheme) { Apply(scheme); });
}

void TAppearance::Apply(TColorScheme scheme) {
    scheme_ = scheme;
    // The application's palette is left as the desktop gives it until a
    // scheme asks for another look: once a palette is set on the
    // application, Qt's styles cache their pictures anew for every menu made
    // (the tray menu is made at each popup), a cache that grows toward its
    // 10 MiB bound while the program runs.
    if (!paletteSet_ && scheme != TColorScheme::Dark) return;
    const QPalette palette = SchemePalette(scheme, desktop_);
    if (palette != QApplication::palette()) {
        QApplication::setPalette(palette);
        paletteSet_ = true;
    }
}
