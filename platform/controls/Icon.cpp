#include "platform/controls/Icon.h"

#include "platform/shell/HandleTable.h"
#include <QDir>

#include <QSize>

namespace {

using TIconTable = THandleTable<QIcon>;

// Deliberately never freed: icons may be released during static destruction.
TIconTable& Table() {
    static TIconTable* table = new TIconTable(IconHandleRange);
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
    return Table().Add(image);
}

QIcon IconOfHandle(HICON icon) {
    return Table().Find(icon).value_or(QIcon());
}

BOOL DestroyIcon(HICON icon) {
    return Table().Remove(icon) ? 1 : 0;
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
    const QDir folder(QStringLiteral(":/icons/") + QString::fromUtf8(name));
    QIcon image;
    for (const QString& file : folder.entryList({QStringLiteral("*.png")}, QDir::Files))
        image.addFile(folder.filePath(file));
    return CreateIconHandle(image);
}
