#include "platform/shell/MessageWindow.h"

#include "platform/runtime/ErrorReport.h"
#include "platform/shell/HandleTable.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <memory>
#include <mutex>
#include <utility>

namespace {

using TWindowTable = THandleTable<std::shared_ptr<const TWndMethod>>;

// Deliberately never freed: windows may be released during static destruction.
TWindowTable& Table() {
    static TWindowTable* table = new TWindowTable(WindowHandleRange);
    return *table;
}

std::shared_ptr<const TWndMethod> HandlerOf(HWND window) {
    return Table().Find(window).value_or(nullptr);
}

// Runs the handler; the copy of the handler keeps it alive should it release
// its own window.
LRESULT Dispatch(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    std::shared_ptr<const TWndMethod> handler = HandlerOf(window);
    if (!handler) return 0;
    TMessage message{msg, wParam, lParam, 0};
    if (!ErrorReport::Guard([&] { (*handler)(message); })) return 0;
    return message.Result;
}

QEvent::Type PostedMessageType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

class TPostedMessage : public QEvent {
public:
    TPostedMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
        : QEvent(PostedMessageType()), window(window), msg(msg), wParam(wParam), lParam(lParam) {}
    const HWND window;
    const UINT msg;
    const WPARAM wParam;
    const LPARAM lParam;
};

// Receives the posted messages on the GUI thread and hands each to its window.
class TMessageQueue : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() != PostedMessageType()) return QObject::event(event);
        auto* posted = static_cast<TPostedMessage*>(event);
        Dispatch(posted->window, posted->msg, posted->wParam, posted->lParam);
        return true;
    }
};

// The queue of the current application object, made on first use; it goes
// with the application object, and the messages still queued with it.
QObject* MessageQueue() {
    static std::mutex mutex;
    static QPointer<QObject> queue;
    std::lock_guard lock(mutex);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return nullptr;
    if (!queue || queue->thread() != app->thread()) {
        auto* created = new TMessageQueue;
        if (created->thread() != app->thread()) created->moveToThread(app->thread());
        QObject::connect(app, &QObject::destroyed, created, [created] { delete created; });
        queue = created;
    }
    return queue;
}

TDefWindowProc& DefWindowProcOverride() {
    static TDefWindowProc procedure;
    return procedure;
}

} // namespace

HWND AllocateHWnd(TWndMethod handler) {
    return Table().Add(std::make_shared<const TWndMethod>(std::move(handler)));
}

void DeallocateHWnd(HWND window) {
    // The handler (and what it holds) is freed here, outside the table's lock.
    Table().Remove(window);
}

bool IsWindow(HWND window) {
    return HandlerOf(window) != nullptr;
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(window)) return 0;
    QObject* queue = MessageQueue();
    if (!queue) return 0;
    QCoreApplication::postEvent(queue, new TPostedMessage(window, message, wParam, lParam));
    return 1;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Dispatch(window, message, wParam, lParam);
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const TDefWindowProc& procedure = DefWindowProcOverride();
    if (procedure) return procedure(window, message, wParam, lParam);
    return 0;
}

TDefWindowProc SetDefWindowProc(TDefWindowProc procedure) {
    return std::exchange(DefWindowProcOverride(), std::move(procedure));
}

BOOL ShowWindow(HWND window, int command) {
    (void)window;
    (void)command;
    return 0;
}
