// The pictures compiled into tesserin_resources, read back through the
// resource paths the program uses and through LoadProgramIcon / LoadGlyph.

#include "resources/Resources.h"
#include "platform/controls/Icon.h"

#include "support/QtPrinters.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const std::vector<int> kDaySizes = {16, 20, 21, 22, 24, 28, 30, 32, 33,
                                    36, 40, 44, 48, 60, 64, 72, 96, 128};
const std::vector<int> kMainSizes = {16, 20, 22, 24, 32, 40, 44, 48, 64, 96, 128, 256};

QStringList ProgramIconNames() {
    QStringList names;
    for (int day = 1; day <= 31; ++day)
        names << QString("N%1").arg(day);
    names << "MAINICON";
    return names;
}

QImage Load(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// Pixels as a pixmap holds them, so that images that went through one
// compare equal to the PNG they came from.
QImage Premultiplied(const QImage& img) {
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QString IconPath(const QString& name, int size) {
    return QString(":/icons/%1/%2.png").arg(name).arg(size);
}

bool IsWhite(QColor c) {
    return c.alpha() == 255 && c.red() >= 235 && c.green() >= 235 && c.blue() >= 235;
}

// The figures' ink: clearly blue, and dark.
bool IsDarkBlue(QColor c) {
    return c.alpha() >= 200 && c.blue() >= 90 && c.blue() - c.red() >= 50 &&
           c.blue() - c.green() >= 40 && c.red() < 110 && c.green() < 120;
}

struct PixelSummary {
    int white = 0;
    int blue = 0;
    QRect blueBounds;
};

PixelSummary Summarise(const QImage& img) {
    PixelSummary s;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (IsWhite(c)) ++s.white;
            if (IsDarkBlue(c)) {
                ++s.blue;
                s.blueBounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return s;
}

// Linking tesserin_resources is enough: the pictures are there before any
// loader has run (each test runs in a process of its own).
TEST(ProgramIcons, AreRegisteredByLinkingAlone) {
    EXPECT_TRUE(QFile::exists(":/icons/N1/16.png"));
    EXPECT_TRUE(QFile::exists(":/icons/MAINICON/256.png"));
    EXPECT_TRUE(QFile::exists(":/glyphs/Exit-disabled@2x.png"));
}

TEST(ProgramIcons, EveryNameHasEverySizeAtItsSize) {
    for (const QString& name : ProgramIconNames()) {
        const std::vector<int>& sizes = name == "MAINICON" ? kMainSizes : kDaySizes;
        const QIcon icon = LoadProgramIcon(name);
        ASSERT_FALSE(icon.isNull()) << name.toStdString();
        const QList<QSize> available = icon.availableSizes();
        EXPECT_EQ(available.size(), qsizetype(sizes.size())) << name.toStdString();
        for (int size : sizes) {
            SCOPED_TRACE(IconPath(name, size).toStdString());
            const QImage img = Load(IconPath(name, size));
            ASSERT_FALSE(img.isNull());
            EXPECT_EQ(img.size(), QSize(size, size));
            EXPECT_TRUE(img.hasAlphaChannel());
            EXPECT_TRUE(available.contains(QSize(size, size)));
            // The icon hands out the picture drawn for that size, not a scaled one.
            EXPECT_TRUE(Premultiplied(icon.pixmap(QSize(size, size)).toImage()) ==
                        Premultiplied(img));
        }
    }
}

// The tray's day icon as hosts ask for it, at each size and device pixel
// ratio (and waybar's 21): through pixmap(), as a StatusNotifierItem host's
// pictures are made, and through paint(), as an XEmbed tray draws it, the
// icon gives exactly that many device pixels, drawn at that size, not a
// picture of another size scaled to it.
TEST(ProgramIcons, TheDayIconIsDrawnAtEverySizeATrayAsksFor) {
    const QIcon icon = LoadProgramIcon("N14");
    ASSERT_FALSE(icon.isNull());
    struct TRequest {
        int size;
        qreal ratio;
    };
    std::vector<TRequest> requests = {{21, 1.0}};
    for (const int size : {16, 22, 24, 32, 48})
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0})
            requests.push_back({size, ratio});
    for (const TRequest& r : requests) {
        const int device = qRound(r.size * r.ratio);
        SCOPED_TRACE(testing::Message() << r.size << " at " << r.ratio << ": " << device);
        const QImage drawn = Load(IconPath("N14", device));
        ASSERT_EQ(drawn.size(), QSize(device, device)) << "no picture drawn at that size";

        const QPixmap pixmap = icon.pixmap(QSize(r.size, r.size), r.ratio);
        EXPECT_EQ(pixmap.size(), QSize(device, device));
        EXPECT_TRUE(Premultiplied(pixmap.toImage()) == Premultiplied(drawn));

        QImage painted(device, device, QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        painted.setDevicePixelRatio(r.ratio);
        {
            QPainter painter(&painted);
            // As a host's painter may be set: a picture resampled to a
            // fraction of a pixel shows it.
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            icon.paint(&painter, QRect(0, 0, r.size, r.size));
        }
        painted.setDevicePixelRatio(1.0);
        EXPECT_TRUE(painted == Premultiplied(drawn));
    }
}

TEST(ProgramIcons, UnknownNamesGiveANullIcon) {
    for (const char* name : {"", "N0", "N32", "n1", "N1/16.png", "../glyphs", "Exit"})
        EXPECT_TRUE(LoadProgramIcon(name).isNull()) << name;
}

// Each day icon, at every size: mostly white page, dark-blue figures standing
// most of the page's height, and a picture unlike the day before's.
TEST(DayIcons, ShowTheDayInDarkBlueOnAWhitePage) {
    for (int size : kDaySizes) {
        QImage previous;
        for (int day = 1; day <= 31; ++day) {
            SCOPED_TRACE(IconPath(QString("N%1").arg(day), size).toStdString());
            const QImage img = Load(IconPath(QString("N%1").arg(day), size));
            ASSERT_FALSE(img.isNull());
            const PixelSummary s = Summarise(img);
            const int area = size * size;
            EXPECT_GE(s.white, area * 15 / 100) << "white page";
            EXPECT_GE(s.blue, area * 8 / 100) << "dark-blue figures";
            EXPECT_GE(s.blueBounds.height(), size * 55 / 100) << "figures fill the page's height";
            EXPECT_GE(s.blueBounds.width(), size * (day < 10 ? 20 : 45) / 100);
            // The figures stay on the page, right of the binder rings.
            EXPECT_GE(s.blueBounds.left(), size * 20 / 100);
            if (!previous.isNull()) {
                int differing = 0;
                for (int y = 0; y < size; ++y)
                    for (int x = 0; x < size; ++x)
                        differing += img.pixel(x, y) != previous.pixel(x, y);
                EXPECT_GE(differing, area * 5 / 100) << "differs from the day before";
            }
            previous = img;
        }
    }
}

// The tray loads its day icon again at every refresh: the same name gives the
// same image (one cache key), so the tray can tell that nothing changed and
// leave the shown picture alone; another name gives another image.
TEST(DayIcons, LoadingTheSameDayAgainGivesTheSameImage) {
    const HICON first = LoadIconA(HInstance, "N5");
    const HICON again = LoadIconA(HInstance, "N5");
    const HICON other = LoadIconA(HInstance, "N6");
    ASSERT_NE(first, 0u);
    EXPECT_NE(first, again);
    EXPECT_EQ(IconOfHandle(first).cacheKey(), IconOfHandle(again).cacheKey());
    EXPECT_NE(IconOfHandle(first).cacheKey(), IconOfHandle(other).cacheKey());
    EXPECT_NE(IconOfHandle(first).pixmap(32).toImage(), IconOfHandle(other).pixmap(32).toImage());
    const HICON back = LoadIconA(HInstance, "N5");
    EXPECT_EQ(IconOfHandle(back).pixmap(32).toImage(), IconOfHandle(first).pixmap(32).toImage());
    // Each handle is the caller's to free; the image outlives them.
    for (HICON handle : {first, again, other})
        EXPECT_EQ(DestroyIcon(handle), 1);
    EXPECT_FALSE(IconOfHandle(back).isNull());
    EXPECT_EQ(LoadIconA(HInstance, "N32"), 0u);
    DestroyIcon(back);
}

TEST(ProgramIcons, MainIconIsNotADayIcon) {
    for (int size : {16, 32, 256}) {
        const QImage img = Load(IconPath("MAINICON", size));
        const PixelSummary s = Summarise(img);
        EXPECT_GE(s.white, size * size / 10) << size;
        // A red banner across the top.
        const QColor banner = img.pixelColor(size / 2, size * 3 / 16);
        EXPECT_GT(banner.red(), 150) << size;
        EXPECT_LT(banner.green(), 100) << size;
    }
}

struct GlyphCase {
    const char* name;
    int size;
};

const GlyphCase kGlyphs[] = {
    {"DownYear", 16}, {"DownMonth", 16}, {"UpMonth", 16}, {"UpYear", 16}, {"Current", 16},
    {"Copy", 16},     {"Options", 16},   {"Exit", 18},    {"ToIcon", 16},
};

QString GlyphPath(const char* name, bool disabled, int scale) {
    return QString(":/glyphs/%1%2%3.png")
        .arg(name, disabled ? "-disabled" : "", scale == 2 ? "@2x" : "");
}

int Transparent(const QImage& img, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qAlpha(img.pixel(x, y)) == 0;
    return n;
}

int ClearCorners(const QImage& img) {
    const int r = img.width() - 1, b = img.height() - 1;
    int n = 0;
    for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
        n += qAlpha(img.pixel(corner)) == 0;
    return n;
}

// A shape on a transparent ground, and a greyed twin of the same size with no
// colour in it but the classic shadow grey and highlight white.
TEST(Glyphs, EachHasATransparentGroundAndAGreyTwin) {
    for (const GlyphCase& g : kGlyphs) {
        for (int scale : {1, 2}) {
            const int edge = g.size * scale;
            const QImage normal = Load(GlyphPath(g.name, false, scale));
            const QImage twin = Load(GlyphPath(g.name, true, scale));
            SCOPED_TRACE(GlyphPath(g.name, false, scale).toStdString());
            ASSERT_EQ(normal.size(), QSize(edge, edge));
            ASSERT_EQ(twin.size(), QSize(edge, edge));

            const QRect all(0, 0, edge, edge);
            const int clear = Transparent(normal, all);
            EXPECT_GE(clear, edge * edge / 10) << "transparent round the shape";
            EXPECT_LE(clear, edge * edge * 85 / 100) << "a shape is drawn";
            EXPECT_GE(ClearCorners(normal), 1) << "a transparent corner";

            int colourful = 0;
            for (int y = 0; y < edge; ++y)
                for (int x = 0; x < edge; ++x) {
                    const QColor c = normal.pixelColor(x, y);
                    colourful += c.alpha() > 0 && c.hsvSaturation() > 100;
                }
            EXPECT_GT(colourful, 0) << "the enabled glyph is in colour";

            int grey = 0, saturated = 0;
            for (int y = 0; y < edge; ++y)
                for (int x = 0; x < edge; ++x) {
                    const QColor c = twin.pixelColor(x, y);
                    if (c.alpha() == 0) continue;
                    const int spread = std::max({c.red(), c.green(), c.blue()}) -
                                       std::min({c.red(), c.green(), c.blue()});
                    saturated += spread > 8;
                    grey += c.red() >= 96 && c.red() <= 200;
                }
            EXPECT_EQ(saturated, 0) << "the twin has no colour";
            EXPECT_GE(grey, edge * edge / 20) << "the twin shows a grey shape";
            EXPECT_GE(Transparent(twin, all), edge * edge / 20);
            EXPECT_GE(ClearCorners(twin), 1) << "the twin's ground stays clear";
        }
    }
}

TEST(Glyphs, LoadGlyphHoldsBothScalesAndTheDisabledTwin) {
    for (const GlyphCase& g : kGlyphs) {
        SCOPED_TRACE(g.name);
        const QIcon icon = LoadGlyph(g.name);
        ASSERT_FALSE(icon.isNull());
        // A button asks for its logical size; on a screen of double density
        // it gets the @2x picture.
        for (int scale : {1, 2}) {
            const QSize size(g.size, g.size);
            EXPECT_TRUE(Premultiplied(icon.pixmap(size, scale, QIcon::Normal).toImage()) ==
                        Premultiplied(Load(GlyphPath(g.name, false, scale))))
                << "normal, scale " << scale;
            EXPECT_TRUE(Premultiplied(icon.pixmap(size, scale, QIcon::Disabled).toImage()) ==
                        Premultiplied(Load(GlyphPath(g.name, true, scale))))
                << "disabled, scale " << scale;
        }
    }
    for (const char* name : {"", "Nope", "N1", "Exit-disabled", "Copy@2x"})
        EXPECT_TRUE(LoadGlyph(name).isNull()) << name;
}

} // namespace
