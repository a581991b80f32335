#pragma once
// A format and a day asked for on the command line or over the instance
// socket, read against the program's format table and state.

#include "app/InstanceRequest.h"
#include "app/MainState.h"
#include "platform/runtime/DateTime.h"

#include <QDate>
#include <QString>

#include <optional>

// Reads a FORMAT argument: "1".."6" is a code of the format table, any other
// text a format text. Nothing when the text is too long (error says why).
std::optional<TFormatChoice> FormatChoiceOf(const QString& argument, QString* error);

// Whether a choice names a format: no code, or a code of the table.
bool KnownFormat(const TFormatChoice& choice);

// The format text a choice stands for, with the state's chosen and custom
// formats.
QString FormatTextOf(const TFormatChoice& choice, const TMainState& state);

// The moment a copy or print shows: now, or the day given at the current
// time of day.
TDateTime MomentOf(const std::optional<QDate>& day);
