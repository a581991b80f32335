#include "platform/shell/IconHandles.h"

#include "platform/shell/HandleTable.h"

namespace {

using TIconTable = THandleTable<QIcon>;

// Deliberately never freed: icons may be released during static destruction.
TIconTable& Table() {
    static TIconTable* table = new TIconTable(IconHandleRange);
    return *table;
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
