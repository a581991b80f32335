#include "config/RegAppC.h"

#include <type_traits>

TRegApp::TRegApp(TComponent* owner) : TRegApp(owner, std::make_unique<TRegistry>()) {}

TRegApp::TRegApp(TComponent* owner, std::unique_ptr<TRegistry> registry)
    : TComponent(owner), registry_(std::move(registry)) {}

TRegApp::~TRegApp() {
    if (active_) Deactivate();
    registry_.reset();
}

QString TRegApp::KeyPath() const {
    QString path;
    if (rootKey_ == rhAllUsers) path += QStringLiteral(".DEFAULT\\");
    path += QStringLiteral("SOFTWARE\\");
    path += company_.isEmpty() ? QStringLiteral("TESTCOMPANY") : company_;
    path += QLatin1Char('\\');
    path += applicationName_.isEmpty() ? QStringLiteral("TESTAPPLICATION") : applicationName_;
    path += QLatin1Char('\\');
    // The fallback carries no "v", unlike the constructor's "v1.0a".
    path += version_.isEmpty() ? QStringLiteral("1.0a") : version_;
    if (!relativePath_.isEmpty()) path += QLatin1Char('\\') + relativePath_;
    return path;
}

void TRegApp::Activate() {
    switch (rootKey_) {
    case rhCurrentUser:
        registry_->SetRootKey(HKEY_CURRENT_USER);
        break;
    case rhAllUsers:
        registry_->SetRootKey(HKEY_USERS);
        break;
    case rhMachine:
        registry_->SetRootKey(HKEY_LOCAL_MACHINE);
        break;
    }
    const QString path = KeyPath();
    registry_->CreateKey(path);     // raises when the path cannot be created
    registry_->OpenKey(path, true); // its result is not examined
    active_ = true;
}

void TRegApp::Deactivate() {
    registry_->CloseKey();
    active_ = false;
}

void TRegApp::SetActive(bool value) {
    if (value == active_) return;
    if (value)
        Activate();
    else
        Deactivate();
}

template <class T> void TRegApp::ChangeProperty(T& field, const T& value) {
    if (field == value) return; // strings compare exactly, letter case counting
    const bool wasActive = active_;
    if (wasActive) Deactivate();
    field = value;
    if (wasActive) Activate();
}

void TRegApp::SetRootKey(TRegistryHive value) {
    ChangeProperty(rootKey_, value);
}
void TRegApp::SetCompany(const QString& value) {
    ChangeProperty(company_, value);
}
void TRegApp::SetApplicationName(const QString& value) {
    ChangeProperty(applicationName_, value);
}
void TRegApp::SetVersion(const QString& value) {
    ChangeProperty(version_, value);
}
void TRegApp::SetRelativePath(const QString& value) {
    ChangeProperty(relativePath_, value);
}

template <class Operation> auto TRegApp::WithKeyOpen(Operation operation) {
    const bool opened = !active_;
    if (opened) Activate();
    // When the operation raises, the key stays open and the component Active.
    if constexpr (std::is_void_v<decltype(operation())>) {
        operation();
        if (opened) Deactivate();
    } else {
        auto result = operation();
        if (opened) Deactivate();
        return result;
    }
}

double TRegApp::ReadFloat(const QString& name) {
    return WithKeyOpen([&] { return registry_->ReadFloat(name); });
}

int TRegApp::ReadInteger(const QString& name) {
    return WithKeyOpen([&] { return registry_->ReadInteger(name); });
}

QString TRegApp::ReadString(const QString& name) {
    return WithKeyOpen([&] { return registry_->ReadString(name); });
}

bool TRegApp::ValueExists(const QString& name) {
    return WithKeyOpen([&] { return registry_->ValueExists(name); });
}

void TRegApp::WriteFloat(const QString& name, double value) {
    WithKeyOpen([&] { registry_->WriteFloat(name, value); });
}

void TRegApp::WriteInteger(const QString& name, int value) {
    WithKeyOpen([&] { registry_->WriteInteger(name, value); });
}

void TRegApp::WriteString(const QString& name, const QString& value) {
    WithKeyOpen([&] { registry_->WriteString(name, value); });
}

TRegAppConfig::TRegAppConfig(TComponent* owner) : TRegApp(owner) {
    SetRootKey(rhMachine);
}

TRegAppConfig::TRegAppConfig(TComponent* owner, std::unique_ptr<TRegistry> registry)
    : TRegApp(owner, std::move(registry)) {
    SetRootKey(rhMachine);
}
