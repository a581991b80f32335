#include "platform/controls/Icon.h"

#include "platform/images/PngIcon.h"

#include <QSize>

#include <mutex>

namespace {

// The icon resource loaded last. A tray icon is loaded again at every
// refresh; handing out the same image each time lets whoever shows it see
// that nothing changed, with no picture decoded again.
struct TLastLoaded {
    std::mutex mutex;
    QString name;
    QIcon image;
};

TLastLoaded& LastLoaded() {
    static TLastLoaded* last = new TLastLoaded;
    return *last;
}

QSize LargestSize(const QIcon& image) {
    QSize largest(0, 0);
    for (const QSize& size : image.availableSizes())
        if (size.width() * size.height() > largest.width() * largest.height()) largest = size;
    return largest;
}

} // namespace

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
    TLastLoaded& last = LastLoaded();
    {
        std::lock_guard lock(last.mutex);
        if (resource == last.name && !last.image.isNull()) return CreateIconHandle(last.image);
    }
    const QIcon image = LoadPngIcon(QStringLiteral(":/icons/") + resource);
    {
        std::lock_guard lock(last.mutex);
        last.name = resource;
        last.image = image;
    }
    return CreateIconHandle(image);
}
