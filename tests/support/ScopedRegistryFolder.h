#pragma once
// Makes the registry objects created during its life work in another folder
// (tests give each run a temporary one), then restores the previous default.

#include "platform/registry/Registry.h"

#include <QString>

class TScopedRegistryFolder {
public:
    explicit TScopedRegistryFolder(const QString& folder)
        : previous_(TRegistry::SetDefaultFolder(folder)) {}
    ~TScopedRegistryFolder() { TRegistry::SetDefaultFolder(previous_); }
    TScopedRegistryFolder(const TScopedRegistryFolder&) = delete;
    TScopedRegistryFolder& operator=(const TScopedRegistryFolder&) = delete;

private:
    QString previous_;
};
