#include "platform/controls/Icon.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

#include <QSize>

#include <mutex>
#include <unordered_map>

namespace {

struct IconTable {
    std::mutex mutex;
    std::unordered_map<HICON, QIcon> icons;
    // Counted up and never reused, apart from the window handles' range.
    HICON next = 0x00800000;
    // The icon resource loaded last. A tray icon is loaded again at every
    // refresh; handing out the same image each time lets whoever shows it
    // see that nothing changed, with no picture decoded again.
    QString lastName;
    QIcon lastImage;
};

IconTable& Table() {
    static IconTable* table = new IconTable;
    return *table;
}

QSize LargestSize(const QIcon& image) {
    QSize largest(0, 0);
    for (const QSize& size : image.availableSizes())
        if (size.width() * size.height() > largest.width() * largest.height()) largest = size;
    return largest;
}

} // namespace

HICON CreateIconHandle(const QIcon& image) {
    if (image.isNull()) return 0;
    IconTable& table = Table();
    std::lock_guard lock(table.mutex);
    const HICON icon = table.next++;
    table.icons.emplace(icon, image);
    return icon;
}

QIcon IconOfHandle(HICON icon) {
    IconTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto it = table.icons.find(icon);
    return it == table.icons.end() ? QIcon() : it->second;
}

BOOL DestroyIcon(HICON icon) {
    IconTable& table = Table();
    std::lock_guard lock(table.mutex);
    return table.icons.erase(icon) ? 1 : 0;
}

TIcon::~TIcon() {
    ReleaseHandle();
}

void TIcon::Assign(const TIcon* source) {
    if (source == this) return;
    SetImage(source ? source->image_ : QIcon());
}

HICON TIcon::Handle() const {
    if (!handle_) handle_ = CreateIconHandle(image_);
    return handle_;
}

void TIcon::SetHandle(HICON icon) {
    if (icon == handle_) return;
    ReleaseHandle();
    image_ = IconOfHandle(icon);
    handle_ = image_.isNull() ? 0 : icon;
}

void TIcon::SetImage(const QIcon& image) {
    ReleaseHandle();
    image_ = image;
}

bool TIcon::LoadFromFile(const QString& fileName) {
    QIcon image(fileName);
    // QIcon is lazy: a file that yields no size holds no image.
    if (image.availableSizes().isEmpty()) image = QIcon();
    SetImage(image);
    return !image_.isNull();
}

int TIcon::Width() const {
    return LargestSize(image_).width();
}
int TIcon::Height() const {
    return LargestSize(image_).height();
}

void TIcon::ReleaseHandle() {
    if (handle_) DestroyIcon(handle_);
    handle_ = 0;
}

HICON LoadIconA(HINSTANCE instance, const char* name) {
    if (instance != HInstance || !name) return 0;
    const QString resource = QString::fromUtf8(name);
    IconTable& table = Table();
    {
        std::lock_guard lock(table.mutex);
        if (resource == table.lastName && !table.lastImage.isNull()) {
            const HICON icon = table.next++;
            table.icons.emplace(icon, table.lastImage);
            return icon;
        }
    }
    const QDir folder(QStringLiteral(":/icons/") + resource);
    QIcon image;
    // Picked by their ending rather than a name filter: a filter is a
    // regular expression, and compiling one brings the expression engine
    // into memory (some 400 KiB resident) for nothing else in the program.
    for (const QString& file : folder.entryList(QDir::Files))
        if (file.endsWith(QLatin1String(".png"))) {
            // Read as PNG outright: left to guess the format, Qt's reader
            // would load every image format plug-in to ask it.
            QImageReader reader(folder.filePath(file), "png");
            QImage picture;
            if (reader.read(&picture)) image.addPixmap(QPixmap::fromImage(picture));
        }
    {
        std::lock_guard lock(table.mutex);
        table.lastName = resource;
        table.lastImage = image;
    }
    return CreateIconHandle(image);
}
