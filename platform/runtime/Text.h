#pragma once
// Text cut by characters, not UTF-16 units: a character beyond the Basic
// Multilingual Plane (a surrogate pair) counts as one and is never split.
// And text mended of halves of such pairs, which no file can hold.

#include <QString>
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

// The text with each unpaired surrogate (half of a pair, alone: no
// character, and not to be written as UTF-8) replaced by U+FFFD, the
// replacement character; whole pairs stay.
inline QString WithoutUnpairedSurrogates(QStringView text) {
    QString mended = text.toString();
    for (qsizetype i = 0; i < mended.size(); ++i) {
        if (mended[i].isHighSurrogate() && i + 1 < mended.size() && mended[i + 1].isLowSurrogate())
            ++i; // a whole pair
        else if (mended[i].isSurrogate())
            mended[i] = QChar::ReplacementCharacter;
    }
    return mended;
}
