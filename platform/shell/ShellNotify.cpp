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

bool TRecordingNotifyIconService::NotifyIcon(DWORD operation, const NOTIFYICONDATAA& data) {
    calls_.push_back({operation, data});
    return Result;
}

std::vector<DWORD> TRecordingNotifyIconService::Operations() const {
    std::vector<DWORD> operations;
    for (const Call& call : calls_)
        operations.push_back(call.operation);
    return operations;
}

TScopedNotifyIconService::TScopedNotifyIconService() : previous_(SetNotifyIconService(this)) {}

TScopedNotifyIconService::~TScopedNotifyIconService() {
    SetNotifyIconService(previous_);
}
