#include "platform/controls/ColorScheme.h"

#include "platform/controls/Graphics.h"

bool IsDarkPalette(const QPalette& palette) {
    return RelativeLuminance(palette.color(QPalette::Window)) <
           RelativeLuminance(palette.color(QPalette::WindowText));
}

QPalette DarkPalette() {
    const QColor text(0xe6, 0xe6, 0xe6);
    const QColor muted(0xa0, 0xa0, 0xa0);
    const QColor window(0x2d, 0x2d, 0x2d);
    const QColor button(0x35, 0x35, 0x35);
    const QColor base(0x1e, 0x1e, 0x1e);
    const QColor highlight(0x2f, 0x65, 0xca);
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        auto set = [&palette, group](QPalette::ColorRole role, const QColor& color) {
            palette.setColor(group, role, color);
        };
        set(QPalette::Window, window);
        set(QPalette::WindowText, disabled ? muted : text);
        set(QPalette::Base, base);
        set(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
        set(QPalette::Text, disabled ? muted : text);
        set(QPalette::Button, button);
        set(QPalette::ButtonText, disabled ? muted : text);
        set(QPalette::BrightText, QColor(0xff, 0x80, 0x80));
        set(QPalette::Light, QColor(0x62, 0x62, 0x62));
        set(QPalette::Midlight, QColor(0x48, 0x48, 0x48));
        set(QPalette::Mid, QColor(0x29, 0x29, 0x29));
        set(QPalette::Dark, QColor(0x1f, 0x1f, 0x1f));
        set(QPalette::Shadow, QColor(0x0a, 0x0a, 0x0a));
        set(QPalette::Highlight, disabled ? QColor(0x50, 0x50, 0x50) : highlight);
        set(QPalette::HighlightedText, disabled ? muted : QColor(Qt::white));
        set(QPalette::ToolTipBase, button);
        set(QPalette::ToolTipText, text);
        set(QPalette::PlaceholderText, muted);
        set(QPalette::Link, QColor(0x7a, 0xb0, 0xff));
        set(QPalette::LinkVisited, QColor(0xc0, 0x98, 0xff));
    }
    return palette;
}

QPalette SchemePalette(TColorScheme scheme, const QPalette& desktop) {
    if (scheme == TColorScheme::Dark && !IsDarkPalette(desktop)) return DarkPalette();
    QPalette palette = desktop;
    // Every colour set, not only those that differ: an application palette
    // takes its unset colours from the platform's, which need not be the
    // desktop palette's (a style's own palette is not the platform's).
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            palette.setBrush(g, r, desktop.brush(g, r));
        }
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor highlight = palette.color(group, QPalette::Highlight);
        const QColor mended = ReadableOn(highlight, palette.color(group, QPalette::HighlightedText),
                                         MinimumTextContrast);
        if (mended != highlight) palette.setColor(group, QPalette::Highlight, mended);
    }
    return palette;
}
