#include "app/DesktopPart.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

const TDesktopPart* LoadDesktopPart(QString* why) {
    static const TDesktopPart* part = nullptr;
    if (part) return part;
    // Found from the program's own file (not a link to it), so that a build
    // tree and every installation prefix find their own.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QString path = QDir::cleanPath(QFileInfo(program).absolutePath() + QLatin1Char('/') +
                                         QStringLiteral(TESSERIN_DESKTOP_PART));
    // Bound as its functions are first called: a start waits for no more
    // than it uses.
    void* module = ::dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = module ? ::dlsym(module, DesktopPartEntry) : nullptr;
    if (!entry) {
        *why =
            QCoreApplication::translate("DesktopPart", "Tesserin's windows could not be loaded: %1")
                .arg(QString::fromLocal8Bit(::dlerror()));
        return nullptr;
    }
    part = reinterpret_cast<decltype(&TesserinDesktopPart)>(entry)();
    return part;
}
