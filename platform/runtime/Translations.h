#pragma once
// The program speaks the user's language where it has a translation of its
// texts, and English otherwise. The language follows the environment as Qt
// reads it (QLocale::uiLanguages(): LANGUAGE, then LC_ALL, LC_MESSAGES and
// LANG). The program's translations are files <name>_<language>.qm in one
// folder (a resource folder such as ":/i18n"); Qt's own texts (the buttons of
// a message box) come from Qt's translations folder beside its libraries.

#include <QString>
#include <QStringList>

namespace Translations {

// The first of uiLanguages (the user's languages, most wanted first, as
// "de-DE" or "zh-Hans-CN") that one of `available` ("de", "zh_CN") is
// written in: same language and same script. Empty when English (or the C
// locale) comes first, or when none fits.
QString Choose(const QStringList& uiLanguages, const QStringList& available);

// The languages of the files <name>_<language>.qm in folder, sorted.
QStringList Available(const QString& folder, const QString& name);

// Installs into the application object (which must exist) the program's
// translation for the environment's language and Qt's own for the same
// language, and returns that language: empty for English. May be called
// again for a new application object; the files are read once.
QString Install(const QString& folder, const QString& name);

// The language Install chose: empty for English, or before Install.
QString Language();

} // namespace Translations
