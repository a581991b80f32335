#pragma once
// Icons: TIcon, the owned icon object that components hold, on the shell's
// icon handles, and the program's icon resources.

#include "platform/shell/IconHandles.h"
#include "platform/shell/WinTypes.h"

#include <QIcon>
#include <QString>

// The program's own module, whose resources LoadIconA reads.
inline constexpr HINSTANCE HInstance = 1;
// The icon resource of that name, with every size the program carries
// (resources ":/icons/<name>/<size>.png"), entered in the icon table; 0 when
// the module has no icon of that name. Free the handle with DestroyIcon.
HICON LoadIconA(HINSTANCE instance, const char* name);

// An icon image owned by its holder. It can copy another icon's image and
// yields a handle to it that the notification area can show. The image keeps
// every size it has, so whoever shows it picks the sharpest.
class TIcon {
public:
    TIcon() = default;
    ~TIcon();
    TIcon(const TIcon&) = delete;
    TIcon& operator=(const TIcon&) = delete;

    // Copies the other icon's image (nullptr empties this one). The other icon
    // stays its owner's and may be freed at once.
    void Assign(const TIcon* source);

    // The handle of the image, made on first use and owned by this icon; 0
    // while the icon is empty. It stays valid until the image changes or the
    // icon is freed.
    HICON Handle() const;
    // Takes over a handle (from CreateIconHandle or a loader) and shows its image.
    void SetHandle(HICON icon);

    bool Empty() const { return image_.isNull(); }
    const QIcon& Image() const { return image_; }
    void SetImage(const QIcon& image);
    // Loads every image of an icon or picture file; false (and empty) when it
    // cannot be read.
    bool LoadFromFile(const QString& fileName);
    // The largest size the image has; 0 while empty.
    int Width() const;
    int Height() const;

private:
    void ReleaseHandle();

    QIcon image_;
    mutable HICON handle_ = 0;
};
