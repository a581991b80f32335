#include "platform/runtime/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace Translations {

QString Choose(const QStringList& uiLanguages, const QStringList& available) {
    for (const QString& wanted : uiLanguages) {
        const QLocale want(wanted);
        // English is what the program is written in; the C locale is none.
        if (want.language() == QLocale::English || want.language() == QLocale::C) return {};
        for (const QString& language : available) {
            const QLocale have(language);
            if (have.language() == want.language() && have.script() == want.script())
                return language;
        }
    }
    return {};
}

QStringList Available(const QString& folder, const QString& name) {
    // Matched by hand: a name filter is a wildcard that Qt compiles into a
    // regular expression, which would load PCRE2 into every start for one
    // look at a folder.
    const QString prefix = name + u'_';
    const QString suffix = QStringLiteral(".qm");
    QStringList languages;
    for (const QString& file : QDir(folder).entryList(QDir::Files, QDir::Name))
        if (file.size() > prefix.size() + suffix.size() &&
            file.startsWith(prefix, Qt::CaseInsensitive) &&
            file.endsWith(suffix, Qt::CaseInsensitive))
            languages << file.mid(prefix.size()).chopped(suffix.size());
    return languages;
}

namespace {
QString chosen;
} // namespace

QString Language() {
    return chosen;
}

QString Install(const QString& folder, const QString& name) {
    struct TLoaded {
        QString language;
        QTranslator program;
        QTranslator qt;
    };
    // Loaded for the first application object; a later one (the command
    // line's, then the windows') gets the same.
    static const std::unique_ptr<TLoaded> loaded = [&] {
        auto l = std::make_unique<TLoaded>();
        l->language = Choose(QLocale::system().uiLanguages(), Available(folder, name));
        if (!l->language.isEmpty()) {
            if (!l->program.load(name + u'_' + l->language, folder))
                l->language.clear();
            else
                (void)l->qt.load(QStringLiteral("qtbase_") + l->language,
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        }
        return l;
    }();
    if (!loaded->language.isEmpty()) {
        if (!loaded->qt.isEmpty()) QCoreApplication::installTranslator(&loaded->qt);
        QCoreApplication::installTranslator(&loaded->program);
    }
    chosen = loaded->language;
    return loaded->language;
}

} // namespace Translations
