#include "platform/runtime/Translations.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The user's languages, most wanted first, against the translations there are.
TEST(Translations, ChoosesTheFirstWantedLanguageThatIsTranslated) {
    const QStringList available = {"de", "fr", "ja", "zh_CN"};
    const struct {
        QStringList wanted;
        const char* chosen;
    } cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"de-AT"}, "de"},
        {{"fr-CA", "fr"}, "fr"},
        // LANGUAGE=it:fr: Italian is not there, French is.
        {{"it-IT", "it", "fr"}, "fr"},
        // English first: the program's own texts, though German comes later.
        {{"en-GB", "de"}, ""},
        {{"en"}, ""},
        // The C locale chooses nothing.
        {{"C"}, ""},
        {{}, ""},
        // Simplified Chinese serves Chinese written in simplified characters...
        {{"zh-CN"}, "zh_CN"},
        {{"zh-Hans-SG"}, "zh_CN"},
        {{"zh"}, "zh_CN"},
        // ...but not Taiwan's or Hong Kong's traditional characters.
        {{"zh-TW", "zh-Hant-TW"}, ""},
        {{"zh-Hant-HK", "ja"}, "ja"},
        {{"ru-RU"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Translations::Choose(c.wanted, available), QString::fromLatin1(c.chosen))
            << c.wanted.join(u':').toStdString();
}

TEST(Translations, AvailableAreTheProgramsFilesOnly) {
    QTemporaryDir dir;
    for (const char* name :
         {"tesserin_de.qm", "tesserin_zh_CN.qm", "qtbase_fr.qm", "tesserin_ru.ts", "tesserin.qm"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(Translations::Available(dir.path(), QStringLiteral("tesserin")),
              QStringList({"de", "zh_CN"}));
}
