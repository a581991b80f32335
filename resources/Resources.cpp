#include "Resources.h"

#include "platform/images/PngIcon.h"

#include <QFile>
#include <QPixmap>

// Registers the compiled-in pictures. Linked as an object library they are
// registered before main() already; calling this from the loaders also keeps
// the resource object in a program that got tesserin_resources through a
// static library, where an unreferenced object would be left out.
// Registering twice is harmless.
static void RegisterPictures() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(tesserin_pictures);
        return true;
    }();
    (void)registered;
}

QIcon LoadProgramIcon(const QString& name) {
    RegisterPictures();
    if (name.isEmpty() || name.contains('/')) return {};
    return LoadPngIcon(":/icons/" + name);
}

QIcon LoadGlyph(const QString& name) {
    RegisterPictures();
    if (name.isEmpty() || name.contains('/')) return {};
    const QString base = ":/glyphs/" + name;
    const QString normal[] = {base + ".png", base + "@2x.png"};
    const QString disabled[] = {base + "-disabled.png", base + "-disabled@2x.png"};
    // All four or nothing: this also turns away "Copy@2x" and "Exit-disabled".
    for (const auto* set : {&normal, &disabled})
        for (const QString& file : *set)
            if (!QFile::exists(file)) return {};
    // Read as they are drawn: made with every button of the window, the
    // pictures would otherwise all be decoded while the program starts.
    QList<TPngPicture> pictures;
    for (const QString& file : normal)
        pictures.append({file, QIcon::Normal});
    for (const QString& file : disabled)
        pictures.append({file, QIcon::Disabled});
    return PngIconOf(pictures);
}
