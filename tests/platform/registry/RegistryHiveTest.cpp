// The text form of a hive: what is written, what is read back, and which
// texts are not taken for a hive.

#include "platform/registry/RegistryHive.h"

#include "RegistryTestSupport.h"

namespace {

QByteArray Bytes(const char* text) {
    return QByteArray(text);
}

THive Parse(const QByteArray& text) {
    QString error;
    std::optional<THive> hive = THive::FromText("HKEY_CURRENT_USER", text, &error);
    EXPECT_TRUE(hive.has_value()) << error.toStdString();
    return hive ? std::move(*hive) : THive("HKEY_CURRENT_USER");
}

const TRegValue* Value(const THive& hive, const QString& path, const QString& name) {
    QStringList levels;
    THive::SplitPath(path, &levels);
    const TRegKey* key = hive.FindKey(levels);
    return key ? key->FindValue(name) : nullptr;
}

// A hive with a value of every form the writer knows.
THive Sample() {
    THive hive("HKEY_CURRENT_USER");
    TRegKey& app = hive.CreateKey({"SOFTWARE", "Quorvel", "Tesserin", "v1.0a"});
    app.SetValue("CUSTOM", REG_SZ, Bytes("C:\\dir \"quoted\" é"));
    app.SetValue("Location", REG_DWORD, QByteArray("\x0a\0\0\0", 4));
    app.SetValue("Negative", REG_DWORD, QByteArray("\xfe\xff\xff\xff", 4));
    app.SetValue("Ratio", REG_BINARY, QByteArray("\0\0\0\0\0\0\xf0\x3f", 8));
    app.SetValue("Empty", REG_SZ, QByteArray());
    app.SetValue("Path", REG_EXPAND_SZ, Bytes("%HOME%"));
    app.SetValue("Two lines", REG_SZ, Bytes("a\nb"));
    app.SetValue("With zero", REG_SZ, QByteArray("a\0b", 3));
    app.SetValue("Short dword", REG_DWORD, QByteArray("\x01\x02", 2));
    app.SetValue("Big", REG_QWORD, QByteArray("\1\0\0\0\0\0\0\0", 8));
    app.SetValue("Name \\ \"odd\"", REG_NONE, QByteArray());
    app.SetValue("", REG_SZ, Bytes("default"));
    hive.CreateKey({"SOFTWARE", "acme"});
    hive.CreateKey({"SOFTWARE", "Zeta"});
    hive.CreateKey({"Console"});
    return hive;
}

const char* const SampleText = "Windows Registry Editor Version 5.00\n"
                               "\n"
                               "[HKEY_CURRENT_USER\\Console]\n"
                               "\n"
                               "[HKEY_CURRENT_USER\\SOFTWARE]\n"
                               "\n"
                               "[HKEY_CURRENT_USER\\SOFTWARE\\acme]\n"
                               "\n"
                               "[HKEY_CURRENT_USER\\SOFTWARE\\Quorvel]\n"
                               "\n"
                               "[HKEY_CURRENT_USER\\SOFTWARE\\Quorvel\\Tesserin]\n"
                               "\n"
                               "[HKEY_CURRENT_USER\\SOFTWARE\\Quorvel\\Tesserin\\v1.0a]\n"
                               "\"CUSTOM\"=\"C:\\\\dir \\\"quoted\\\" \xc3\xa9\"\n"
                               "\"Location\"=dword:0000000a\n"
                               "\"Negative\"=dword:fffffffe\n"
                               "\"Ratio\"=hex:00,00,00,00,00,00,f0,3f\n"
                               "\"Empty\"=\"\"\n"
                               "\"Path\"=hex(2):25,48,4f,4d,45,25\n"
                               "\"Two lines\"=hex(1):61,0a,62\n"
                               "\"With zero\"=hex(1):61,00,62\n"
                               "\"Short dword\"=hex(4):01,02\n"
                               "\"Big\"=hex(b):01,00,00,00,00,00,00,00\n"
                               "\"Name \\\\ \\\"odd\\\"\"=hex(0):\n"
                               "@=\"default\"\n"
                               "\n"
                               "[HKEY_CURRENT_USER\\SOFTWARE\\Zeta]\n"
                               "\n";

TEST(RegistryHiveText, LayoutOfEveryValueForm) {
    EXPECT_EQ(QString::fromUtf8(Sample().ToText()), QString::fromUtf8(SampleText));
}

TEST(RegistryHiveText, EveryFormReadsBackToTheSameTypeAndBytes) {
    const THive original = Sample();
    const THive back = Parse(original.ToText());
    QStringList levels{"SOFTWARE", "Quorvel", "Tesserin", "v1.0a"};
    const TRegKey* a = original.FindKey(levels);
    const TRegKey* b = back.FindKey(levels);
    ASSERT_TRUE(b);
    ASSERT_EQ(a->Values().size(), b->Values().size());
    for (size_t i = 0; i < a->Values().size(); ++i) {
        SCOPED_TRACE(a->Values()[i].Name.toStdString());
        EXPECT_EQ(b->Values()[i].Name, a->Values()[i].Name);
        EXPECT_EQ(b->Values()[i].Type, a->Values()[i].Type);
        EXPECT_EQ(b->Values()[i].Data, a->Values()[i].Data);
    }
    EXPECT_EQ(back.ToText(), original.ToText());
    EXPECT_TRUE(back.FindKey({"Console"}));
    EXPECT_TRUE(back.FindKey({"SOFTWARE", "Zeta"}));
}

TEST(RegistryHiveText, ControlCharactersInStringsAreWrittenAsHex) {
    // A tab is text; other control characters would make the file binary.
    THive hive("HKEY_CURRENT_USER");
    TRegKey& key = hive.CreateKey({"K"});
    key.SetValue("tab", REG_SZ, Bytes("a\tb"));
    key.SetValue("bell", REG_SZ, Bytes("a\x07"));
    key.SetValue("not utf-8", REG_SZ, Bytes("\xff\xfe"));
    const QByteArray text = hive.ToText();
    EXPECT_TRUE(text.contains("\"tab\"=\"a\tb\"\n"));
    EXPECT_TRUE(text.contains("\"bell\"=hex(1):61,07\n"));
    EXPECT_TRUE(text.contains("\"not utf-8\"=hex(1):ff,fe\n"));
    const THive back = Parse(text);
    EXPECT_EQ(Value(back, "K", "bell")->Data, Bytes("a\x07"));
    EXPECT_EQ(Value(back, "K", "not utf-8")->Data, Bytes("\xff\xfe"));
}

TEST(RegistryHiveText, ReadsWhatAPersonMightWrite) {
    const THive hive = Parse("\xEF\xBB\xBF"
                             "Windows Registry Editor Version 5.00\r\n"
                             "\r\n"
                             "; written by hand\r\n"
                             "[hkey_current_user\\Software\\Deep\\Key]\r\n"
                             "  \"Location\" = dword:0000000A  \r\n"
                             "\"Blob\"=hex:01,02,\\\r\n"
                             "  03,04, \\\r\n"
                             "  05\r\n"
                             "\"Location\"=dword:00000003\r\n"
                             "@=\"default\"\r\n"
                             "[HKEY_CURRENT_USER\\SOFTWARE\\deep]\r\n"
                             "\"Text\"=\"say \\\"hi\\\"\"");
    EXPECT_EQ(Value(hive, "SOFTWARE\\DEEP\\KEY", "location")->Data, QByteArray("\3\0\0\0", 4));
    EXPECT_EQ(Value(hive, "Software\\Deep\\Key", "Blob")->Data, Bytes("\1\2\3\4\5"));
    EXPECT_EQ(Value(hive, "Software\\Deep\\Key", "")->Data, Bytes("default"));
    EXPECT_EQ(Value(hive, "Software\\Deep", "Text")->Data, Bytes("say \"hi\""));
    // Levels named only by a deeper section exist as keys, with their first case.
    ASSERT_TRUE(hive.FindKey({"SOFTWARE"}));
    EXPECT_EQ(hive.FindKey({"SOFTWARE"})->Name, "Software");
    EXPECT_EQ(hive.FindKey({"software", "DEEP"})->Name, "Deep");
}

TEST(RegistryHiveText, TextsThatAreNotAHive) {
    const char* const header = "Windows Registry Editor Version 5.00\n\n";
    const std::pair<const char*, QByteArray> rows[] = {
        {"empty file", QByteArray()},
        {"wrong header", "REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n"},
        {"header not first", "\nWindows Registry Editor Version 5.00\n"},
        {"binary junk", QByteArray("\x7f"
                                   "ELF\x02\x01\x01\0\0\0\0",
                                   12)},
        {"zero byte in text", Bytes(header) + QByteArray("[HKEY_CURRENT_USER\\K]\n\0", 23)},
        {"not UTF-8", Bytes(header) + "[HKEY_CURRENT_USER\\K\xe9]\n"},
        {"cut in a section", Bytes(header) + "[HKEY_CURRENT_USER\\SOFTWARE\\Quo"},
        {"cut in a string", Bytes(header) + "[HKEY_CURRENT_USER\\K]\n\"CUSTOM\"=\"dd mm"},
        {"cut in a name", Bytes(header) + "[HKEY_CURRENT_USER\\K]\n\"Locat"},
        {"cut after =", Bytes(header) + "[HKEY_CURRENT_USER\\K]\n\"Location\"="},
        {"cut in a dword", Bytes(header) + "[HKEY_CURRENT_USER\\K]\n\"Location\"=dword:0000"},
        {"cut in a byte", Bytes(header) + "[HKEY_CURRENT_USER\\K]\n\"R\"=hex:00,f"},
        {"cut after a comma", Bytes(header) + "[HKEY_CURRENT_USER\\K]\n\"R\"=hex:00,"},
        {"value before any key", Bytes(header) + "\"Location\"=dword:00000004\n"},
        {"key of another hive", Bytes(header) + "[HKEY_LOCAL_MACHINE\\K]\n"},
        {"key deletion", Bytes(header) + "[-HKEY_CURRENT_USER\\K]\n"},
        {"value deletion", Bytes(header) + "[HKEY_CURRENT_USER\\K]\n\"Location\"=-\n"},
        {"empty key level", Bytes(header) + "[HKEY_CURRENT_USER\\K\\\\L]\n"},
        {"unknown escape", Bytes(header) + "[HKEY_CURRENT_USER\\K]\n\"A\"=\"x\\ny\"\n"},
        {"text after a value", Bytes(header) + "[HKEY_CURRENT_USER\\K]\n\"A\"=\"x\" y\n"},
        {"unknown data form", Bytes(header) + "[HKEY_CURRENT_USER\\K]\n\"A\"=qword:1\n"},
    };
    for (const auto& [what, text] : rows) {
        SCOPED_TRACE(what);
        QString error;
        EXPECT_FALSE(THive::FromText("HKEY_CURRENT_USER", text, &error).has_value());
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(RegistryHiveText, NamesCompareWithoutCaseAndKeepTheirFirstCase) {
    THive hive("HKEY_CURRENT_USER");
    bool created = false;
    hive.CreateKey({"Software", "Quorvel"}, &created);
    EXPECT_TRUE(created);
    TRegKey& key = hive.CreateKey({"SOFTWARE", "QUORVEL"}, &created);
    EXPECT_FALSE(created);
    EXPECT_EQ(key.Name, "Quorvel");
    key.SetValue("Location", REG_DWORD, QByteArray(4, '\0'));
    key.SetValue("LOCATION", REG_SZ, Bytes("x"));
    ASSERT_EQ(key.Values().size(), 1u);
    EXPECT_EQ(key.Values()[0].Name, "Location");
    EXPECT_EQ(key.Values()[0].Type, REG_SZ);
    // Beyond ASCII too.
    hive.CreateKey({"Einstellungen", "ÄNDERUNG"});
    EXPECT_TRUE(hive.FindKey({"einstellungen", "änderung"}));
}

TEST(RegistryHiveText, KeyPathsAndNames) {
    QStringList levels;
    EXPECT_TRUE(THive::SplitPath("", &levels));
    EXPECT_TRUE(levels.isEmpty());
    EXPECT_TRUE(THive::SplitPath("A\\ b \\C", &levels));
    EXPECT_EQ(levels, QStringList({"A", " b ", "C"}));
    EXPECT_TRUE(THive::SplitPath(QString(255, 'x'), &levels));
    for (const QString& bad : {QString("A\\\\B"), QString("A\\"), QString(256, 'x'),
                               QString("A\nB"), QString("A\\B\x01")})
        EXPECT_FALSE(THive::SplitPath(bad, &levels)) << bad.toStdString();
}

} // namespace
