#include "platform/desktop/Clipboard.h"

#include "platform/desktop/WaylandClipboard.h"

#include "platform/runtime/ErrorReport.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <memory>
#include <utility>
#include <vector>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {

IClipboardWriter* installed = nullptr;

// Hands the text to Qt's clipboard and checks that the program owns the
// clipboard with it. QClipboard::mimeData() asks the platform who holds the
// clipboard now: on X11 it asks the server for the selection's owner and
// answers with the data given here only when that is this program (else with
// a reader of the other program's data), so the check catches a claim the
// server turned down, where QClipboard::ownsClipboard() would still say yes.
bool ClaimAndCheck(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (text.isEmpty()) {
        clipboard->clear(QClipboard::Clipboard);
        return clipboard->text(QClipboard::Clipboard).isEmpty();
    }
    auto* data = new QMimeData;
    data->setText(text);
    clipboard->setMimeData(data, QClipboard::Clipboard);
    return clipboard->mimeData(QClipboard::Clipboard) == data &&
           clipboard->text(QClipboard::Clipboard) == text;
}

#if QT_CONFIG(xcb)

// On X11 the clipboard is a selection, claimed with a time stamp; the server
// turns a claim down when its time is older than that of the selection's
// current owner. Qt claims with the time of the last X event it handled, so a
// copy that no X input of this program preceded (a double-click or a menu
// item reached over D-Bus, a second start) may carry a time from before
// another program's copy and fail ("Cannot set X11 selection owner"). So each
// copy first brings Qt's time up to the server's: an empty append to a
// property of a window of ours makes the server send a PropertyNotify with
// its current time, and Qt takes the time of every PropertyNotify on its
// windows. The claim follows once Qt has handled that event.
class TXcbClipboardWriter final : public QObject, public QAbstractNativeEventFilter {
public:
    TXcbClipboardWriter() {
        // Should the event never come, the claim is made anyway, and checked.
        timeout_.setSingleShot(true);
        timeout_.setInterval(250);
        connect(&timeout_, &QTimer::timeout, this, [this] { Claim(); });
    }

    void Write(const QString& text, IClipboardWriter::Done done) {
        // A copy asked for while the time is on its way waits for it too, and
        // is claimed after the ones before it: each is answered, in turn.
        pending_.push_back({text, std::move(done)});
        if (waiting_) return;
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
        if (!connection || !Prepare(connection)) {
            // No way to refresh the time: claim with what Qt has, and check.
            ClaimPending();
            return;
        }
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, window_, atom_, XCB_ATOM_INTEGER, 32,
                            0, nullptr);
        xcb_delete_property(connection, window_, atom_);
        xcb_flush(connection);
        waiting_ = true;
        QCoreApplication::instance()->installNativeEventFilter(this);
        timeout_.start();
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (!waiting_ || type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        if (notify->window == window_ && notify->atom == atom_)
            // Qt takes the event's time after the filters have seen it.
            QMetaObject::invokeMethod(
                this, [this] { Claim(); }, Qt::QueuedConnection);
        return false;
    }

private:
    // A window of this program that the server may notify (a window of our
    // own, never mapped, so it lives as long as the writer), and the atom.
    bool Prepare(xcb_connection_t* connection) {
        if (!window_) {
            holder_ = std::make_unique<QWindow>();
            holder_->create();
            window_ = static_cast<xcb_window_t>(holder_->winId());
        }
        if (!atom_) {
            static const char name[] = "_TESSERIN_CLIPBOARD_TIME";
            const xcb_intern_atom_cookie_t cookie =
                xcb_intern_atom(connection, 0, sizeof name - 1, name);
            if (xcb_intern_atom_reply_t* reply =
                    xcb_intern_atom_reply(connection, cookie, nullptr)) {
                atom_ = reply->atom;
                free(reply);
            }
        }
        return window_ && atom_;
    }

    void Claim() {
        if (!waiting_) return; // already claimed
        waiting_ = false;
        timeout_.stop();
        QCoreApplication::instance()->removeNativeEventFilter(this);
        ClaimPending();
    }

    // Claims each copy waiting, oldest first, and tells each whether its
    // text was then on the clipboard; one whose done fails keeps no later
    // one from its answer. A copy asked for from a done starts anew.
    void ClaimPending() {
        std::vector<TPending> now;
        now.swap(pending_);
        for (TPending& copy : now) {
            const bool copied = ClaimAndCheck(copy.text);
            if (copy.done) ErrorReport::Guard([&] { copy.done(copied); });
        }
    }

    QTimer timeout_;
    std::unique_ptr<QWindow> holder_;
    xcb_window_t window_ = 0;
    xcb_atom_t atom_ = 0;
    bool waiting_ = false;
    struct TPending {
        QString text;
        IClipboardWriter::Done done;
    };
    std::vector<TPending> pending_;
};

#endif

// Natively on Wayland without data control (GNOME, weston) the compositor
// takes the clipboard only from the program with the keyboard focus, and only
// with an input serial newer than the current selection's; a request it turns
// down it ignores without a word, and Qt keeps the text as if it had been
// taken. A selection it takes it offers back at once to the focused program,
// which Qt reports as a change of the clipboard: that offer is the proof that
// the copy was made. It comes within a round trip to the compositor; a copy
// with none within half a second was not made. Copies made meanwhile are
// answered together: the compositor takes requests in order, so the newest
// taken means each one before it was taken too.
class TWaylandFocusedWriter final : public QObject {
public:
    TWaylandFocusedWriter() {
        timeout_.setSingleShot(true);
        timeout_.setInterval(500);
        connect(&timeout_, &QTimer::timeout, this, [this] { Answer(false); });
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
            // Qt's own report of the request is not the compositor's offer.
            if (claiming_ || waiting_.empty()) return;
            Answer(QGuiApplication::clipboard()->text(QClipboard::Clipboard) == text_);
        });
    }

    void Write(const QString& text, IClipboardWriter::Done done) {
        claiming_ = true;
        const bool claimed = ClaimAndCheck(text);
        claiming_ = false;
        if (!claimed) {
            done(false);
            return;
        }
        text_ = text;
        waiting_.push_back(std::move(done));
        timeout_.start();
    }

private:
    void Answer(bool copied) {
        timeout_.stop();
        for (IClipboardWriter::Done& done : std::exchange(waiting_, {}))
            done(copied);
    }

    QTimer timeout_;
    bool claiming_ = false;
    QString text_;
    std::vector<IClipboardWriter::Done> waiting_;
};

// The compositor's data control (WaylandClipboard.h), where the program runs
// in a Wayland session and the compositor offers it; else null. Made at the
// first copy and kept for the life of the process.
TWaylandClipboard* DataControl() {
    static auto* wayland = new TWaylandClipboard;
    return wayland->Available() ? wayland : nullptr;
}

// Qt's clipboard on the platform the program runs on.
class TQtClipboardWriter final : public IClipboardWriter {
public:
    void Write(const QString& text, Done done) override {
        const QString platform = QGuiApplication::platformName();
#if QT_CONFIG(xcb)
        if (platform == QLatin1String("xcb")) {
            // On XWayland the X clipboard is a copy of the compositor's, kept
            // by the compositor's X window manager, and wlroots' passes an X
            // program's copy on only while one of its windows has the focus: a
            // copy from the tray would reach X programs alone. Data control
            // sets the compositor's clipboard itself, which the window manager
            // then hands to X programs too.
            if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
                if (TWaylandClipboard* wayland = DataControl()) {
                    done(wayland->Copy(text));
                    return;
                }
            }
            // Made at the first copy and kept for the life of the process
            // (its window must not outlive the application object).
            static auto* xcb = new TXcbClipboardWriter;
            xcb->Write(text, std::move(done));
            return;
        }
#endif
        if (platform.startsWith(QLatin1String("wayland"))) {
            // Where the compositor offers data control, every copy goes that
            // way, focus or not, and is checked.
            if (TWaylandClipboard* wayland = DataControl()) {
                done(wayland->Copy(text));
                return;
            }
            // Elsewhere the compositor takes a program's clipboard only while
            // one of its windows has the keyboard focus; Qt sends the request
            // anyway and keeps the text as if it had been taken. Without the
            // focus the copy cannot be made, so it is not tried.
            if (!QGuiApplication::focusWindow()) {
                done(false);
                return;
            }
            static auto* focused = new TWaylandFocusedWriter;
            focused->Write(text, std::move(done));
            return;
        }
        done(ClaimAndCheck(text));
    }
};

IClipboardWriter& QtWriter() {
    static TQtClipboardWriter writer;
    return writer;
}

} // namespace

QString CopyFailedText(const QString& text) {
    return QCoreApplication::translate(
               "Clipboard",
               "Nothing was copied: \"%1\" could not be put on the clipboard, which still "
               "holds what was there before. Another program may be keeping the clipboard, "
               "or this desktop lets a program copy only while one of its windows has the "
               "keyboard focus. Try the copy again, or open the calendar window and copy "
               "from there (Ctrl+C).")
        .arg(text);
}

void CopyToClipboard(const QString& text) {
    IClipboardWriter& writer = installed ? *installed : QtWriter();
    writer.Write(text, [text](bool copied) {
        if (!copied) ErrorReport::Report(CopyFailedText(text));
    });
}

void CopyToClipboard(const QString& text, IClipboardWriter::Done done) {
    IClipboardWriter& writer = installed ? *installed : QtWriter();
    writer.Write(text, std::move(done));
}

IClipboardWriter* SetClipboardWriter(IClipboardWriter* writer) {
    IClipboardWriter* previous = installed;
    installed = writer;
    return previous;
}
