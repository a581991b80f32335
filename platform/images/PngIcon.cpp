#include "platform/images/PngIcon.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// An icon whose sizes are PNG pictures, each read when it is first drawn. A
// tray or window icon is drawn at one or two of its sizes; every size held
// decoded would keep some 400 KiB for the program icon alone, and the
// buttons' pictures, decoded as the window is made, cost a tenth of a start.
// The picture drawn last is kept, as the tray draws its icon again at every
// repaint. A picture whose size is not known is asked for it (its header is
// read) when the icon is first measured or drawn.
class TPngIconEngine : public QIconEngine {
public:
    struct TPicture {
        QString file;
        QSize size;
        QIcon::Mode mode = QIcon::Normal;
    };

    explicit TPngIconEngine(QList<TPicture> pictures) : pictures_(std::move(pictures)) {}

    // A mode without pictures of its own draws the normal ones: the icons
    // of the tray and the windows have no other, and a button's picture
    // looks the same under the pointer (QIcon::Active).
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const TPicture* best = BestFor(size, mode);
        if (!best) return {};
        const QPixmap picture = Read(best->file);
        if (picture.isNull() ||
            (picture.width() <= size.width() && picture.height() <= size.height()))
            return picture;
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const TPicture* best = BestFor(size, mode);
        return best ? best->size.scaled(best->size.boundedTo(size), Qt::KeepAspectRatio) : QSize();
    }

    // Draws the picture of the rectangle's size in device pixels one to one,
    // centred there: at a device pixel ratio such as 1.25 the rectangle
    // covers a fraction of a pixel more or less than the picture, and drawn
    // into it the picture would be resampled and come out soft.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QRectF logical = painter->worldTransform().mapRect(QRectF(rect));
        const QRect device(qRound(logical.x() * ratio), qRound(logical.y() * ratio),
                           qRound(logical.width() * ratio), qRound(logical.height() * ratio));
        QPixmap picture = pixmap(device.size(), mode, state);
        if (picture.isNull()) return;
        picture.setDevicePixelRatio(1.0);
        const QPoint at(device.x() + (device.width() - picture.width()) / 2,
                        device.y() + (device.height() - picture.height()) / 2);
        painter->save();
        painter->setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter->drawPixmap(at, picture);
        painter->restore();
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const TPicture& p : Pictures(mode))
            sizes.append(p.size);
        return sizes;
    }

    bool isNull() override { return Sized().isEmpty(); }
    QString key() const override { return QStringLiteral("TPngIconEngine"); }
    QIconEngine* clone() const override { return new TPngIconEngine(pictures_); }

private:
    // The pictures, each with its size, smallest first; those whose size
    // cannot be read are left out.
    const QList<TPicture>& Sized() {
        if (!sized_) {
            sized_ = true;
            for (TPicture& p : pictures_) {
                if (p.size.isValid()) continue;
                QImageReader reader(p.file, "png");
                reader.setAutoDetectImageFormat(false);
                p.size = reader.size();
            }
            pictures_.removeIf(
                [](const TPicture& p) { return !p.size.isValid() || p.size.isEmpty(); });
            std::stable_sort(pictures_.begin(), pictures_.end(),
                             [](const TPicture& a, const TPicture& b) {
                                 return a.size.width() < b.size.width();
                             });
        }
        return pictures_;
    }

    // The pictures of a mode, or the normal ones where it has none.
    QList<TPicture> Pictures(QIcon::Mode mode) {
        QList<TPicture> own, normal;
        for (const TPicture& p : Sized()) {
            if (p.mode == mode) own.append(p);
            if (p.mode == QIcon::Normal) normal.append(p);
        }
        return own.isEmpty() ? normal : own;
    }

    // The smallest picture of the mode that fills the size, or else the
    // largest.
    const TPicture* BestFor(const QSize& size, QIcon::Mode mode) {
        const TPicture* largest = nullptr;
        const bool own = std::any_of(Sized().begin(), Sized().end(),
                                     [mode](const TPicture& p) { return p.mode == mode; });
        const QIcon::Mode drawn = own ? mode : QIcon::Normal;
        for (const TPicture& p : pictures_) {
            if (p.mode != drawn) continue;
            if (p.size.width() >= size.width() && p.size.height() >= size.height()) return &p;
            largest = &p;
        }
        return largest;
    }

    // The pictures read since the event loop last ran, and the one read
    // last. A window icon is set on every window of the program at once,
    // each asking for every size in turn: each size is read once for all of
    // them, and only the last stays once the event loop runs again.
    struct TRead {
        QHash<QString, QPixmap> recent;
        QString lastFile;
        bool trimPending = false;
    };

    QPixmap Read(const QString& file) {
        const auto found = read_->recent.constFind(file);
        if (found != read_->recent.constEnd()) {
            read_->lastFile = file;
            return *found;
        }
        const QPixmap picture = QPixmap::fromImage(ReadPng(file));
        // Without an event loop to come back to, only the last is kept.
        if (!QCoreApplication::instance()) read_->recent.clear();
        read_->recent.insert(file, picture);
        read_->lastFile = file;
        if (read_->recent.size() > 1 && !read_->trimPending && QCoreApplication::instance()) {
            read_->trimPending = true;
            QTimer::singleShot(0, QCoreApplication::instance(),
                               [read = std::weak_ptr<TRead>(read_)] {
                                   const auto r = read.lock();
                                   if (!r) return;
                                   r->trimPending = false;
                                   const QPixmap last = r->recent.value(r->lastFile);
                                   r->recent.clear();
                                   if (!last.isNull()) r->recent.insert(r->lastFile, last);
                               });
        }
        return picture;
    }

    QList<TPicture> pictures_;
    bool sized_ = false;
    std::shared_ptr<TRead> read_ = std::make_shared<TRead>();
};

} // namespace

QImage ReadPng(const QString& file) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    QImage picture;
    reader.read(&picture);
    return picture;
}

QIcon LoadPngIcon(const QString& folder) {
    QList<TPngIconEngine::TPicture> pictures;
    const QDir dir(folder);
    // Picked by their ending rather than a name filter: a filter is a
    // regular expression, and compiling one brings the expression engine
    // into memory (some 400 KiB resident) for nothing else in the program.
    for (const QString& file : dir.entryList(QDir::Files)) {
        if (!file.endsWith(QLatin1String(".png"))) continue;
        // A picture named by its size ("24.png") is not opened until drawn;
        // any other is asked for its size, which reads its header.
        bool named = false;
        const int side = QStringView(file).chopped(4).toInt(&named);
        QSize size(side, side);
        if (!named) {
            QImageReader reader(dir.filePath(file), "png");
            reader.setAutoDetectImageFormat(false);
            size = reader.size();
        }
        if (size.isValid() && !size.isEmpty()) pictures.append({dir.filePath(file), size});
    }
    if (pictures.isEmpty()) return {};
    return QIcon(new TPngIconEngine(std::move(pictures)));
}

QIcon PngIconOf(const QList<TPngPicture>& pictures) {
    QList<TPngIconEngine::TPicture> own;
    for (const TPngPicture& p : pictures)
        own.append({p.file, QSize(), p.mode});
    if (own.isEmpty()) return {};
    return QIcon(new TPngIconEngine(std::move(own)));
}
