#include "platform/shell/ShellNotify.h"

#include <cstring>
#include <utility>

namespace {
INotifyIconService* installed = nullptr;
}

QString TipOf(const NOTIFYICONDATAA& data) {
    return QString::fromUtf8(data.szTip,
                             static_cast<qsizetype>(strnlen(data.szTip, sizeof data.szTip)));
}

INotifyIconService* SetNotifyIconService(INotifyIconService* service) {
    return std::exchange(installed, service);
}

INotifyIconService* InstalledNotifyIconService() {
    return installed;
}
