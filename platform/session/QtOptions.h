#pragma once
// Qt's own command-line options, which the application object reads: the one
// list of them that the command line's check (which lets them through), the
// choice of the windowing platform and the start-up (a style or a platform
// theme the user chose) all go by. Each may be written with one or two
// dashes, its value after a space or an "=".

#include <QString>
#include <QStringList>

// The name of the Qt option written in arg ("-platform", "--style=x"), or an
// empty text. takesValue tells whether the option takes a value,
// valueAttached whether arg holds it (after "=").
QString QtOptionName(const QString& arg, bool* takesValue, bool* valueAttached);

// Whether the arguments give the Qt option of that name.
bool QtOptionGiven(const QStringList& arguments, const QString& name);
