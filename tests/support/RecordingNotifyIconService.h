#pragma once
// A notification area for tests: it records every call and answers with
// Result; the scoped one is installed in place of Qt's tray for its life.

#include "platform/shell/ShellNotify.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

class TRecordingNotifyIconService : public INotifyIconService {
public:
    struct Call {
        DWORD operation;
        NOTIFYICONDATAA data;
    };

    bool NotifyIcon(DWORD operation, const NOTIFYICONDATAA& data) override;
    // Keeps the menu handed over for each window and id (none once taken away).
    void SetMenu(HWND window, UINT id, std::function<QMenu*()> menu) override;
    // The menu a host that draws it would show for the window and id; nullptr
    // when none is set.
    QMenu* HostMenu(HWND window, UINT id) const;
    // Every icon's place on the screen is Rect (empty: the tray does not say).
    QRect IconRect(HWND, UINT) const override { return Rect; }

    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<DWORD> Operations() const;
    void Clear() { calls_.clear(); }

    bool Result = true;
    QRect Rect;

private:
    std::vector<Call> calls_;
    std::map<std::pair<HWND, UINT>, std::function<QMenu*()>> menus_;
};

// A recording shell installed for the life of the object.
class TScopedNotifyIconService : public TRecordingNotifyIconService {
public:
    TScopedNotifyIconService() : previous_(SetNotifyIconService(this)) {}
    ~TScopedNotifyIconService() override { SetNotifyIconService(previous_); }
    TScopedNotifyIconService(const TScopedNotifyIconService&) = delete;
    TScopedNotifyIconService& operator=(const TScopedNotifyIconService&) = delete;

private:
    INotifyIconService* previous_;
};
