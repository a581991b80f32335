// The platform's PNG pictures: icons whose sizes are read when first drawn.

#include "platform/images/PngIcon.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The pictures of a folder are read when drawn; what is drawn must still be
// what a plain icon of the same pictures draws: the smallest picture that
// fills the size, scaled down to it, or the largest when none does.
TEST(PngIconTest, APictureFolderDrawsEachSizeFromItsBestPicture) {
    QTemporaryDir dir;
    QImage small(16, 16, QImage::Format_ARGB32), large(32, 32, QImage::Format_ARGB32);
    small.fill(Qt::red);
    large.fill(Qt::blue);
    ASSERT_TRUE(small.save(dir.filePath("16.png")));
    ASSERT_TRUE(large.save(dir.filePath("large.png"))); // its size read from the file
    QFile notes(dir.filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    notes.close();

    const QIcon icon = LoadPngIcon(dir.path());
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    struct Case {
        int asked;
        int width;
        QColor color;
    };
    for (const Case& c : {Case{16, 16, Qt::red}, Case{12, 12, Qt::red}, Case{20, 20, Qt::blue},
                          Case{32, 32, Qt::blue}, Case{64, 32, Qt::blue}}) {
        const QImage drawn = icon.pixmap(c.asked).toImage();
        EXPECT_EQ(drawn.width(), c.width) << c.asked;
        EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), c.color) << c.asked;
        EXPECT_EQ(icon.actualSize(QSize(c.asked, c.asked)), QSize(c.width, c.width)) << c.asked;
    }
    // Painted into a larger square, the picture stands in its middle.
    QImage canvas(40, 40, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    icon.paint(&painter, QRect(0, 0, 40, 40));
    painter.end();
    EXPECT_EQ(canvas.pixelColor(20, 20), QColor(Qt::blue));
    EXPECT_EQ(canvas.pixelColor(2, 2).alpha(), 0);

    EXPECT_TRUE(LoadPngIcon(dir.filePath("missing")).isNull());
}

// Pictures given with their modes: each mode draws its own pictures, a mode
// with none the normal ones; the files are read when drawn, not when the
// icon is made (a button's picture made at start-up costs nothing until its
// window is shown).
TEST(PngIconTest, PicturesOfModesAreReadWhenDrawn) {
    QTemporaryDir dir;
    auto save = [&dir](const char* name, int side, QColor color) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(color);
        return image.save(dir.filePath(QString::fromLatin1(name)), "PNG");
    };
    ASSERT_TRUE(save("n.png", 16, Qt::red));
    ASSERT_TRUE(save("n@2x.png", 32, Qt::red));
    ASSERT_TRUE(save("d.png", 16, Qt::gray));
    const QIcon icon = PngIconOf({{dir.filePath("n.png"), QIcon::Normal},
                                  {dir.filePath("n@2x.png"), QIcon::Normal},
                                  {dir.filePath("d.png"), QIcon::Disabled},
                                  {dir.filePath("missing.png"), QIcon::Disabled}});
    ASSERT_FALSE(icon.isNull());
    // Changed after the icon was made: what is drawn is the file as it is then.
    ASSERT_TRUE(save("n.png", 16, Qt::blue));

    struct Case {
        QIcon::Mode mode;
        int scale;
        int width;
        QColor color;
    };
    for (const Case& c :
         {Case{QIcon::Normal, 1, 16, Qt::blue}, Case{QIcon::Normal, 2, 32, Qt::red},
          Case{QIcon::Active, 1, 16, Qt::blue}, Case{QIcon::Disabled, 1, 16, Qt::gray},
          Case{QIcon::Disabled, 2, 16, Qt::gray}}) {
        const QImage drawn = icon.pixmap(QSize(16, 16), c.scale, c.mode).toImage();
        EXPECT_EQ(drawn.width(), c.width) << c.mode << " x" << c.scale;
        EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), c.color)
            << c.mode << " x" << c.scale;
    }
    EXPECT_EQ(icon.availableSizes(QIcon::Normal), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    EXPECT_EQ(icon.availableSizes(QIcon::Disabled), (QList<QSize>{QSize(16, 16)}));
    EXPECT_TRUE(PngIconOf({}).isNull());
    EXPECT_TRUE(PngIconOf({{dir.filePath("missing.png"), QIcon::Normal}}).isNull());
}

// A window icon is set on every window at once, each window asking for every
// size: a size is read once for all of them, and once the event loop has run
// only the picture read last is kept.
TEST(PngIconTest, ASizeIsReadOnceWhileTheEventLoopIsAway) {
    QTemporaryDir dir;
    auto save = [&dir](const char* name, int side, QColor color) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(color);
        return image.save(dir.filePath(QString::fromLatin1(name)), "PNG");
    };
    auto drawn = [](const QIcon& icon, int side) {
        const QImage image = icon.pixmap(side).toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    };
    ASSERT_TRUE(save("16.png", 16, Qt::red));
    ASSERT_TRUE(save("32.png", 32, Qt::blue));
    const QIcon icon = LoadPngIcon(dir.path());
    EXPECT_EQ(drawn(icon, 16), QColor(Qt::red));
    EXPECT_EQ(drawn(icon, 32), QColor(Qt::blue));
    ASSERT_TRUE(save("16.png", 16, Qt::green));
    EXPECT_EQ(drawn(icon, 16), QColor(Qt::red)) << "read again before the event loop ran";
    EXPECT_EQ(drawn(icon, 32), QColor(Qt::blue));
    QCoreApplication::processEvents();
    EXPECT_EQ(drawn(icon, 16), QColor(Qt::green)) << "a picture not read last is still kept";
}

} // namespace
