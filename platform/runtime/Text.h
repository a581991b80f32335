#pragma once
// Text cut by characters, not UTF-16 units: a character beyond the Basic
// Multilingual Plane (a surrogate pair) counts as one and is never split.

#include <QStringView>

// How many UTF-16 units the first `count` characters of the text take.
inline qsizetype UnitsOfFirstCharacters(QStringView text, qsizetype count) {
    qsizetype units = 0;
    for (qsizetype kept = 0; kept < count && units < text.size(); ++kept)
        units += text[units].isHighSurrogate() && units + 1 < text.size() &&
                         text[units + 1].isLowSurrogate()
                     ? 2
                     : 1;
    return units;
}
