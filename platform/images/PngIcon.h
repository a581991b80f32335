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
