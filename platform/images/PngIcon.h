#pragma once
// PNG pictures, read the way the program's pictures are best read: as PNG
// outright, and each size of an icon only when it is first drawn. On QtGui
// alone, so that the program's resources can be read without the widget
// library.

#include <QIcon>
#include <QImage>
#include <QString>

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

// A picture of an icon made by PngIconOf: its file, and the mode it is drawn
// in (a button's greyed twin is QIcon::Disabled).
struct TPngPicture {
    QString file;
    QIcon::Mode mode = QIcon::Normal;
};

// The pictures as one icon, each drawn in its mode (a mode with none draws
// the normal ones); a null icon for none. A picture's size is read from its
// file when the icon is first measured or drawn, and its pixels when that
// size is drawn; a file that cannot be read as PNG counts for nothing.
QIcon PngIconOf(const QList<TPngPicture>& pictures);
