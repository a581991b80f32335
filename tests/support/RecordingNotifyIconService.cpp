#include "support/RecordingNotifyIconService.h"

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

void TRecordingNotifyIconService::SetMenu(HWND window, UINT id, std::function<QMenu*()> menu) {
    if (menu)
        menus_[{window, id}] = std::move(menu);
    else
        menus_.erase({window, id});
}

QMenu* TRecordingNotifyIconService::HostMenu(HWND window, UINT id) const {
    auto it = menus_.find({window, id});
    return it == menus_.end() ? nullptr : it->second();
}
