#include "Resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

QIcon LoadProgramIcon(const QString& name) {
    if (name.isEmpty() || name.contains('/')) return {};
    const QDir dir(":/icons/" + name);
    QFileInfoList files = dir.entryInfoList({"*.png"}, QDir::Files);
    // Smallest first, so that QIcon picks among them in order.
    std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.completeBaseName().toInt() < b.completeBaseName().toInt();
    });
    QIcon icon;
    for (const QFileInfo& f : files) icon.addFile(f.filePath());
    return icon;
}

QIcon LoadGlyph(const QString& name) {
    if (name.isEmpty() || name.contains('/')) return {};
    const QString base = ":/glyphs/" + name;
    if (!QFile::exists(base + ".png")) return {};
    QIcon icon;
    icon.addFile(base + ".png", {}, QIcon::Normal);
    icon.addFile(base + "@2x.png", {}, QIcon::Normal);
    icon.addFile(base + "-disabled.png", {}, QIcon::Disabled);
    icon.addFile(base + "-disabled@2x.png", {}, QIcon::Disabled);
    return icon;
}
