#pragma once
// TRegAppConfig: one registry key of the application's own,
//   [.DEFAULT\]SOFTWARE\<Company>\<ApplicationName>\<Version>[\<RelativePath>]
// under a chosen hive, and reads and writes of named values in it.
//
// The key is open while the component is Active. A read or write made while
// it is inactive opens the key for that one call and closes it again. Every
// opening creates the whole key path first, so even a single read leaves the
// key in the registry. Nothing is caught here: registry failures reach the
// caller, and a read that raises during such a one-call opening leaves the
// component Active with the key open.

#include "platform/registry/Registry.h"
#include "platform/runtime/Component.h"

#include <QString>
#include <cstdint>
#include <memory>

enum TRegistryHive : std::uint8_t {
    rhCurrentUser = 0, // HKEY_CURRENT_USER
    rhAllUsers = 1,    // HKEY_USERS, below .DEFAULT
    rhMachine = 2,     // HKEY_LOCAL_MACHINE
};

class TRegApp : public TComponent {
public:
    explicit TRegApp(TComponent* owner = nullptr);
    // Works through the given registry object (tests watch its calls).
    TRegApp(TComponent* owner, std::unique_ptr<TRegistry> registry);
    ~TRegApp() override;

    // Properties; each setter takes effect at once. Changing the key's name
    // while Active closes the key and opens the one of the new name.
    bool Active() const { return active_; }
    void SetActive(bool value);
    TRegistryHive RootKey() const { return rootKey_; }
    void SetRootKey(TRegistryHive value);
    const QString& Company() const { return company_; }
    void SetCompany(const QString& value);
    const QString& ApplicationName() const { return applicationName_; }
    void SetApplicationName(const QString& value);
    const QString& Version() const { return version_; }
    void SetVersion(const QString& value);
    const QString& RelativePath() const { return relativePath_; }
    void SetRelativePath(const QString& value);

    // The key's path below the hive's root, composed from the properties as
    // they are now; the properties are used verbatim, so a backslash inside
    // one adds key levels.
    QString KeyPath() const;

    TRegistry& Registry() const { return *registry_; }

    double ReadFloat(const QString& name);
    int ReadInteger(const QString& name);
    QString ReadString(const QString& name);
    bool ValueExists(const QString& name);
    void WriteFloat(const QString& name, double value);
    void WriteInteger(const QString& name, int value);
    void WriteString(const QString& name, const QString& value);

private:
    void Activate();
    void Deactivate();
    template <class T> void ChangeProperty(T& field, const T& value);
    // Runs one registry operation on the open key, opening it for this call
    // when the component is inactive.
    template <class Operation> auto WithKeyOpen(Operation operation);

    bool active_ = false;
    TRegistryHive rootKey_ = rhCurrentUser;
    QString company_ = QStringLiteral("My Company");
    QString applicationName_ = QStringLiteral("My Application");
    QString version_ = QStringLiteral("v1.0a");
    QString relativePath_;
    std::unique_ptr<TRegistry> registry_;
};

// The component as placed on a form: starts on the machine hive.
class TRegAppConfig : public TRegApp {
public:
    explicit TRegAppConfig(TComponent* owner = nullptr);
    // Works through the given registry object (tests watch its calls).
    TRegAppConfig(TComponent* owner, std::unique_ptr<TRegistry> registry);
};
