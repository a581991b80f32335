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
