#pragma once
// The key to the custom format codes that the options dialog shows beside
// the custom format's edit box. It explains the codes of FormatDateTime
// (platform/runtime/FormatDateTime.h) in the user's words.

#include <QFontMetrics>
#include <QString>
#include <QStringList>

// The key's title, also its name for screen readers.
QString CustomFormatHelpTitle();
// One line per element, tabs and trailing spaces included.
const QStringList& CustomFormatHelpLines();
// The same lines joined with "\n".
const QString& CustomFormatHelpText();
// The key as a box shows it whose lines may be lineWidth pixels wide in that
// font, with tab stops every tabStop pixels: its rule of hyphens (the second
// line) as long as fits in one line, and an explanation too long for its line
// carried on under its own column (a hanging indent), so that the box wraps
// nothing.
QString CustomFormatHelpText(const QFontMetrics& metrics, int lineWidth, int tabStop);
