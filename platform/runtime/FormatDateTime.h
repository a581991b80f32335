#pragma once
// The date formatter every part of the program shows or copies dates with.
//
// The format is read from left to right. A code is a run of one letter in one
// letter case (upper and lower case mean the same code, but "Mm" is two codes):
//   d dd          day of month, without / with a leading zero
//   ddd dddd      abbreviated / full day name
//   ddddd         the date in ShortDateFormat; dddddd and longer: LongDateFormat
//   m mm          month number; minutes when the nearest unquoted letter before
//                 the run is an h
//   mmm mmmm+     abbreviated / full month name
//   y yy          last two digits of the year; yyy and longer: four digits
//   h hh+         hour 0-23; 12, 1-11 when an unquoted a or A follows before the
//                 next h
//   n nn+  s ss+  minute, second
//   t  tt+        the time in ShortTimeFormat / LongTimeFormat
//   c             ShortDateFormat, then a space and LongTimeFormat unless the
//                 time is 0:00:00
//   am/pm a/p     the letters for morning or afternoon, in the case written
//   ampm          TimeAMString or TimePMString
// Text in single or double quotes is copied without them (an unpaired quote
// copies the rest); "/" and ":" are the date and time separators; any other
// character is copied. An empty format acts as "c". The result holds at most
// 256 characters.

#include "platform/runtime/DateTime.h"

#include <QString>

class QLocale;

struct TFormatSettings {
    QString ShortMonthNames[12]; // January first
    QString LongMonthNames[12];
    QString ShortDayNames[7]; // Sunday first
    QString LongDayNames[7];
    QString DateSeparator;
    QString TimeSeparator;
    // The four formats are written in FormatDateTime's own codes.
    QString ShortDateFormat;
    QString LongDateFormat;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    QString TimeAMString;
    QString TimePMString;

    // English names, "/", ":", "m/d/yyyy", "dddd, mmmm d, yyyy", "h:nn ampm",
    // "h:nn:ss ampm", "AM", "PM": the values used where a locale gives none.
    static TFormatSettings English();
    // The settings of a locale (CLDR data through QLocale), with English values
    // for whatever it lacks. The C locale has no conventions of its own and
    // gives the English values whole. Month and day names are the stand-alone
    // ones; the separators are the visible characters between the short
    // formats' fields, never an invisible mark.
    static TFormatSettings FromLocale(const QLocale& locale);
};

// The system locale's settings (LC_ALL, LC_TIME, LANG), read once.
const TFormatSettings& SystemFormatSettings();

// A date or time format in Qt's syntax (QLocale::dateFormat) written in
// FormatDateTime's codes. Time zones and milliseconds have no code and are
// dropped, a time zone with the brackets, comma and white space that belong to
// it alone. A day period before the hour ("AP h:mm") cannot be said, so such a
// format becomes the 24-hour form of its fields without the day period. Literal
// text that would read as a code, and invisible marks, are quoted.
QString FormatFromQtFormat(const QString& qtFormat, const QString& dateSeparator,
                           const QString& timeSeparator);

inline constexpr int MaxFormatResultLength = 256;

QString FormatDateTime(const QString& format, TDateTime value, const TFormatSettings& settings);
// With the system locale's settings.
QString FormatDateTime(const QString& format, TDateTime value);
