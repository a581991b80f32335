// Colours and schemes: system colours resolved by the palette's roles, the
// contrast rule and how a colour that falls short is mended, the dark palette
// and the palette for each preference, widgets whose colours follow a new
// application palette, and Fusion with the classic geometry.

#include "platform/controls/ColorScheme.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Forms.h"
#include "platform/controls/Graphics.h"
#include "platform/controls/LayoutStyle.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>
#include <memory>

namespace {

QColor Hex(const char* name) {
    return QColor(QString::fromLatin1(name));
}

// A palette whose every group and role has a colour of its own, so that a
// colour looked up in it names the group and role it came from.
QPalette DistinctPalette() {
    QPalette palette;
    int n = 0;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role, ++n)
            palette.setColor(QPalette::ColorGroup(group), QPalette::ColorRole(role),
                             QColor(n * 7 % 256, n * 13 % 256, n));
    return palette;
}

QPalette StylePalette(const char* style) {
    std::unique_ptr<QStyle> made(QStyleFactory::create(QString::fromLatin1(style)));
    return made ? made->standardPalette() : QPalette();
}

} // namespace

TEST(SystemColorTest, EachSystemColourIsTheDesktopsRoleForIt) {
    const QPalette palette = DistinctPalette();
    struct TCase {
        TColor Color;
        QPalette::ColorGroup Group;
        QPalette::ColorRole Role;
    };
    const TCase cases[] = {
        {clWindow, QPalette::Active, QPalette::Base},
        {clWindowText, QPalette::Active, QPalette::Text},
        {clMenu, QPalette::Active, QPalette::Window},
        {clMenuText, QPalette::Active, QPalette::WindowText},
        {clBtnFace, QPalette::Active, QPalette::Button},
        {clBtnText, QPalette::Active, QPalette::ButtonText},
        {clHighlight, QPalette::Active, QPalette::Highlight},
        {clHighlightText, QPalette::Active, QPalette::HighlightedText},
        {clInactiveCaption, QPalette::Inactive, QPalette::Highlight},
        {clInactiveCaptionText, QPalette::Inactive, QPalette::HighlightedText},
        {clBtnShadow, QPalette::Active, QPalette::Dark},
        {clBtnHighlight, QPalette::Active, QPalette::Light},
        {cl3DLight, QPalette::Active, QPalette::Midlight},
        {cl3DDkShadow, QPalette::Active, QPalette::Shadow},
        {clWindowFrame, QPalette::Active, QPalette::Shadow},
        {clGrayText, QPalette::Disabled, QPalette::Text},
        {clAppWorkSpace, QPalette::Active, QPalette::Window},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ColorToQColor(c.Color, palette), palette.color(c.Group, c.Role))
            << std::hex << c.Color;
    // Fixed colours are what they say, whatever the palette.
    EXPECT_EQ(ColorToQColor(clBlue, palette), QColor(0, 0, 255));
    EXPECT_EQ(ColorToQColor(RGBColor(1, 2, 3), palette), QColor(1, 2, 3));
}

TEST(ContrastTest, RatiosAreThoseOfTheAccessibilityGuidelines) {
    struct TCase {
        QColor A, B;
        double Ratio;
    };
    const TCase cases[] = {
        {Qt::black, Qt::white, 21.0},      {Qt::white, Qt::black, 21.0}, // either order
        {Hex("#777777"), Qt::white, 4.48}, {Hex("#767676"), Qt::white, 4.54},
        {Qt::blue, Qt::white, 8.59},       {Qt::red, Qt::white, 4.0},
        {Hex("#308cc6"), Qt::white, 3.69}, {Hex("#123456"), Hex("#123456"), 1.0},
    };
    for (const TCase& c : cases)
        EXPECT_NEAR(ContrastRatio(c.A, c.B), c.Ratio, 0.01)
            << c.A.name().toStdString() << " " << c.B.name().toStdString();
}

TEST(ContrastTest, AColourThatFallsShortIsMendedInLightnessOnly) {
    struct TCase {
        QColor Color, Background;
        bool Lighter; // which way it must move
    };
    const TCase cases[] = {
        {Qt::black, Hex("#1e1e1e"), true}, // day numbers on a dark window
        {Qt::blue, Hex("#1e1e1e"), true},  // the calendar's blue
        {Qt::red, Hex("#2d2d2d"), true},
        {Hex("#dddddd"), Qt::white, false}, // pale text on a light window
        {Qt::yellow, Hex("#efefef"), false},
        {Hex("#308cc6"), Qt::white, false}, // a selection behind white text
    };
    for (const TCase& c : cases) {
        const QColor mended = ReadableOn(c.Color, c.Background, MendedTextContrast);
        const QString what = c.Color.name() + " on " + c.Background.name();
        EXPECT_GE(ContrastRatio(mended, c.Background), MendedTextContrast) << what.toStdString();
        EXPECT_EQ(mended.lightness() > c.Color.lightness(), c.Lighter) << what.toStdString();
        if (c.Color.hsvSaturation() > 0 && c.Color != Qt::black) {
            EXPECT_NEAR(mended.hsvHue(), c.Color.hsvHue(), 2) << what.toStdString();
        }
    }
}

TEST(ContrastTest, AColourThatKeepsTheContrastStaysAsItIs) {
    const QColor background = Hex("#efefef");
    for (const QColor& color : {QColor(Qt::black), QColor(Qt::blue), Hex("#606060")})
        EXPECT_EQ(ReadableOn(color, background, MendedTextContrast), color)
            << color.name().toStdString();
    EXPECT_EQ(ReadableOn(Qt::white, Hex("#1e1e1e"), MendedTextContrast), QColor(Qt::white));
}

TEST(DarkPaletteTest, EveryTextKeepsItsContrastAndTheShadesTheirOrder) {
    const QPalette dark = DarkPalette();
    EXPECT_TRUE(IsDarkPalette(dark));
    struct TPair {
        QPalette::ColorRole Text, Behind;
        bool Disabled; // also in the disabled group: muted, yet readable
    };
    const TPair pairs[] = {
        {QPalette::Text, QPalette::Base, true},
        {QPalette::Text, QPalette::AlternateBase, true},
        {QPalette::Text, QPalette::Midlight, false}, // the options' address box
        {QPalette::WindowText, QPalette::Window, true},
        {QPalette::ButtonText, QPalette::Button, true},
        {QPalette::HighlightedText, QPalette::Highlight, false},
        {QPalette::ToolTipText, QPalette::ToolTipBase, true},
        {QPalette::PlaceholderText, QPalette::Base, true},
        {QPalette::Link, QPalette::Base, true},
    };
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const TPair& pair : pairs) {
            if (group == QPalette::Disabled && !pair.Disabled) continue;
            EXPECT_GE(ContrastRatio(dark.color(group, pair.Text), dark.color(group, pair.Behind)),
                      MinimumTextContrast)
                << group << " " << pair.Text << " on " << pair.Behind;
        }
    const QPalette::ColorRole shades[] = {QPalette::Light, QPalette::Midlight, QPalette::Button,
                                          QPalette::Mid,   QPalette::Dark,     QPalette::Shadow};
    for (size_t i = 1; i < std::size(shades); ++i)
        EXPECT_GT(dark.color(shades[i - 1]).lightness(), dark.color(shades[i]).lightness())
            << shades[i - 1] << " over " << shades[i];
}

TEST(SchemePaletteTest, DarkDarkensALightDesktopAndKeepsADarkOne) {
    const QPalette fusion = StylePalette("fusion");
    ASSERT_FALSE(IsDarkPalette(fusion));
    EXPECT_EQ(SchemePalette(TColorScheme::Dark, fusion), DarkPalette());

    QPalette ownDark = DarkPalette();
    ownDark.setColor(QPalette::Window, Hex("#102030"));
    EXPECT_EQ(SchemePalette(TColorScheme::Dark, ownDark).color(QPalette::Window), Hex("#102030"));

    // A dark desktop whose selection is faint behind white text, in either
    // group alone, is mended where it is faint and left where it is not.
    for (QPalette::ColorGroup faint : {QPalette::Active, QPalette::Inactive}) {
        SCOPED_TRACE(faint);
        QPalette desktop = DarkPalette();
        desktop.setColor(faint, QPalette::Highlight, Hex("#7aa6f0"));
        ASSERT_LT(ContrastRatio(Qt::white, Hex("#7aa6f0")), MinimumTextContrast);
        const QPalette palette = SchemePalette(TColorScheme::Dark, desktop);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            EXPECT_GE(ContrastRatio(palette.color(group, QPalette::HighlightedText),
                                    palette.color(group, QPalette::Highlight)),
                      MinimumTextContrast)
                << group;
        const QPalette::ColorGroup other =
            faint == QPalette::Active ? QPalette::Inactive : QPalette::Active;
        EXPECT_EQ(palette.color(other, QPalette::Highlight),
                  DarkPalette().color(QPalette::Highlight));
    }
}

TEST(SchemePaletteTest, LightOrNoPreferenceKeepsTheDesktopsMendingOnlyAFaintSelection) {
    for (const char* style : {"fusion", "windows"}) {
        const QPalette desktop = StylePalette(style);
        for (TColorScheme scheme : {TColorScheme::Light, TColorScheme::NoPreference}) {
            const QPalette palette = SchemePalette(scheme, desktop);
            for (QPalette::ColorRole role :
                 {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                  QPalette::Button, QPalette::ButtonText, QPalette::HighlightedText})
                EXPECT_EQ(palette.color(role), desktop.color(role)) << style << " " << role;
            // Measured in an inactive window too: a dialog over the calendar
            // leaves the calendar's selection inactive.
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                EXPECT_GE(ContrastRatio(palette.color(group, QPalette::HighlightedText),
                                        palette.color(group, QPalette::Highlight)),
                          MinimumTextContrast)
                    << style << " " << group;
        }
    }
    // The classic navy selection is left alone; Fusion's light blue is not.
    const QPalette windows = StylePalette("windows");
    EXPECT_EQ(SchemePalette(TColorScheme::Light, windows).color(QPalette::Highlight),
              windows.color(QPalette::Highlight));
    const QPalette fusion = StylePalette("fusion");
    EXPECT_NE(SchemePalette(TColorScheme::Light, fusion).color(QPalette::Highlight),
              fusion.color(QPalette::Highlight));
}

// The application palette, put back after a test that changes it.
class PaletteChangeTest : public ::testing::Test {
protected:
    ~PaletteChangeTest() override { QApplication::setPalette(saved_); }

private:
    QPalette saved_ = QApplication::palette();
};

TEST_F(PaletteChangeTest, ColoursGivenToWidgetsFollowANewApplicationPalette) {
    QApplication::setPalette(StylePalette("fusion"));
    QWidget window;
    TPanel* caption = new TPanel(&window);
    ApplyFont(caption, DesignFont(QStringLiteral("Arial"), -15, clMenuText));
    TPanel* fixed = new TPanel(&window);
    ApplyFont(fixed, DesignFont(QStringLiteral("Arial"), -15, clBlack));
    TEdit* address = new TEdit(&window);
    address->SetColor(cl3DLight);
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(fixed->palette().color(QPalette::WindowText), QColor(Qt::black));
    // A widget gone before the change hears nothing of it.
    auto* gone = new TPanel(&window);
    ApplyFont(gone, DesignFont(QStringLiteral("Arial"), -15, clMenuText));
    delete gone;

    const QPalette dark = DarkPalette();
    QApplication::setPalette(dark);
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), dark.color(QPalette::WindowText));
    EXPECT_EQ(address->palette().color(QPalette::Base), dark.color(QPalette::Midlight));
    // A fixed black would vanish on the dark window: it is mended there.
    EXPECT_GE(
        ContrastRatio(fixed->palette().color(QPalette::WindowText), dark.color(QPalette::Window)),
        MinimumTextContrast);

    QApplication::setPalette(StylePalette("fusion"));
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(fixed->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(address->palette().color(QPalette::Base),
              StylePalette("fusion").color(QPalette::Midlight));
}

TEST(LayoutStyleTest, FusionKeepsTheClassicGeometryOfCaptionsAndIndicators) {
    TLayoutStyle fusion;
    std::unique_ptr<QStyle> classic(QStyleFactory::create(QStringLiteral("windows")));
    ASSERT_TRUE(classic);
    QWidget window;
    QGroupBox group(QStringLiteral("Screen Location"), &window);
    group.setGeometry(0, 0, 220, 90);
    QRadioButton radio(QStringLiteral("Top Left"), &group);
    radio.setGeometry(8, 20, 100, 20);
    QCheckBox check(QStringLiteral("Re-Shuffle"), &group);
    check.setGeometry(8, 45, 100, 20);

    QStyleOptionGroupBox box;
    box.initFrom(&group);
    box.text = group.title();
    box.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    box.lineWidth = 1;
    for (QStyle::SubControl part :
         {QStyle::SC_GroupBoxLabel, QStyle::SC_GroupBoxFrame, QStyle::SC_GroupBoxContents})
        EXPECT_EQ(fusion.subControlRect(QStyle::CC_GroupBox, &box, part, &group),
                  classic->subControlRect(QStyle::CC_GroupBox, &box, part, &group))
            << part;
    // The caption sits on the frame's top line, not above it.
    const QRect label =
        fusion.subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel, &group);
    const QRect frame =
        fusion.subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxFrame, &group);
    EXPECT_GT(frame.top(), label.top());
    EXPECT_LT(frame.top(), label.bottom());

    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(&radio), static_cast<QAbstractButton*>(&check)}) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool isRadio = button == &radio;
        for (QStyle::SubElement element :
             {isRadio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
              isRadio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents})
            EXPECT_EQ(fusion.subElementRect(element, &option, button),
                      classic->subElementRect(element, &option, button))
                << button->text().toStdString() << " " << element;
    }
}
