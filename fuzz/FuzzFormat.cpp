// FormatDateTime with any format, any value (NaN, infinities and days far
// outside 1..9999 among them) and any settings; and the conversion of a
// locale's format from Qt's syntax, which reads locale data as input too.
//
// Input: 8 bytes of the value's bits, one byte of flags, then fields
// separated by zero bytes: the format, then the settings' formats,
// separators, designators and a month and a day name. Bit 0 of the flags
// reads the fields as UTF-16 (lone surrogates and all), else as UTF-8.
//
// Checked: the result holds at most 256 characters.

#include "platform/runtime/FormatDateTime.h"

#include <QList>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const std::uint8_t flags = data[8];
    const QByteArray rest(reinterpret_cast<const char*>(data + 9), qsizetype(size - 9));
    const QList<QByteArray> parts = rest.split('\0');
    const auto field = [&](qsizetype i) {
        const QByteArray bytes = parts.value(i);
        if (flags & 1)
            return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                      bytes.size() / 2);
        return QString::fromUtf8(bytes);
    };

    TFormatSettings settings = TFormatSettings::English();
    const auto set = [&](qsizetype i, QString& target) {
        if (i < parts.size()) target = field(i);
    };
    set(1, settings.ShortDateFormat);
    set(2, settings.LongDateFormat);
    set(3, settings.ShortTimeFormat);
    set(4, settings.LongTimeFormat);
    set(5, settings.DateSeparator);
    set(6, settings.TimeSeparator);
    set(7, settings.TimeAMString);
    set(8, settings.TimePMString);
    set(9, settings.LongMonthNames[flags % 12]);
    set(10, settings.LongDayNames[flags % 7]);

    const QString format = field(0);
    const QString result = FormatDateTime(format, value, settings);
    if (result.toUcs4().size() > MaxFormatResultLength) std::abort();

    // The same text read as a locale format in Qt's syntax.
    const QString converted =
        FormatFromQtFormat(format, settings.DateSeparator, settings.TimeSeparator);
    if (flags & 2) FormatDateTime(converted, value, settings);
    return 0;
}
