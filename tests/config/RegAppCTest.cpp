// TRegApp / TRegAppConfig over a real registry in a temporary folder; a
// recording registry object shows which keys each step opens and closes.

#include "config/RegAppC.h"

#include "platform/registry/RegistryTestSupport.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

namespace {

// Logs the key operations, then does them.
class TRecordingRegistry : public TRegistry {
public:
    TRecordingRegistry(const QString& folder, std::shared_ptr<QStringList> log)
        : TRegistry(folder), log_(std::move(log)) {}

    void SetRootKey(HKEY root) override {
        log_->append(QStringLiteral("root ") + HiveName(root));
        TRegistry::SetRootKey(root);
    }
    bool CreateKey(const QString& key) override {
        log_->append(QStringLiteral("create ") + key);
        return TRegistry::CreateKey(key);
    }
    bool OpenKey(const QString& key, bool canCreate) override {
        log_->append(QStringLiteral("open ") + key + (canCreate ? "" : " (no create)"));
        if (failOpen) return false;
        return TRegistry::OpenKey(key, canCreate);
    }
    void CloseKey() override {
        log_->append(QStringLiteral("close"));
        TRegistry::CloseKey();
    }

    bool failOpen = false;

private:
    std::shared_ptr<QStringList> log_;
};

class RegAppTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScopedRegistryFolder folder{dir.path()};
    std::shared_ptr<QStringList> log = std::make_shared<QStringList>();

    // A TRegApp that logs its key operations into `log`.
    std::unique_ptr<TRegApp> Recorded(TComponent* owner = nullptr) {
        auto registry = std::make_unique<TRecordingRegistry>(dir.path(), log);
        recorder = registry.get();
        return std::make_unique<TRegApp>(owner, std::move(registry));
    }
    TRecordingRegistry* recorder = nullptr;

    // Whether the key exists on disk, asked through a registry object of its own.
    bool KeyOnDisk(HKEY root, const QString& path) {
        TRegistry check(dir.path());
        check.SetRootKey(root);
        return check.KeyExists(QLatin1Char('\\') + path);
    }
    QStringList TakeLog() {
        QStringList taken = *log;
        log->clear();
        return taken;
    }
};

TEST_F(RegAppTest, ConstructorsSetTheirValues) {
    TRegApp app;
    EXPECT_FALSE(app.Active());
    EXPECT_EQ(app.RootKey(), rhCurrentUser);
    EXPECT_EQ(app.Company(), "My Company");
    EXPECT_EQ(app.ApplicationName(), "My Application");
    EXPECT_EQ(app.Version(), "v1.0a");
    EXPECT_EQ(app.RelativePath(), "");
    EXPECT_EQ(app.KeyPath(), "SOFTWARE\\My Company\\My Application\\v1.0a");
    EXPECT_EQ(app.Registry().Folder(), dir.path());

    TRegAppConfig config;
    EXPECT_FALSE(config.Active());
    EXPECT_EQ(config.RootKey(), rhMachine);
    EXPECT_EQ(config.Company(), "My Company");
    EXPECT_EQ(config.Version(), "v1.0a");
    // Being inactive, the constructor's change of hive opened nothing.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/HKEY_LOCAL_MACHINE.reg"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/HKEY_CURRENT_USER.reg"));
}

TEST_F(RegAppTest, KeyPathForEveryCombinationOfEmptyNamesUnderEachHive) {
    struct Row {
        const char *company, *application, *version, *relative, *path;
    };
    const Row rows[] = {
        {"", "", "", "", "SOFTWARE\\TESTCOMPANY\\TESTAPPLICATION\\1.0a"},
        {"", "", "", "Options", "SOFTWARE\\TESTCOMPANY\\TESTAPPLICATION\\1.0a\\Options"},
        {"", "", "v2", "", "SOFTWARE\\TESTCOMPANY\\TESTAPPLICATION\\v2"},
        {"", "", "v2", "Options", "SOFTWARE\\TESTCOMPANY\\TESTAPPLICATION\\v2\\Options"},
        {"", "Tesserin", "", "", "SOFTWARE\\TESTCOMPANY\\Tesserin\\1.0a"},
        {"", "Tesserin", "", "Options", "SOFTWARE\\TESTCOMPANY\\Tesserin\\1.0a\\Options"},
        {"", "Tesserin", "v2", "", "SOFTWARE\\TESTCOMPANY\\Tesserin\\v2"},
        {"", "Tesserin", "v2", "Options", "SOFTWARE\\TESTCOMPANY\\Tesserin\\v2\\Options"},
        {"Quorvel", "", "", "", "SOFTWARE\\Quorvel\\TESTAPPLICATION\\1.0a"},
        {"Quorvel", "", "", "Options", "SOFTWARE\\Quorvel\\TESTAPPLICATION\\1.0a\\Options"},
        {"Quorvel", "", "v2", "", "SOFTWARE\\Quorvel\\TESTAPPLICATION\\v2"},
        {"Quorvel", "", "v2", "Options", "SOFTWARE\\Quorvel\\TESTAPPLICATION\\v2\\Options"},
        {"Quorvel", "Tesserin", "", "", "SOFTWARE\\Quorvel\\Tesserin\\1.0a"},
        {"Quorvel", "Tesserin", "", "Options", "SOFTWARE\\Quorvel\\Tesserin\\1.0a\\Options"},
        {"Quorvel", "Tesserin", "v2", "", "SOFTWARE\\Quorvel\\Tesserin\\v2"},
        {"Quorvel", "Tesserin", "v2", "Options", "SOFTWARE\\Quorvel\\Tesserin\\v2\\Options"},
    };
    struct Hive {
        TRegistryHive hive;
        HKEY root;
        const char* prefix;
    };
    const Hive hives[] = {{rhCurrentUser, HKEY_CURRENT_USER, ""},
                          {rhAllUsers, HKEY_USERS, ".DEFAULT\\"},
                          {rhMachine, HKEY_LOCAL_MACHINE, ""}};
    for (const Hive& h : hives) {
        for (const Row& row : rows) {
            const QString path = QString::fromLatin1(h.prefix) + QString::fromLatin1(row.path);
            SCOPED_TRACE(path.toStdString() + " under " + HiveName(h.root).toStdString());
            auto app = Recorded();
            app->SetRootKey(h.hive);
            app->SetCompany(row.company);
            app->SetApplicationName(row.application);
            app->SetVersion(row.version);
            app->SetRelativePath(row.relative);
            EXPECT_EQ(app->KeyPath(), path);
            log->clear();
            app->SetActive(true);
            EXPECT_EQ(TakeLog(),
                      QStringList({"root " + HiveName(h.root), "create " + path, "open " + path}));
            EXPECT_TRUE(app->Active());
            EXPECT_EQ(app->Registry().CurrentPath(), path);
            EXPECT_TRUE(KeyOnDisk(h.root, path));
        }
    }
}

TEST_F(RegAppTest, NamesAreUsedVerbatim) {
    TRegAppConfig app;
    app.SetCompany("Quorvel");
    app.SetApplicationName("Tesserin");
    EXPECT_EQ(app.KeyPath(), "SOFTWARE\\Quorvel\\Tesserin\\v1.0a"); // the main window's key

    app.SetCompany(" Acme\\Labs ");
    app.SetRelativePath("a\\b");
    EXPECT_EQ(app.KeyPath(), "SOFTWARE\\ Acme\\Labs \\Tesserin\\v1.0a\\a\\b");
    app.SetActive(true);
    EXPECT_TRUE(KeyOnDisk(HKEY_LOCAL_MACHINE, "SOFTWARE\\ Acme\\Labs "));
    EXPECT_TRUE(KeyOnDisk(HKEY_LOCAL_MACHINE, "SOFTWARE\\ Acme\\Labs \\Tesserin\\v1.0a\\a\\b"));
}

TEST_F(RegAppTest, ActivationOpensAndDeactivationCloses) {
    auto app = Recorded();
    app->SetActive(true);
    EXPECT_EQ(TakeLog().size(), 3);
    app->SetActive(true); // already Active: nothing
    EXPECT_EQ(TakeLog(), QStringList());
    EXPECT_TRUE(app->Registry().HasCurrentKey());

    app->SetActive(false);
    EXPECT_EQ(TakeLog(), QStringList({"close"}));
    EXPECT_FALSE(app->Active());
    EXPECT_FALSE(app->Registry().HasCurrentKey());
    app->SetActive(false);
    EXPECT_EQ(TakeLog(), QStringList());
}

TEST_F(RegAppTest, PropertyChangesWhileActiveReopenTheKey) {
    struct Row {
        const char* property;
        std::function<void(TRegApp&)> setSame, setNew;
        HKEY root;
        QString newPath;
    };
    const QString base = "SOFTWARE\\My Company\\My Application\\v1.0a";
    const Row rows[] = {
        {"RootKey", [](TRegApp& a) { a.SetRootKey(rhCurrentUser); },
         [](TRegApp& a) { a.SetRootKey(rhAllUsers); }, HKEY_USERS, ".DEFAULT\\" + base},
        {"Company", [](TRegApp& a) { a.SetCompany("My Company"); },
         [](TRegApp& a) { a.SetCompany("Quorvel"); }, HKEY_CURRENT_USER,
         "SOFTWARE\\Quorvel\\My Application\\v1.0a"},
        {"ApplicationName", [](TRegApp& a) { a.SetApplicationName("My Application"); },
         [](TRegApp& a) { a.SetApplicationName("my application"); }, HKEY_CURRENT_USER,
         "SOFTWARE\\My Company\\my application\\v1.0a"},
        {"Version", [](TRegApp& a) { a.SetVersion("v1.0a"); }, [](TRegApp& a) { a.SetVersion(""); },
         HKEY_CURRENT_USER, "SOFTWARE\\My Company\\My Application\\1.0a"},
        {"RelativePath", [](TRegApp& a) { a.SetRelativePath(""); },
         [](TRegApp& a) { a.SetRelativePath("Options"); }, HKEY_CURRENT_USER, base + "\\Options"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.property);
        auto app = Recorded();
        app->SetActive(true);
        log->clear();

        row.setSame(*app); // the same value: the key is neither closed nor reopened
        EXPECT_EQ(TakeLog(), QStringList());

        row.setNew(*app); // letter case counts as a change
        EXPECT_EQ(TakeLog(), QStringList({"close", "root " + HiveName(row.root),
                                          "create " + row.newPath, "open " + row.newPath}));
        EXPECT_TRUE(app->Active());
        EXPECT_EQ(app->Registry().CurrentPath(), row.newPath);
        EXPECT_TRUE(KeyOnDisk(row.root, row.newPath));
    }
}

TEST_F(RegAppTest, PropertyChangesWhileInactiveOnlyStoreTheValue) {
    auto app = Recorded();
    app->SetRootKey(rhMachine);
    app->SetCompany("Quorvel");
    app->SetApplicationName("Tesserin");
    app->SetVersion("v2");
    app->SetRelativePath("x");
    EXPECT_EQ(TakeLog(), QStringList());
    EXPECT_EQ(app->KeyPath(), "SOFTWARE\\Quorvel\\Tesserin\\v2\\x");
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/HKEY_LOCAL_MACHINE.reg"));
}

TEST_F(RegAppTest, KeyThatCannotBeCreated) {
    const QString tooLong(256, 'c'); // a key name may have at most 255 characters

    // At activation: raises with the composed path; Active stays False.
    auto app = Recorded();
    app->SetCompany(tooLong);
    const QString path = "SOFTWARE\\" + tooLong + "\\My Application\\v1.0a";
    EXPECT_EQ(RegistryErrorOf([&] { app->SetActive(true); }), "Failed to create key " + path);
    EXPECT_FALSE(app->Active());
    EXPECT_EQ(TakeLog(), QStringList({"root HKEY_CURRENT_USER", "create " + path}));

    // In a property change: the new value is stored, the component is inactive.
    app->SetCompany("Quorvel");
    app->SetActive(true);
    EXPECT_EQ(RegistryErrorOf([&] { app->SetCompany(tooLong); }), "Failed to create key " + path);
    EXPECT_EQ(app->Company(), tooLong);
    EXPECT_FALSE(app->Active());
    EXPECT_FALSE(app->Registry().HasCurrentKey());

    // In a temporary activation: nothing is read, the component stays inactive.
    EXPECT_EQ(RegistryErrorOf([&] { app->ReadString("CUSTOM"); }), "Failed to create key " + path);
    EXPECT_FALSE(app->Active());
}

TEST_F(RegAppTest, FolderThatCannotBeCreated) {
    // The registry folder would have to be made below a plain file.
    ASSERT_TRUE(WriteWholeFile(dir.path() + "/plain", "x"));
    TScopedRegistryFolder blocked(dir.path() + "/plain/registry");
    TRegAppConfig app;
    app.SetCompany("Quorvel");
    app.SetApplicationName("Tesserin");
    EXPECT_EQ(RegistryErrorOf([&] { app.SetActive(true); }),
              "Failed to create key SOFTWARE\\Quorvel\\Tesserin\\v1.0a");
    EXPECT_FALSE(app.Active());
    EXPECT_EQ(RegistryErrorOf([&] { app.WriteInteger("Location", 4); }),
              "Failed to create key SOFTWARE\\Quorvel\\Tesserin\\v1.0a");
}

TEST_F(RegAppTest, TemporaryActivationForEachReadAndWrite) {
    const QString path = "SOFTWARE\\My Company\\My Application\\v1.0a";
    const QStringList once = {"root HKEY_CURRENT_USER", "create " + path, "open " + path, "close"};
    auto app = Recorded();
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"ValueExists", [&] { EXPECT_FALSE(app->ValueExists("Location")); }},
        {"ReadString", [&] { EXPECT_EQ(app->ReadString("CUSTOM"), ""); }},
        {"WriteString", [&] { app->WriteString("CUSTOM", "d mmm"); }},
        {"WriteInteger", [&] { app->WriteInteger("Location", 3); }},
        {"WriteFloat", [&] { app->WriteFloat("Ratio", 0.25); }},
        {"ReadInteger", [&] { EXPECT_EQ(app->ReadInteger("Location"), 3); }},
        {"ReadFloat", [&] { EXPECT_EQ(app->ReadFloat("Ratio"), 0.25); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        operation();
        EXPECT_EQ(TakeLog(), once);
        EXPECT_FALSE(app->Active());
        EXPECT_FALSE(app->Registry().HasCurrentKey());
    }
    // The first call, a mere existence test, already left the key path behind.
    EXPECT_TRUE(KeyOnDisk(HKEY_CURRENT_USER, path));

    // While Active, the operations use the open key and leave it open.
    app->SetActive(true);
    log->clear();
    app->WriteInteger("Location", 5);
    EXPECT_EQ(app->ReadInteger("Location"), 5);
    EXPECT_EQ(TakeLog(), QStringList());
    EXPECT_TRUE(app->Active());
}

TEST_F(RegAppTest, ReadThatRaisesLeavesTheComponentActive) {
    auto app = Recorded();
    EXPECT_EQ(RegistryErrorOf([&] { app->ReadInteger("Location"); }),
              "Failed to get data for 'Location'");
    EXPECT_TRUE(app->Active());
    EXPECT_TRUE(app->Registry().HasCurrentKey());
    EXPECT_EQ(TakeLog().last(), "open SOFTWARE\\My Company\\My Application\\v1.0a");
    // The next operation finds it Active and so does not close the key.
    app->WriteInteger("Location", 2);
    EXPECT_TRUE(app->Active());
    app->SetActive(false);
    EXPECT_EQ(TakeLog(), QStringList({"close"}));
}

TEST_F(RegAppTest, EveryOperationThatRaisesLeavesTheComponentActive) {
    // A name with a line break cannot be stored, so writes of it are refused.
    const QString refused = "a\nb";
    const std::pair<std::function<void(TRegApp&)>, QString> rows[] = {
        {[](TRegApp& a) { a.ReadInteger("Missing"); }, "Failed to get data for 'Missing'"},
        {[](TRegApp& a) { a.ReadFloat("Missing"); }, "Failed to get data for 'Missing'"},
        {[](TRegApp& a) { a.ReadString("Number"); }, "Invalid data type for 'Number'"},
        {[&](TRegApp& a) { a.WriteInteger(refused, 1); }, "Failed to set data for 'a\nb'"},
        {[&](TRegApp& a) { a.WriteFloat(refused, 1.0); }, "Failed to set data for 'a\nb'"},
        {[&](TRegApp& a) { a.WriteString(refused, "x"); }, "Failed to set data for 'a\nb'"},
    };
    for (const auto& row : rows) {
        const auto& [operation, message] = row;
        SCOPED_TRACE(message.toStdString());
        TRegApp app;
        app.WriteInteger("Number", 1);
        ASSERT_FALSE(app.Active());
        // Through row: clang 14 cannot capture a structured binding.
        EXPECT_EQ(RegistryErrorOf([&] { row.first(app); }), message);
        EXPECT_TRUE(app.Active());
        EXPECT_TRUE(app.Registry().HasCurrentKey());
    }
}

TEST_F(RegAppTest, ReadsOfMissingAndMistypedValues) {
    enum Read { Str, Int, Flt };
    struct Row {
        const char* what;
        std::function<void(TRegistry&)> store;
        Read read;
        QString expected; // the value read, or the message raised
    };
    const Row rows[] = {
        {"missing string", [](TRegistry&) {}, Str, ""},
        {"missing integer", [](TRegistry&) {}, Int, "Failed to get data for 'V'"},
        {"missing float", [](TRegistry&) {}, Flt, "Failed to get data for 'V'"},
        {"empty string", [](TRegistry& r) { r.WriteString("V", ""); }, Str, ""},
        {"4-byte string as integer", [](TRegistry& r) { r.WriteString("V", "abcd"); }, Int,
         "Invalid data type for 'V'"},
        {"5-byte string as integer", [](TRegistry& r) { r.WriteString("V", "abcde"); }, Int,
         "Failed to get data for 'V'"},
        {"8-byte string as float", [](TRegistry& r) { r.WriteString("V", "12345678"); }, Flt,
         "Invalid data type for 'V'"},
        {"9-byte string as float", [](TRegistry& r) { r.WriteString("V", "123456789"); }, Flt,
         "Failed to get data for 'V'"},
        {"4-byte binary as float", [](TRegistry& r) { r.WriteBinaryData("V", "\1\2\3\4"); }, Flt,
         "Invalid data type for 'V'"},
        {"4-byte binary as integer", [](TRegistry& r) { r.WriteBinaryData("V", "\1\2\3\4"); }, Int,
         "Invalid data type for 'V'"},
        {"integer as float", [](TRegistry& r) { r.WriteInteger("V", 7); }, Flt,
         "Invalid data type for 'V'"},
        {"integer as string", [](TRegistry& r) { r.WriteInteger("V", 7); }, Str,
         "Invalid data type for 'V'"},
        {"float as integer", [](TRegistry& r) { r.WriteFloat("V", 1.5); }, Int,
         "Failed to get data for 'V'"},
        {"float as string", [](TRegistry& r) { r.WriteFloat("V", 1.5); }, Str,
         "Invalid data type for 'V'"},
        {"empty binary as string", [](TRegistry& r) { r.WriteBinaryData("V", ""); }, Str, ""},
        {"empty binary as integer", [](TRegistry& r) { r.WriteBinaryData("V", ""); }, Int,
         "Invalid data type for 'V'"},
        {"expandable string, not expanded",
         [](TRegistry& r) { r.WriteExpandString("V", "%HOME%\\x"); }, Str, "%HOME%\\x"},
        {"string up to its first zero",
         [](TRegistry& r) { r.WriteString("V", QString::fromUtf8("ab\0cd", 5)); }, Str, "ab"},
        {"string read as another name case", [](TRegistry& r) { r.WriteString("v", "x"); }, Str,
         "x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TRegApp app;
        app.SetRelativePath(row.what);
        app.SetActive(true);
        row.store(app.Registry());
        app.SetActive(false);

        QString got;
        const QString error = RegistryErrorOf([&] {
            switch (row.read) {
            case Str:
                got = app.ReadString("V");
                break;
            case Int:
                got = QString::number(app.ReadInteger("V"));
                break;
            case Flt:
                got = QString::number(app.ReadFloat("V"));
                break;
            }
        });
        if (error == "(none)") {
            EXPECT_EQ(got, row.expected);
            EXPECT_FALSE(app.Active());
        } else {
            EXPECT_EQ(error, row.expected);
            EXPECT_TRUE(app.Active()); // the temporary activation was not undone
        }
    }
}

TEST_F(RegAppTest, ValueExistsSeesAnyTypeAndNeverRaises) {
    TRegApp app;
    EXPECT_FALSE(app.ValueExists("V"));
    app.WriteString("V", "");
    EXPECT_TRUE(app.ValueExists("V"));
    EXPECT_TRUE(app.ValueExists("v"));
    app.WriteFloat("F", 2.0);
    EXPECT_TRUE(app.ValueExists("F"));
    EXPECT_FALSE(app.Active());
}

TEST_F(RegAppTest, WrittenValuesHaveTheirStoredForms) {
    TRegApp app;
    app.WriteString("S", "d mmm");
    app.WriteString("Empty", "");
    app.WriteInteger("I", -2);
    app.WriteFloat("F", 1.0);
    app.SetActive(true);
    TRegistry& r = app.Registry();
    EXPECT_EQ(r.GetDataType("S"), rdString);
    EXPECT_EQ(r.GetDataSize("S"), 5); // no terminating zero
    EXPECT_EQ(r.GetDataType("Empty"), rdString);
    EXPECT_EQ(r.GetDataSize("Empty"), 0);
    EXPECT_EQ(r.GetDataType("I"), rdInteger);
    EXPECT_EQ(r.GetDataSize("I"), 4);
    EXPECT_EQ(r.GetDataType("F"), rdBinary);
    EXPECT_EQ(r.ReadBinaryData("F"), QByteArray("\0\0\0\0\0\0\xf0\x3f", 8));

    // A write replaces the earlier value whatever its type.
    app.WriteInteger("S", 9);
    EXPECT_EQ(r.GetDataType("S"), rdInteger);
    EXPECT_EQ(app.ReadInteger("S"), 9);
    app.WriteString("I", "text");
    EXPECT_EQ(app.ReadString("I"), "text");
}

TEST_F(RegAppTest, IntegersAndFloatsRoundTripExactly) {
    TRegApp app;
    for (int value :
         {0, 1, -1, 4, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        app.WriteInteger("I", value);
        EXPECT_EQ(app.ReadInteger("I"), value);
    }
    const double values[] = {0.0,
                             -0.0,
                             3.141592653589793,
                             1.0 / 3.0,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             45000.999988426};
    for (double value : values) {
        app.WriteFloat("F", value);
        const double back = app.ReadFloat("F");
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << value;
    }
}

TEST_F(RegAppTest, OpenThatFailsAfterTheKeyWasCreated) {
    auto app = Recorded();
    recorder->failOpen = true;
    app->SetActive(true);
    EXPECT_TRUE(app->Active()); // the open step's result is not examined
    EXPECT_FALSE(app->Registry().HasCurrentKey());
    EXPECT_TRUE(KeyOnDisk(HKEY_CURRENT_USER, app->KeyPath()));

    EXPECT_FALSE(app->ValueExists("Location"));
    EXPECT_EQ(app->ReadString("CUSTOM"), "");
    EXPECT_EQ(RegistryErrorOf([&] { app->ReadInteger("Location"); }),
              "Failed to get data for 'Location'");
    EXPECT_EQ(RegistryErrorOf([&] { app->ReadFloat("Ratio"); }), "Failed to get data for 'Ratio'");
    EXPECT_EQ(RegistryErrorOf([&] { app->WriteInteger("Location", 1); }),
              "Failed to set data for 'Location'");
    EXPECT_EQ(RegistryErrorOf([&] { app->WriteString("CUSTOM", "x"); }),
              "Failed to set data for 'CUSTOM'");
    EXPECT_TRUE(app->Active());
}

TEST_F(RegAppTest, DestroyingAnActiveComponentClosesItsKey) {
    auto app = Recorded();
    app->SetActive(true);
    log->clear();
    app.reset();
    EXPECT_EQ(TakeLog(), QStringList({"close"}));

    // Also when its owner frees it.
    auto owner = std::make_unique<TComponent>();
    TRegApp* owned = Recorded(owner.get()).release();
    owned->SetActive(true);
    log->clear();
    owner.reset();
    EXPECT_EQ(TakeLog(), QStringList({"close"}));

    // An inactive one has nothing to close.
    Recorded().reset();
    EXPECT_EQ(TakeLog(), QStringList());
}

TEST_F(RegAppTest, SettingsSurviveIntoANewComponent) {
    // The way the program uses it: write each value while inactive at exit,
    // then load them Active at the next start.
    {
        TRegAppConfig app;
        app.SetCompany("Quorvel");
        app.SetApplicationName("Tesserin");
        app.WriteString("CUSTOM", "dddd \"the\" d");
        app.WriteInteger("Location", 4);
        app.WriteInteger("Reshuffle", 1);
        app.WriteInteger("Date Format", 2);
    }
    TRegAppConfig app;
    app.SetCompany("Quorvel");
    app.SetApplicationName("Tesserin");
    app.SetActive(true);
    EXPECT_EQ(app.ReadString("CUSTOM"), "dddd \"the\" d");
    EXPECT_TRUE(app.ValueExists("Date Format"));
    EXPECT_EQ(app.ReadInteger("Date Format"), 2);
    EXPECT_EQ(app.ReadInteger("Location"), 4);
    app.SetActive(false);
    EXPECT_EQ(ReadWholeFile(dir.path() + "/HKEY_LOCAL_MACHINE.reg"),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvel]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvel\\Tesserin]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvel\\Tesserin\\v1.0a]\n"
              "\"CUSTOM\"=\"dddd \\\"the\\\" d\"\n"
              "\"Location\"=dword:00000004\n"
              "\"Reshuffle\"=dword:00000001\n"
              "\"Date Format\"=dword:00000002\n"
              "\n");
}

} // namespace
