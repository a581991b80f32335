#pragma once
// Icons: a table of icon handles, each standing for an image with all its
// sizes, and TIcon, the owned icon object that components hold.

#include "platform/shell/WinTypes.h"

#include <QIcon>
#include <QImage>
#include <QString>

// Enters the image in the icon table and returns its new handle; 0 for a null image.
HICON CreateIconHandle(const QIcon& image);
// The image a handle stands for; a null image for 0 or a destroyed handle.
QIcon IconOfHandle(HICON icon);
// The program's own module, whose resources LoadIconA reads.
inline constexpr HINSTANCE HInstance = 1;
// The icon resource of that name, with every size the program carries
// (resources ":/icons/<name>/<size>.png"), entered in the icon table; 0 when
// the module has no icon of that name. Free the handle with DestroyIcon.
HICON LoadIconA(HINSTANCE instance, const char* name);

// Reads a PNG picture (a file or a resource) as PNG outright; a null image
// when it cannot. Left to guess the format, Qt's reader asks every image
// format plug-in about the file, loading them all (some 300 KiB resident and
// a few milliseconds of every start) for pictures that are all PNG; naming
// the format is not enough, the guess is made unless it is switched off.
QImage ReadPng(const QString& file);

// The PNG pictures of a folder (a file folder or a resource folder such as
// ":/icons/N5") as one icon with each picture's size; a null icon when it
// holds none. A picture is read when its size is first drawn; one named by
// its side ("24.png") is taken to be that size without being opened.
QIcon LoadPngIcon(const QString& folder);

// Removes the handle from the table; false when it was not there.
BOOL DestroyIcon(HICON icon);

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
