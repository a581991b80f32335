#pragma once
// The running instance's one-line answer to a request on the instance socket
// (SingleInstance.h): "ok", or "error " and a text for the user. The requests
// themselves are the program's; the answer is the socket's own, since the
// socket refuses some lines itself (too long, a second request).

#include <QByteArray>
#include <QString>

QByteArray OkAnswer();
QByteArray ErrorAnswer(const QString& text);
// An answer line (newline removed): empty for ok, else the error's text.
// A line that is no answer gives a text saying so.
QString AnswerError(const QByteArray& line);
