#include "platform/desktop/X11Typing.h"

#include <QCoreApplication>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <chrono>
#include <dlfcn.h>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <vector>

// Xlib and xkbcommon are loaded with Qt's GUI library anyway; XTEST's client
// library is not, and is loaded here at the first typing (TXTestLibrary).

namespace {

using namespace std::chrono_literals;

// How long modifier keys still held from the key binding are waited for
// before they are lifted for the typing.
constexpr auto HeldModifierWait = 600ms;
constexpr auto HeldModifierPoll = 5ms;
// How long a client is given to read a changed keyboard mapping before the
// key codes it names are sent, and before the mapping is restored after the
// last of them: a client reads the mapping when it handles the change, which
// comes before those keys in its queue but may be handled later than they are
// sent.
constexpr auto MappingSettle = 20ms;
constexpr auto MappingRestoreDelay = 150ms;
// When the spare codes take other characters for a further turn, a client
// that reads the mapping late would read the next turn's for this one's
// keys: the turns are further apart.
constexpr auto MappingTurnDelay = 500ms;

struct TXTestLibrary {
    decltype(&XTestQueryExtension) QueryExtension = nullptr;
    decltype(&XTestFakeKeyEvent) FakeKeyEvent = nullptr;

    static const TXTestLibrary* Get() {
        static const TXTestLibrary* loaded = Load();
        return loaded;
    }

private:
    static const TXTestLibrary* Load() {
        void* handle = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return nullptr;
        static TXTestLibrary library;
        library.QueryExtension = reinterpret_cast<decltype(library.QueryExtension)>(
            dlsym(handle, "XTestQueryExtension"));
        library.FakeKeyEvent =
            reinterpret_cast<decltype(library.FakeKeyEvent)>(dlsym(handle, "XTestFakeKeyEvent"));
        return library.QueryExtension && library.FakeKeyEvent ? &library : nullptr;
    }
};

struct TDisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
struct TKeyboardFree {
    void operator()(XkbDescPtr keyboard) const { XkbFreeKeyboard(keyboard, 0, True); }
};

// A key that gives a character: its code, and whether Shift goes with it.
struct TStroke {
    KeyCode Code = 0;
    bool Shift = false;
};

bool IsKeypad(KeySym sym) {
    return sym >= XK_KP_Space && sym <= XK_KP_9;
}

// The character of a text as the keyboard names it: line ends and tabs are
// the Return and Tab keys.
char32_t KeyCharacter(char32_t c) {
    return c == U'\n' ? U'\r' : c;
}

class TX11Typist {
public:
    TX11Typist(Display* display, const TXTestLibrary& xtest) : display_(display), xtest_(xtest) {}

    bool Type(const std::u32string& text) {
        XDisplayKeycodes(display_, &minCode_, &maxCode_);
        LiftHeldModifiers();
        keyboard_.reset(XkbGetMap(display_, XkbKeyTypesMask | XkbKeySymsMask | XkbModifierMapMask,
                                  XkbUseCoreKbd));
        if (!keyboard_) return false;
        XkbStateRec state{};
        XkbGetState(display_, XkbUseCoreKbd, &state);
        // Caps Lock is let go while typing: programs would turn the small
        // letters of the spare key codes into capitals.
        const bool capsLocked = state.locked_mods & LockMask;
        if (capsLocked) {
            XkbLockModifiers(display_, XkbUseCoreKbd, LockMask, 0);
            XkbGetState(display_, XkbUseCoreKbd, &state);
        }
        ReadLayout(state);
        shiftCode_ = XKeysymToKeycode(display_, XK_Shift_L);
        bool typed = true;
        // The characters the layout lacks go through the spare codes, as
        // many at a time as there are spare codes.
        const std::vector<KeyCode> spares = SpareCodes();
        std::size_t from = 0;
        while (typed && from < text.size()) {
            std::map<char32_t, KeyCode> borrowed;
            std::size_t to = from;
            for (; to < text.size(); ++to) {
                const char32_t c = KeyCharacter(text[to]);
                if (strokes_.count(c) || borrowed.count(c)) continue;
                if (borrowed.size() == spares.size()) break;
                borrowed.emplace(c, spares[borrowed.size()]);
            }
            // A character the layout lacks, and no spare code for it.
            typed = to > from && TypeRun(text, from, to, borrowed, to == text.size());
            from = to;
        }
        PressLiftedModifiers();
        if (capsLocked) XkbLockModifiers(display_, XkbUseCoreKbd, LockMask, LockMask);
        XSync(display_, False);
        return typed;
    }

private:
    // The character each key gives, by itself or with Shift, in the group
    // and with the locks (Caps Lock, Num Lock) now in force.
    void ReadLayout(const XkbStateRec& state) {
        for (const unsigned shift : {0u, static_cast<unsigned>(ShiftMask)})
            for (int code = minCode_; code <= maxCode_; ++code) {
                unsigned consumed = 0;
                KeySym sym = NoSymbol;
                const unsigned mods = XkbBuildCoreState(shift | state.locked_mods, state.group);
                if (!XkbTranslateKeyCode(keyboard_.get(), static_cast<KeyCode>(code), mods,
                                         &consumed, &sym) ||
                    sym == NoSymbol || IsKeypad(sym))
                    continue;
                // A key Shift does not change is typed without it.
                if (shift && !(consumed & ShiftMask)) continue;
                const char32_t c = xkb_keysym_to_utf32(static_cast<xkb_keysym_t>(sym));
                if (c) strokes_.emplace(c, TStroke{static_cast<KeyCode>(code), shift != 0});
            }
    }

    // Key codes with no symbols at all, the highest first.
    std::vector<KeyCode> SpareCodes() const {
        std::vector<KeyCode> spares;
        for (int code = maxCode_; code >= minCode_ && code > 8; --code)
            if (XkbKeyNumGroups(keyboard_.get(), code) == 0 &&
                XkbKeyNumSyms(keyboard_.get(), code) == 0)
                spares.push_back(static_cast<KeyCode>(code));
        return spares;
    }

    // The symbol on both levels: a letter alone would be read as its small
    // and capital forms, and type the small one.
    void Map(KeyCode code, KeySym sym) {
        KeySym levels[2] = {sym, sym};
        XChangeKeyboardMapping(display_, code, 2, levels, 1);
    }

    bool TypeRun(const std::u32string& text, std::size_t from, std::size_t to,
                 const std::map<char32_t, KeyCode>& borrowed, bool last) {
        for (const auto& [c, code] : borrowed)
            Map(code, xkb_utf32_to_keysym(static_cast<uint32_t>(c)));
        if (!borrowed.empty()) {
            XSync(display_, False);
            std::this_thread::sleep_for(MappingSettle);
        }
        bool shifted = false;
        bool sent = true;
        for (std::size_t i = from; i < to; ++i) {
            const char32_t c = KeyCharacter(text[i]);
            TStroke stroke;
            if (const auto found = borrowed.find(c); found != borrowed.end())
                stroke.Code = found->second;
            else
                stroke = strokes_.at(c);
            if (stroke.Shift != shifted) {
                if (!shiftCode_) {
                    sent = false;
                    break;
                }
                sent = xtest_.FakeKeyEvent(display_, shiftCode_, stroke.Shift, CurrentTime) && sent;
                shifted = stroke.Shift;
            }
            sent = xtest_.FakeKeyEvent(display_, stroke.Code, True, CurrentTime) && sent;
            sent = xtest_.FakeKeyEvent(display_, stroke.Code, False, CurrentTime) && sent;
        }
        if (shifted) sent = xtest_.FakeKeyEvent(display_, shiftCode_, False, CurrentTime) && sent;
        XSync(display_, False);
        if (!borrowed.empty()) {
            std::this_thread::sleep_for(last ? MappingRestoreDelay : MappingTurnDelay);
            for (const auto& [c, code] : borrowed)
                Map(code, NoSymbol);
            XSync(display_, False);
        }
        return sent;
    }

    // The key codes of the modifiers now held down.
    std::vector<KeyCode> HeldModifiers() const {
        std::vector<KeyCode> held;
        char keys[32] = {};
        XQueryKeymap(display_, keys);
        XModifierKeymap* modifiers = XGetModifierMapping(display_);
        if (!modifiers) return held;
        for (int i = 0; i < 8 * modifiers->max_keypermod; ++i) {
            const KeyCode code = modifiers->modifiermap[i];
            if (code && (keys[code / 8] & (1 << (code % 8))) &&
                std::find(held.begin(), held.end(), code) == held.end())
                held.push_back(code);
        }
        XFreeModifiermap(modifiers);
        return held;
    }

    void LiftHeldModifiers() {
        const auto until = std::chrono::steady_clock::now() + HeldModifierWait;
        std::vector<KeyCode> held = HeldModifiers();
        while (!held.empty() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(HeldModifierPoll);
            held = HeldModifiers();
        }
        for (const KeyCode code : held)
            xtest_.FakeKeyEvent(display_, code, False, CurrentTime);
        lifted_ = held;
        if (!held.empty()) XSync(display_, False);
    }

    void PressLiftedModifiers() {
        for (const KeyCode code : lifted_)
            xtest_.FakeKeyEvent(display_, code, True, CurrentTime);
    }

    Display* display_;
    const TXTestLibrary& xtest_;
    std::unique_ptr<XkbDescRec, TKeyboardFree> keyboard_;
    int minCode_ = 8, maxCode_ = 255;
    KeyCode shiftCode_ = 0;
    std::map<char32_t, TStroke> strokes_;
    std::vector<KeyCode> lifted_;
};

} // namespace

TTyped TypeOnX11(const QString& text, QString* why, TX11Target target) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return TTyped::NoWay;
    std::unique_ptr<Display, TDisplayCloser> display(XOpenDisplay(nullptr));
    if (!display) return TTyped::NoWay;
    const TXTestLibrary* xtest = TXTestLibrary::Get();
    int event = 0, error = 0, major = 0, minor = 0;
    if (!xtest || !xtest->QueryExtension(display.get(), &event, &error, &major, &minor))
        return TTyped::NoWay;
    if (target == TX11Target::FocusedXProgram) {
        Window focus = None;
        int revert = 0;
        XGetInputFocus(display.get(), &focus, &revert);
        if (focus == None || focus == PointerRoot) return TTyped::NoWay;
    }
    TX11Typist typist(display.get(), *xtest);
    const QList<uint> characters = text.toUcs4();
    if (!typist.Type(std::u32string(characters.begin(), characters.end()))) {
        *why = QCoreApplication::translate("Typing", "the X server did not take every key");
        return TTyped::Failed;
    }
    return TTyped::Done;
}
