#pragma once
// What a later start (or `tesserin --show`, `--copy`, `--quit`) asks the
// running instance, as one line on the instance socket
// (platform/session/SingleInstance.h carries the line and the answer). The
// line comes from outside the program: the socket takes it only up to
// TSingleInstance::MaxRequestBytes, and anything but one well-formed request
// gets an error answer.
//
//   activate                    a plain second start: as a click on the icon
//   show                        the same, asked for by name
//   quit                        end as Exit does, saving the settings
//   copy DAY FORMAT             copy a date: DAY is "today" or YYYY-MM-DD;
//                               FORMAT is "default" (the double-click's), a
//                               format code (one digit), or "text:" and the
//                               format text, percent-encoded (UTF-8)
// Answers (platform/session/InstanceAnswer.h): "ok", or "error " and a text
// for the user. Which codes name a format is the program's to say: it answers
// an unknown one with an error.

#include "platform/session/SingleInstance.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// A format asked for from outside: nothing (the format a double-click
// copies), a format code, or a format text.
struct TFormatChoice {
    int Code = 0; // 1..9, or 0
    QString Text; // with Code 0; empty: the double-click's format
    bool operator==(const TFormatChoice&) const = default;
};

// A format text longer than this is refused; it keeps a request line short:
// one of the longest length, percent-encoded, fits in the line the socket
// takes (TSingleInstance::MaxRequestBytes).
inline constexpr int MaxFormatTextLength = 1000;

struct TInstanceRequest {
    enum class TKind { Activate, Show, Copy, Quit };
    TKind Kind = TKind::Activate;
    std::optional<QDate> Day; // Copy: that day instead of today
    TFormatChoice Format;     // Copy
    bool operator==(const TInstanceRequest&) const = default;
};

// The line for a request, without its newline (the socket ends the line).
QByteArray EncodeRequest(const TInstanceRequest& request);
// A request from one line (the newline removed); nothing, with the error
// answer's text, for anything else.
std::optional<TInstanceRequest> DecodeRequest(const QByteArray& line, QString* error);

// What the running instance does with a request line: activate and show
// answer done and then activate (as a click on the icon), but not for a
// start that has stopped listening (it gave up waiting); copy and quit go to
// serve, which answers them; anything else is answered with its error.
void ServeRequestLine(
    const QByteArray& line, const TSingleInstance::Answer& answer,
    const std::function<void()>& activate,
    const std::function<void(const TInstanceRequest&, TSingleInstance::Answer)>& serve);
