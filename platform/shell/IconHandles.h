#pragma once
// The icon handles: a table of handles, each standing for an image with all
// its sizes. The notify-icon records carry icons by these handles; the
// controls' TIcon makes and frees them.

#include "platform/shell/WinTypes.h"

#include <QIcon>

// Enters the image in the icon table and returns its new handle; 0 for a null image.
HICON CreateIconHandle(const QIcon& image);
// The image a handle stands for; a null image for 0 or a destroyed handle.
QIcon IconOfHandle(HICON icon);
// Removes the handle from the table; false when it was not there.
BOOL DestroyIcon(HICON icon);
