#pragma once
// Colours, fonts, brushes, pens and the canvas the program's controls paint
// on. A colour is a 32-bit value: 0x00BBGGRR for a plain colour, 0x80000000 +
// index for a system colour, which is looked up in the Qt palette of the
// control being painted, and clNone for no colour at all.

#include "platform/shell/WinTypes.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <cstdint>

class QPainter;

using TColor = std::uint32_t;

// No colour: leaves whatever is beneath.
inline constexpr TColor clNone = 0x1FFFFFFF;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor clSystemColor = 0x80000000;
inline constexpr TColor clScrollBar = clSystemColor | 0;
inline constexpr TColor clBackground = clSystemColor | 1;
inline constexpr TColor clActiveCaption = clSystemColor | 2;
inline constexpr TColor clInactiveCaption = clSystemColor | 3;
inline constexpr TColor clMenu = clSystemColor | 4;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowFrame = clSystemColor | 6;
inline constexpr TColor clMenuText = clSystemColor | 7;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clCaptionText = clSystemColor | 9;
inline constexpr TColor clActiveBorder = clSystemColor | 10;
inline constexpr TColor clInactiveBorder = clSystemColor | 11;
inline constexpr TColor clAppWorkSpace = clSystemColor | 12;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clGrayText = clSystemColor | 17;
inline constexpr TColor clBtnText = clSystemColor | 18;
inline constexpr TColor clInactiveCaptionText = clSystemColor | 19;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;
inline constexpr TColor cl3DDkShadow = clSystemColor | 21;
inline constexpr TColor cl3DLight = clSystemColor | 22;

// A plain colour from its red, green and blue parts.
constexpr TColor RGBColor(int r, int g, int b) {
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// The colour a value stands for when painted with that palette; clNone is
// fully transparent.
QColor ColorToQColor(TColor color, const QPalette& palette);
// A fixed colour of the given one (its alpha dropped).
inline TColor QColorToColor(const QColor& color) {
    return RGBColor(color.red(), color.green(), color.blue());
}

// The relative luminance of a colour (0 for black to 1 for white), and the
// contrast ratio of two colours (1 to 21) built on it, as the accessibility
// guidelines measure them (WCAG 2).
double RelativeLuminance(const QColor& color);
double ContrastRatio(const QColor& a, const QColor& b);

// The least contrast text keeps against its background (WCAG AA, normal text).
inline constexpr double MinimumTextContrast = 4.5;

// The colour itself where it keeps MinimumTextContrast against the
// background; else the colour mixed towards white (on a dark background) or
// black (on a light one) just far enough to reach `target`, or as far as it
// goes. The hue stays; only the lightness moves.
QColor ReadableOn(const QColor& color, const QColor& background, double target);

// What a fixed text colour that falls short is mended to: well clear of the
// line, so that it does not look washed out beside the desktop's own text.
inline constexpr double MendedTextContrast = 7.0;

// The colour text of `color` (resolved as `resolved`) is drawn in on the
// background: a fixed colour, chosen for a light window, is mended where it
// falls short there; the desktop's own colours and clNone stay as they are.
QColor TextColorOn(TColor color, const QColor& resolved, const QColor& background);

// A rectangle whose right and bottom edges are exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

enum TFontStyle : unsigned {
    fsBold = 1u << 0,
    fsItalic = 1u << 1,
    fsUnderline = 1u << 2,
    fsStrikeOut = 1u << 3,
};
using TFontStyles = unsigned;

// number * numerator / denominator, rounded to the nearest whole number.
int MulDiv(int number, int numerator, int denominator);

// The pixel density that font sizes in points are converted with: the primary
// screen's logical density, 96 where there is no screen.
int ScreenPixelsPerInch();

// A font description. Height is in pixels: negative for the height of the
// characters alone, positive for the height of a line of text (characters
// and internal leading). Size is the same in points at PixelsPerInch.
class TFont {
public:
    // The platform's default font: "MS Sans Serif", 8 points, clWindowText.
    TFont();

    const QString& Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }
    int Height() const { return height_; }
    void SetHeight(int height) { height_ = height; }
    int Size() const;
    void SetSize(int points);
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style) { style_ = style; }
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int ppi) { pixelsPerInch_ = ppi > 0 ? ppi : 96; }

    // Copies every attribute of another font.
    void Assign(const TFont& source) { *this = source; }
    bool operator==(const TFont&) const = default;

    // The Qt font this one draws with (the colour is not part of it).
    QFont ToQFont() const;

private:
    QString name_;
    int height_;
    TColor color_ = clWindowText;
    TFontStyles style_ = 0;
    int pixelsPerInch_;
};

enum TBrushStyle { bsSolid, bsClear };

// Borders of windows and controls; a control uses bsNone or bsSingle.
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

// A drawing surface with a font, a brush, a pen and a current point. While a
// control paints it draws through a QPainter; outside painting it can still
// measure text.
class TCanvas {
public:
    TCanvas() = default;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Starts drawing through a painter, resolving system colours with the
    // palette (both must outlive End()).
    void Begin(QPainter* painter, const QPalette* palette);
    void End();
    QPainter* Painter() const { return painter_; }
    const QPalette& Palette() const;

    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font) { font_.Assign(font); }
    TBrush& Brush() { return brush_; }
    TPen& Pen() { return pen_; }

    // Fills the rectangle with the brush (unless the brush is clear) and
    // draws the text in the canvas font with its top-left corner at (x, y),
    // clipped to the rectangle.
    void TextRect(const TRect& rect, int x, int y, const QString& text);
    // Fills the rectangle with the brush.
    void FillRect(const TRect& rect);
    // A one-pixel frame `inset` pixels inside the rectangle: its top and left
    // edges in topLeft, its bottom and right edges in bottomRight (a raised or
    // sunken look). Leaves the brush as it was.
    void Frame3D(const TRect& rect, int inset, TColor topLeft, TColor bottomRight);
    // The focus frame: a dotted line along the inside of the rectangle that
    // inverts what it covers, so that it shows on any colour.
    void DrawFocusRect(const TRect& rect);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    // A line in the pen from the current point to (x, y), that end point
    // excluded; (x, y) becomes the current point.
    void LineTo(int x, int y);

    QColor ToQColor(TColor color) const { return ColorToQColor(color, Palette()); }

private:
    QPainter* painter_ = nullptr;
    const QPalette* palette_ = nullptr;
    TFont font_;
    TBrush brush_;
    TPen pen_;
    TPoint penPos_;
};
