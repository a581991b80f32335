#include "platform/controls/Graphics.h"

#include "platform/runtime/Translations.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

QPalette::ColorRole SystemColorRole(TColor color, QPalette::ColorGroup& group) {
    group = QPalette::Active;
    switch (color) {
    case clWindow:
        return QPalette::Base;
    case clWindowText:
        return QPalette::Text;
    case clMenu:
    case clBackground:
    case clAppWorkSpace:
    case clScrollBar:
    case clActiveBorder:
    case clInactiveBorder:
        return QPalette::Window;
    case clMenuText:
        return QPalette::WindowText;
    case clHighlight:
    case clActiveCaption:
        return QPalette::Highlight;
    case clHighlightText:
    case clCaptionText:
        return QPalette::HighlightedText;
    case clInactiveCaption:
        group = QPalette::Inactive;
        return QPalette::Highlight;
    case clInactiveCaptionText:
        group = QPalette::Inactive;
        return QPalette::HighlightedText;
    case clBtnFace:
        return QPalette::Button;
    case clBtnText:
        return QPalette::ButtonText;
    case clBtnShadow:
        return QPalette::Dark;
    case clBtnHighlight:
        return QPalette::Light;
    case cl3DDkShadow:
        return QPalette::Shadow;
    case cl3DLight:
        return QPalette::Midlight;
    case clWindowFrame:
        return QPalette::Shadow;
    case clGrayText:
        group = QPalette::Disabled;
        return QPalette::Text;
    default:
        return QPalette::WindowText;
    }
}

// The Windows faces that layouts name have no namesakes here. Point them at
// faces with the same metrics where installed, else at DejaVu, whose line
// height is close to theirs (the URW faces fontconfig would pick are some 25%
// taller, which pushes day numbers and date boxes out of small cells).
// Japanese and Chinese texts are drawn in a face made for them (Debian's
// fonts-noto-cjk), whose line height, unlike the glyphs a Latin face borrows
// for them, makes room for their tall characters in captions and titles.
QStringList SansFaces() {
    const QStringList latin = {"Liberation Sans", "Arimo", "DejaVu Sans", "Nimbus Sans"};
    const QString language = Translations::Language();
    if (language.isEmpty()) return latin;
    switch (QLocale(language).script()) {
    case QLocale::JapaneseScript:
        return QStringList{"Noto Sans CJK JP"} + latin;
    case QLocale::SimplifiedHanScript:
        return QStringList{"Noto Sans CJK SC"} + latin;
    case QLocale::TraditionalHanScript:
        return QStringList{"Noto Sans CJK TC"} + latin;
    case QLocale::KoreanScript:
        return QStringList{"Noto Sans CJK KR"} + latin;
    default:
        return latin;
    }
}

void InstallFontSubstitutes() {
    static std::once_flag once;
    std::call_once(once, [] {
        const QStringList sans = SansFaces();
        QFont::insertSubstitutions("MS Sans Serif", sans);
        QFont::insertSubstitutions("Arial", sans);
        // Day numbers are drawn small: DejaVu's heavier serif digits stay
        // legible there, where Liberation Serif's hairlines fade.
        QFont::insertSubstitutions("Times New Roman",
                                   {"DejaVu Serif", "Liberation Serif", "Tinos", "Nimbus Roman"});
    });
}

} // namespace

int MulDiv(int number, int numerator, int denominator) {
    return static_cast<int>(std::lround(static_cast<double>(number) * numerator / denominator));
}

QColor ColorToQColor(TColor color, const QPalette& palette) {
    if (color == clNone) return QColor(0, 0, 0, 0);
    if (color & clSystemColor) {
        QPalette::ColorGroup group;
        const QPalette::ColorRole role = SystemColorRole(color, group);
        return palette.color(group, role);
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

double RelativeLuminance(const QColor& color) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& color, const QColor& background, double target) {
    if (ContrastRatio(color, background) >= MinimumTextContrast) return color;
    // Away from the background: towards whichever end stands further from it.
    const QColor end = ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background)
                           ? QColor(Qt::white)
                           : QColor(Qt::black);
    const QColor from = color.toRgb();
    constexpr int steps = 64;
    for (int i = 1; i < steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
        const QColor mixed(mix(from.red(), end.red()), mix(from.green(), end.green()),
                           mix(from.blue(), end.blue()), from.alpha());
        if (ContrastRatio(mixed, background) >= target) return mixed;
    }
    QColor last = end;
    last.setAlpha(from.alpha());
    return last;
}

QColor TextColorOn(TColor color, const QColor& resolved, const QColor& background) {
    if ((color & clSystemColor) || color == clNone) return resolved;
    return ReadableOn(resolved, background, MendedTextContrast);
}

int ScreenPixelsPerInch() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const int ppi = qRound(screen->logicalDotsPerInchY());
            if (ppi > 0) return ppi;
        }
    }
    return 96;
}

TFont::TFont() : name_("MS Sans Serif"), pixelsPerInch_(ScreenPixelsPerInch()) {
    height_ = -MulDiv(8, pixelsPerInch_, 72);
}

int TFont::Size() const {
    return -MulDiv(height_, 72, pixelsPerInch_);
}

void TFont::SetSize(int points) {
    height_ = -MulDiv(points, pixelsPerInch_, 72);
}

QFont TFont::ToQFont() const {
    InstallFontSubstitutes();
    QFont font(name_);
    int pixels = height_ < 0 ? -height_ : height_;
    if (pixels == 0) pixels = MulDiv(8, pixelsPerInch_, 72);
    font.setPixelSize(pixels);
    if (height_ > 0) {
        // A line height: shrink the characters until ascent and descent fit it.
        const int line = QFontMetrics(font).height();
        if (line > 0 && line != height_) font.setPixelSize(qMax(1, height_ * height_ / line));
    }
    font.setBold((style_ & fsBold) != 0);
    font.setItalic((style_ & fsItalic) != 0);
    font.setUnderline((style_ & fsUnderline) != 0);
    font.setStrikeOut((style_ & fsStrikeOut) != 0);
    return font;
}

void TCanvas::Begin(QPainter* painter, const QPalette* palette) {
    painter_ = painter;
    palette_ = palette;
}

void TCanvas::End() {
    painter_ = nullptr;
    palette_ = nullptr;
}

const QPalette& TCanvas::Palette() const {
    if (palette_) return *palette_;
    static const QPalette fallback;
    return fallback;
}

void TCanvas::FillRect(const TRect& rect) {
    if (!painter_ || brush_.Style == bsClear || rect.Width() <= 0 || rect.Height() <= 0) return;
    painter_->fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()),
                       ToQColor(brush_.Color));
}

void TCanvas::Frame3D(const TRect& rect, int inset, TColor topLeft, TColor bottomRight) {
    if (!painter_) return;
    const QColor tl = ToQColor(topLeft);
    const QColor br = ToQColor(bottomRight);
    const int x = rect.Left + inset;
    const int y = rect.Top + inset;
    const int w = rect.Width() - 2 * inset;
    const int h = rect.Height() - 2 * inset;
    painter_->fillRect(QRect(x, y, w, 1), tl);
    painter_->fillRect(QRect(x, y, 1, h), tl);
    painter_->fillRect(QRect(x, y + h - 1, w, 1), br);
    painter_->fillRect(QRect(x + w - 1, y, 1, h), br);
}

void TCanvas::DrawFocusRect(const TRect& rect) {
    if (!painter_) return;
    painter_->save();
    painter_->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QColor white(255, 255, 255);
    for (int x = rect.Left; x < rect.Right; ++x) {
        if ((x + rect.Top) % 2 == 0) painter_->fillRect(QRect(x, rect.Top, 1, 1), white);
        if ((x + rect.Bottom - 1) % 2 == 0 && rect.Height() > 1)
            painter_->fillRect(QRect(x, rect.Bottom - 1, 1, 1), white);
    }
    for (int y = rect.Top + 1; y < rect.Bottom - 1; ++y) {
        if ((rect.Left + y) % 2 == 0) painter_->fillRect(QRect(rect.Left, y, 1, 1), white);
        if ((rect.Right - 1 + y) % 2 == 0 && rect.Width() > 1)
            painter_->fillRect(QRect(rect.Right - 1, y, 1, 1), white);
    }
    painter_->restore();
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const QString& text) {
    if (!painter_) return;
    FillRect(rect);
    if (text.isEmpty() || rect.Width() <= 0 || rect.Height() <= 0) return;
    const QFont font = font_.ToQFont();
    painter_->save();
    painter_->setClipRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()),
                          Qt::IntersectClip);
    painter_->setFont(font);
    const bool filled = brush_.Style == bsSolid && brush_.Color != clNone;
    const QColor behind = filled ? ToQColor(brush_.Color) : Palette().color(QPalette::Base);
    painter_->setPen(TextColorOn(font_.Color(), ToQColor(font_.Color()), behind));
    painter_->drawText(x, y + QFontMetrics(font).ascent(), text);
    painter_->restore();
}

int TCanvas::TextWidth(const QString& text) const {
    return QFontMetrics(font_.ToQFont()).horizontalAdvance(text);
}

int TCanvas::TextHeight(const QString& text) const {
    (void)text; // one line: the font's ascent and descent, whatever the characters
    return QFontMetrics(font_.ToQFont()).height();
}

void TCanvas::LineTo(int x, int y) {
    const TPoint from = penPos_;
    penPos_ = {x, y};
    if (!painter_ || pen_.Width <= 0 || pen_.Color == clNone) return;
    const QColor color = ToQColor(pen_.Color);
    const int w = pen_.Width;
    const int half = w / 2;
    if (from.Y == y || from.X == x) {
        // Axis lines are whole pixels: the start included, the end left out,
        // the width spread across the line.
        QRect r;
        if (from.Y == y) {
            if (from.X == x) return;
            const int left = from.X < x ? from.X : x + 1;
            const int right = from.X < x ? x - 1 : from.X;
            r = QRect(QPoint(left, y - half), QPoint(right, y - half + w - 1));
        } else {
            const int top = from.Y < y ? from.Y : y + 1;
            const int bottom = from.Y < y ? y - 1 : from.Y;
            r = QRect(QPoint(x - half, top), QPoint(x - half + w - 1, bottom));
        }
        painter_->fillRect(r, color);
        return;
    }
    painter_->save();
    QPen pen(color);
    pen.setWidth(w);
    painter_->setPen(pen);
    painter_->drawLine(from.X, from.Y, x, y);
    painter_->restore();
}
