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
