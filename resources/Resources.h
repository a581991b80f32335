#pragma once
// The program's pictures, compiled in from the pictures make_pictures draws.
//
// Resource paths:
//   :/icons/<NAME>/<size>.png   NAME is N1..N31 (the tray's day icons) or
//                               MAINICON; size is the edge in pixels: for the
//                               day icons 16 20 21 22 24 28 30 32 33 36 40 44
//                               48 60 64 72 96 128 (every size a tray asks for
//                               at device pixel ratios 1 to 2), for MAINICON
//                               16 20 22 24 32 40 44 48 64 96 128 256
//   :/glyphs/<Name>.png, :/glyphs/<Name>@2x.png,
//   :/glyphs/<Name>-disabled.png, :/glyphs/<Name>-disabled@2x.png
//                               the button pictures DownYear, DownMonth,
//                               UpMonth, UpYear, Current, Copy, Options, ToIcon
//                               (16 x 16, @2x 32 x 32) and Exit (18 x 18,
//                               @2x 36 x 36); -disabled is the greyed twin.
//
// Link tesserin_resources (an object library) into the program: the
// resources are then registered before main() runs, with nothing to call.
// The two loaders below register them as well, so a program that reaches
// them through a static library cannot lose them either.

#include <QIcon>
#include <QString>

// Every size of ":/icons/<name>/"; a null icon for a name that has none.
QIcon LoadProgramIcon(const QString& name);

// The button picture <name>: its 1x and @2x images in QIcon::Normal mode and
// the greyed twins in QIcon::Disabled mode; a null icon for an unknown name.
QIcon LoadGlyph(const QString& name);
