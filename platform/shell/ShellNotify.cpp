#include "platform/shell/ShellNotify.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace {
INotifyIconService* installed = nullptr;
}

QString TipOf(const NOTIFYICONDATAA& data) {
    const std::u16string_view field(data.szTip, std::size(data.szTip));
    return QString::fromUtf16(field.data(),
                              static_cast<qsizetype>(std::min(field.find(u'\0'), field.size())));
}

INotifyIconService* SetNotifyIconService(INotifyIconService* service) {
    return std::exchange(installed, service);
}

INotifyIconService* InstalledNotifyIconService() {
    return installed;
}
