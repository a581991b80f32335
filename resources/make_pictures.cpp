// make_pictures: draws every picture Tesserin shows and writes them, with the
// resource collection file that lists them, into one folder:
//
//   make_pictures <output folder>
//
// writes <folder>/icons/<NAME>/<size>.png for the day icons N1..N31 and
// MAINICON, <folder>/glyphs/<Name>[-disabled][@2x].png for the button glyphs
// and <folder>/tesserin_pictures.qrc. Everything is drawn with QPainter from
// DejaVu outlines (no hinting, no screen resolution involved), and PNGs carry
// no time stamp, so the same fonts give byte-for-byte the same files.
//
// Run it with QT_QPA_PLATFORM=offscreen; the build does.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Sizes trays ask for, in device pixels: 16, 22, 24, 32 and 48 at device
// pixel ratios 1, 1.25, 1.5 and 2, and waybar's 21. Each is drawn at its own
// size: a picture scaled down from the next size up comes out soft.
const std::vector<int> kDaySizes = {16, 20, 21, 22, 24, 28, 30, 32, 33,
                                    36, 40, 44, 48, 60, 64, 72, 96, 128};
// Sizes docks, launchers and the options dialog ask for, and the doubles for
// high-density screens.
const std::vector<int> kMainSizes = {16, 20, 22, 24, 32, 40, 44, 48, 64, 96, 128, 256};

const QColor kInk(16, 40, 138);         // day digits: dark blue
const QColor kPageEdge(88, 96, 112);    // page outline
const QColor kRingDark(58, 62, 72);     // binder ring shadow side
const QColor kRingLight(196, 200, 210); // binder ring lit side

int Px(double v) {
    return int(std::lround(v));
}

QImage NewImage(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    // 96 pixels per inch, whatever the machine says.
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    return img;
}

void Prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// The outline of a text in a DejaVu face, at 100 px, unhinted.
QPainterPath TextOutline(const QString& text, const QString& family) {
    QFont font(family);
    font.setPixelSize(100);
    font.setBold(true);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

// Maps a path so that its bounds fill box's height, centred in box; its
// width keeps the outline's proportions times widthFactor, squeezed further
// when it would overflow the box.
QPainterPath FitInto(const QPainterPath& path, const QRectF& box, double widthFactor = 1.0) {
    const QRectF b = path.boundingRect();
    const double sy = box.height() / b.height();
    double sx = sy * widthFactor;
    if (b.width() * sx > box.width()) sx = box.width() / b.width();
    QTransform t;
    t.translate(box.center().x(), box.top());
    t.scale(sx, sy);
    t.translate(-b.center().x(), -b.top());
    return t.map(path);
}

bool Save(const QImage& img, const QString& file) {
    QDir().mkpath(file.section('/', 0, -2));
    const QImage out = img.convertToFormat(QImage::Format_ARGB32);
    if (!out.save(file, "PNG")) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- day icons

// A white note-pad page with binder rings down its left edge and the day
// number in dark blue over most of the page. Geometry is worked out per size
// on whole pixels so that edges stay sharp down to 16 px.
QImage DayIcon(int day, int s) {
    QImage img = NewImage(s, s);
    QPainter p(&img);
    Prepare(p);

    const double u = s / 32.0;
    const int left = std::max(2, Px(5 * u)); // page's left edge (the rings cross it)
    const int top = s <= 24 ? 0 : Px(1 * u);
    const int right = s - (s <= 24 ? 0 : Px(1 * u));
    const int bottom = s - (s <= 24 ? 0 : Px(1 * u));
    const double edge = s >= 64 ? 2.0 * s / 64 : 1.0; // outline width
    const double radius = s <= 24 ? 1.0 : 2.0 * u;

    // A soft shadow under the page from 32 px up.
    if (s >= 32) {
        const double d = std::max(1.0, s / 32.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawRoundedRect(QRectF(left + d, top + d, right - left - d, bottom - top - d), radius,
                          radius);
    }
    const double shadow = s >= 32 ? std::max(1.0, s / 32.0) : 0.0;
    const QRectF page(left + edge / 2, top + edge / 2, right - left - edge - shadow,
                      bottom - top - edge - shadow);
    QLinearGradient paper(page.topLeft(), page.bottomRight());
    paper.setColorAt(0, Qt::white);
    paper.setColorAt(1, s >= 32 ? QColor(238, 241, 247) : Qt::white);
    p.setPen(QPen(kPageEdge, edge));
    p.setBrush(paper);
    p.drawRoundedRect(page, radius, radius);

    // Binder rings: a punched hole on the page and a metal loop round the edge.
    const int rings = s <= 16 ? 3 : s <= 24 ? 4 : s <= 48 ? 5 : 6;
    const double ringH = std::max(2.0, (s >= 64 ? 2.2 : 2.6) * u); // loop thickness
    const double inner = std::max(2.0, 3.0 * u);        // how far the loop reaches onto the page
    const double outer = left - std::max(0.0, 0.5 * u); // how far it reaches off the page
    const double span = (bottom - top) - 2 * std::max(2.0, 4 * u);
    const double first = top + std::max(2.0, 4 * u);
    for (int i = 0; i < rings; ++i) {
        double cy = first + span * (i + 0.5) / rings;
        cy = std::floor(cy) + (Px(ringH) % 2 ? 0.5 : 0.0);
        const QRectF loop(left - outer, cy - ringH / 2, outer + inner, ringH);
        if (s >= 32) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 44, 52));
            const double hole = ringH * 0.9;
            p.drawEllipse(QPointF(left + inner - hole / 2, cy), hole / 2, hole / 2);
        }
        QLinearGradient metal(loop.topLeft(), loop.bottomLeft());
        metal.setColorAt(0, kRingLight);
        metal.setColorAt(1, kRingDark);
        p.setPen(s >= 32 ? QPen(kRingDark, std::max(1.0, 0.5 * u)) : Qt::NoPen);
        p.setBrush(s >= 32 ? QBrush(metal) : QBrush(kRingDark));
        if (s >= 32) {
            p.drawRoundedRect(loop.adjusted(0, 0, -inner * 0.45, 0), ringH / 2, ringH / 2);
        } else {
            // Two pixel rows, lit above and dark below, so that the rings
            // show on dark task bars as well as light ones.
            const QRectF bar = loop.adjusted(0, 0, -1, 0);
            p.fillRect(QRectF(bar.left(), bar.top(), bar.width(), 1), kRingLight);
            p.fillRect(QRectF(bar.left(), bar.top() + 1, bar.width(), bar.height() - 1), kRingDark);
        }
    }

    // The day number: bold condensed figures filling the page to the right
    // of the rings.
    const QString text = QString::number(day);
    const int padX = s <= 24 ? 1 : Px(1.5 * u);
    const int padY = s <= 24 ? 2 : Px(3 * u);
    const QRectF box(left + inner + (s <= 24 ? 0.5 : padX), top + padY,
                     right - (left + inner) - padX - (s <= 24 ? 1.5 : padX) - shadow,
                     bottom - top - 2 * padY - shadow);
    const QRectF digitBox(box.left(), std::round(box.top()), box.width(),
                          std::round(box.bottom()) - std::round(box.top()));
    const QString family = text.size() > 1 ? "DejaVu Sans Condensed" : "DejaVu Sans";
    QPainterPath digits = FitInto(TextOutline(text, family), digitBox);
    p.setPen(s <= 24 ? QPen(kInk, 0.35) : Qt::NoPen); // a touch of weight at tray sizes
    p.setBrush(kInk);
    p.drawPath(digits);
    return img;
}

// ---------------------------------------------------------------- program icon

// A wall calendar: a red banner with two rings over a grid of day cells, one
// of them marked in blue.
QImage MainIcon(int s) {
    QImage img = NewImage(s, s);
    QPainter p(&img);
    Prepare(p);
    const double u = s / 32.0;
    // Whole-pixel layout: the body's outer box, the banner's and the rule's
    // rows and the cells all start and end on pixel edges.
    const int edge = s >= 64 ? Px(s / 64.0) : 1;
    const int m = s <= 24 ? 0 : Px(u);
    const int shadow = s >= 32 ? std::max(1, Px(u)) : 0;
    const int ringRoom = s <= 16 ? 1 : std::max(2, Px(2 * u));
    const int L = m, T = m + ringRoom, R = s - m - shadow, B = s - m - shadow;
    const QRectF outer(L, T, R - L, B - T);
    const QRectF body = outer.adjusted(edge / 2.0, edge / 2.0, -edge / 2.0, -edge / 2.0);
    const double r = s <= 24 ? 1.0 : 2.5 * u;
    if (shadow) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 55));
        p.drawRoundedRect(outer.translated(shadow, shadow), r, r);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(body, r, r);

    // Banner and a blue rule beneath it.
    const int bannerH = s <= 16 ? 3 : Px((B - T) * 0.3);
    const int ruleH = std::max(1, Px(u));
    const QRectF banner(L, T, R - L, bannerH);
    QLinearGradient red(banner.topLeft(), banner.bottomLeft());
    red.setColorAt(0, QColor(232, 66, 58));
    red.setColorAt(1, QColor(180, 28, 30));
    {
        QPainterPath clip;
        clip.addRoundedRect(body, r, r);
        p.save();
        p.setClipPath(clip);
        p.fillRect(banner, red);
        p.fillRect(QRectF(L, T + bannerH, R - L, ruleH), QColor(30, 70, 170));
        p.restore();
    }
    p.setPen(QPen(QColor(70, 74, 88), edge));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body, r, r);

    // Rings over the banner's top edge.
    const double ringW = std::max(1.0, std::round(2 * u));
    const double ringH = std::max(3.0, std::round(5 * u));
    for (double fx : {0.28, 0.72}) {
        const double x = std::round(L + (R - L) * fx - ringW / 2);
        const QRectF ring(x, std::max(0.0, T - ringH / 2), ringW, ringH);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 62, 70));
        p.drawRoundedRect(ring, ringW / 2, ringW / 2);
        if (s >= 48) {
            p.setBrush(QColor(200, 204, 214));
            p.drawRoundedRect(ring.adjusted(ringW * 0.25, ringH * 0.1, -ringW * 0.45, -ringH * 0.3),
                              ringW / 4, ringW / 4);
        }
    }

    // Grid of day cells, the middle one marked, Sundays in pink.
    const int cols = s <= 24 ? 4 : 7;
    const int rows = s <= 24 ? 3 : s < 64 ? 4 : 5;
    const int pad = std::max(1, Px((s < 64 ? 1.0 : 1.5) * u));
    const int gap = std::max(1, Px(u));
    const int gl = L + edge + pad, gr = R - edge - pad;
    const int gt = T + bannerH + ruleH + pad, gb = B - edge - pad;
    const int cw = (gr - gl - gap * (cols - 1)) / cols;
    const int ch = (gb - gt - gap * (rows - 1)) / rows;
    const int x0 = gl + (gr - gl - (cw * cols + gap * (cols - 1))) / 2;
    const int y0 = gt + (gb - gt - (ch * rows + gap * (rows - 1))) / 2;
    p.setPen(Qt::NoPen);
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < cols; ++c) {
            const QRectF cell(x0 + c * (cw + gap), y0 + row * (ch + gap), cw, ch);
            const bool today = row == rows / 2 && c == cols / 2;
            const bool sunday = s > 24 && c == 0;
            p.setBrush(today    ? QColor(30, 80, 200)
                       : sunday ? QColor(242, 190, 186)
                                : QColor(196, 206, 226));
            if (s >= 64)
                p.drawRoundedRect(cell, u * 0.6, u * 0.6);
            else
                p.drawRect(cell);
        }
    }
    return img;
}

// ---------------------------------------------------------------- glyphs

using Drawer = std::function<void(QPainter&)>;

struct Glyph {
    const char* name;
    int size; // 1x edge in pixels
    Drawer draw;
    // A hand-set 1x drawing, when the vector one blurs at that size.
    Drawer draw1x = nullptr;
};

QPen Outline(const QColor& c, double w = 1.0) {
    QPen pen(c, w);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Chevrons pointing right, in the 16-unit box; mirrored for left.
void DoubleChevron(QPainter& p, bool left) {
    if (left) p.setTransform(QTransform(-1, 0, 0, 1, 16, 0), true);
    QLinearGradient blue(0, 2, 0, 14);
    blue.setColorAt(0, QColor(80, 140, 240));
    blue.setColorAt(1, QColor(20, 60, 170));
    p.setPen(Outline(QColor(10, 36, 110)));
    p.setBrush(blue);
    for (double x : {1.5, 7.5}) {
        QPolygonF chev;
        chev << QPointF(x, 2.5) << QPointF(x + 3, 2.5) << QPointF(x + 8, 8) << QPointF(x + 3, 13.5)
             << QPointF(x, 13.5) << QPointF(x + 5, 8);
        p.drawPolygon(chev);
    }
}

void SmallArrow(QPainter& p, bool left) {
    if (left) p.setTransform(QTransform(-1, 0, 0, 1, 16, 0), true);
    QLinearGradient red(0, 4, 0, 12);
    red.setColorAt(0, QColor(244, 80, 70));
    red.setColorAt(1, QColor(176, 20, 20));
    p.setPen(Outline(QColor(110, 10, 10)));
    p.setBrush(red);
    QPolygonF tri;
    tri << QPointF(5.5, 3.5) << QPointF(11.5, 8) << QPointF(5.5, 12.5);
    p.drawPolygon(tri);
}

// A calendar page: red band reading JAN, a big 1 beneath.
void CurrentPage(QPainter& p, bool pixelLetters) {
    p.setPen(Outline(QColor(80, 84, 96)));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 0.5, 13, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawRect(QRectF(2, 1, 12, 6));
    p.setBrush(Qt::white);
    if (pixelLetters) {
        // 3 x 5 letters, one pixel apart, on whole pixels.
        static const char* const kLetters[3][5] = {
            {"..#", "..#", "..#", "#.#", ".#."},
            {".#.", "#.#", "###", "#.#", "#.#"},
            {"##.", "#.#", "#.#", "#.#", "#.#"},
        };
        for (int l = 0; l < 3; ++l)
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 3; ++x)
                    if (kLetters[l][y][x] == '#') p.drawRect(QRectF(2 + l * 4 + x, 2 + y, 1, 1));
    } else {
        p.drawPath(FitInto(TextOutline("JAN", "DejaVu Sans"), QRectF(3, 2, 10, 3.5)));
    }
    p.setBrush(QColor(20, 20, 24));
    p.drawPath(FitInto(TextOutline("1", "DejaVu Sans"), QRectF(4, 8, 8, 6.5)));
}

void Clipboard(QPainter& p) {
    // Board with paper and clip.
    p.setPen(Outline(QColor(96, 58, 20)));
    p.setBrush(QColor(190, 128, 60));
    p.drawRoundedRect(QRectF(5.5, 3.5, 10, 12), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 6, 7, 8));
    p.setBrush(QColor(150, 160, 176));
    p.drawRect(QRectF(8, 8, 5, 1));
    p.drawRect(QRectF(8, 10, 5, 1));
    p.drawRect(QRectF(8, 12, 4, 1));
    p.setPen(Outline(QColor(70, 74, 86)));
    p.setBrush(QColor(200, 204, 214));
    p.drawRoundedRect(QRectF(8.5, 2.5, 4, 2), 0.8, 0.8);
    // The page being copied.
    p.setPen(Outline(QColor(80, 84, 96)));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 0.5, 6, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 160, 176));
    p.drawRect(QRectF(2, 2, 3, 1));
    p.drawRect(QRectF(2, 4, 3, 1));
    // The arrow from page to board.
    p.setPen(QPen(QColor(20, 130, 50), 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath stem;
    stem.moveTo(3.5, 9);
    stem.cubicTo(3.5, 12, 5, 12.5, 7, 12.5);
    p.drawPath(stem);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 130, 50));
    QPolygonF head;
    head << QPointF(6.5, 9.5) << QPointF(10.5, 12.5) << QPointF(6.5, 15.5);
    p.drawPolygon(head);
}

void WritingPage(QPainter& p) {
    p.setPen(Outline(QColor(80, 84, 96)));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 1.5, 10, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 150, 200));
    for (int y : {4, 6, 8, 10, 12})
        p.drawRect(QRectF(2, y, y == 12 ? 4 : 7, 1));
    // Pen lying from top right down to the writing point.
    p.save();
    p.translate(6.5, 12.5);
    p.rotate(-45);
    // Along +x from the nib.
    p.setPen(Outline(QColor(40, 40, 48)));
    p.setBrush(QColor(245, 196, 60));
    p.drawRect(QRectF(3.5, -1.7, 9, 3.4));
    p.setBrush(QColor(230, 120, 140));
    p.drawRect(QRectF(12.5, -1.7, 2, 3.4));
    QPolygonF nib;
    nib << QPointF(0, 0) << QPointF(3.5, -1.7) << QPointF(3.5, 1.7);
    p.setBrush(QColor(246, 222, 176));
    p.drawPolygon(nib);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 36));
    QPolygonF lead;
    lead << QPointF(-0.3, 0) << QPointF(1.3, -0.8) << QPointF(1.3, 0.8);
    p.drawPolygon(lead);
    p.restore();
}

// An open door in its frame, 18 units square.
void OpenDoor(QPainter& p) {
    // Frame and the dark room beyond.
    p.setPen(Outline(QColor(70, 50, 30)));
    p.setBrush(QColor(150, 110, 70));
    p.drawRect(QRectF(5.5, 0.5, 11, 17));
    p.setPen(Qt::NoPen);
    QLinearGradient dark(0, 2, 0, 17);
    dark.setColorAt(0, QColor(40, 44, 64));
    dark.setColorAt(1, QColor(20, 22, 34));
    p.setBrush(dark);
    p.drawRect(QRectF(7, 2, 8, 15.5));
    // The leaf, swung open towards us on hinges at the frame's left.
    QLinearGradient wood(1, 0, 7, 0);
    wood.setColorAt(0, QColor(200, 120, 50));
    wood.setColorAt(1, QColor(150, 80, 30));
    p.setPen(Outline(QColor(90, 46, 14)));
    p.setBrush(wood);
    QPolygonF leaf;
    leaf << QPointF(7, 2) << QPointF(1.5, 0.5) << QPointF(1.5, 17.5) << QPointF(7, 17.5);
    p.drawPolygon(leaf);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 220, 90));
    p.drawEllipse(QPointF(3.2, 9.5), 0.9, 0.9);
}

void CheckMark(QPainter& p) {
    QPainterPath tick;
    tick.moveTo(1.0, 8.5);
    tick.lineTo(3.5, 6.0);
    tick.lineTo(6.5, 9.0);
    tick.lineTo(13.0, 2.0);
    tick.lineTo(15.5, 4.5);
    tick.lineTo(6.5, 14.0);
    tick.closeSubpath();
    QLinearGradient red(0, 2, 0, 14);
    red.setColorAt(0, QColor(240, 60, 50));
    red.setColorAt(1, QColor(180, 16, 16));
    p.setPen(Outline(QColor(110, 8, 8)));
    p.setBrush(red);
    p.drawPath(tick);
}

std::vector<Glyph> Glyphs() {
    return {
        {"DownYear", 16, [](QPainter& p) { DoubleChevron(p, true); }},
        {"DownMonth", 16, [](QPainter& p) { SmallArrow(p, true); }},
        {"UpMonth", 16, [](QPainter& p) { SmallArrow(p, false); }},
        {"UpYear", 16, [](QPainter& p) { DoubleChevron(p, false); }},
        {"Current", 16, [](QPainter& p) { CurrentPage(p, false); },
         [](QPainter& p) { CurrentPage(p, true); }},
        {"Copy", 16, Clipboard},
        {"Options", 16, WritingPage},
        {"Exit", 18, OpenDoor},
        {"ToIcon", 16, CheckMark},
    };
}

// The disabled look of a glyph: its shape (whatever is neither transparent
// nor near white) embossed, a white highlight one step down and right under
// a grey shadow, the way the classic button draws a disabled picture. Dark
// parts take the shadow grey and middle tones a lighter grey, so that a
// picture with a dark area inside (the door) keeps its parts apart.
QImage Greyed(const QImage& glyph, int step) {
    const QImage src = glyph.convertToFormat(QImage::Format_ARGB32);
    const int w = src.width(), h = src.height();
    std::vector<unsigned char> shape(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QColor c = src.pixelColor(x, y);
            const double luma = 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF();
            shape[size_t(y) * w + x] = c.alpha() < 128 ? 0 : luma < 0.42 ? 2 : luma < 0.82 ? 1 : 0;
        }
    }
    QImage out(w, h, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    out.setDotsPerMeterX(3780);
    out.setDotsPerMeterY(3780);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int hx = x - step, hy = y - step;
            if (const int tone = shape[size_t(y) * w + x])
                out.setPixelColor(x, y, tone == 2 ? QColor(128, 128, 128) : QColor(172, 172, 172));
            else if (hx >= 0 && hy >= 0 && shape[size_t(hy) * w + hx])
                out.setPixelColor(x, y, Qt::white);
        }
    }
    return out;
}

QImage DrawGlyph(const Glyph& g, int scale) {
    QImage img = NewImage(g.size * scale, g.size * scale);
    QPainter p(&img);
    Prepare(p);
    p.scale(scale, scale);
    if (scale == 1 && g.draw1x)
        g.draw1x(p);
    else
        g.draw(p);
    return img;
}

// Refuses to draw with a stand-in face: the pictures are only the same from
// machine to machine when DejaVu is there.
bool FontsPresent() {
    for (const char* family : {"DejaVu Sans", "DejaVu Sans Condensed"}) {
        QFont f(family);
        f.setBold(true);
        f.setStyleStrategy(QFont::NoFontMerging);
        if (!QFontInfo(f).family().startsWith(family)) {
            std::fprintf(
                stderr,
                "make_pictures: font \"%s\" not found (got \"%s\"); install fonts-dejavu-core\n",
                family, qPrintable(QFontInfo(f).family()));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <output folder>\n");
        return 2;
    }
    if (!FontsPresent()) return 1;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QStringList files;
    auto put = [&](const QImage& img, const QString& rel) {
        files << rel;
        return Save(img, out + '/' + rel);
    };

    bool ok = true;
    for (int day = 1; day <= 31; ++day)
        for (int s : kDaySizes)
            ok &= put(DayIcon(day, s), QString("icons/N%1/%2.png").arg(day).arg(s));
    for (int s : kMainSizes)
        ok &= put(MainIcon(s), QString("icons/MAINICON/%1.png").arg(s));
    for (const Glyph& g : Glyphs()) {
        for (int scale : {1, 2}) {
            const QString suffix = scale == 2 ? "@2x" : "";
            const QImage img = DrawGlyph(g, scale);
            ok &= put(img, QString("glyphs/%1%2.png").arg(g.name, suffix));
            ok &= put(Greyed(img, scale), QString("glyphs/%1-disabled%2.png").arg(g.name, suffix));
        }
    }
    if (!ok) return 1;

    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& f : files)
        qrc += "  <file>" + f.toUtf8() + "</file>\n";
    qrc += "</qresource>\n</RCC>\n";
    QFile qrcFile(out + "/tesserin_pictures.qrc");
    if (!qrcFile.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        qrcFile.write(qrc) != qrc.size()) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(qrcFile.fileName()));
        return 1;
    }
    return 0;
}
