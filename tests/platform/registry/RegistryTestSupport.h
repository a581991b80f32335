#pragma once
// Shared by the registry tests: a temporary registry folder, the message a
// call raises, and reading and writing whole files.

#include "platform/registry/Registry.h"
#include "support/QtPrinters.h"
#include "support/ScopedRegistryFolder.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The message of the ERegistryException that call raises, or "(none)".
template <class Call> QString RegistryErrorOf(Call&& call) {
    try {
        call();
    } catch (const ERegistryException& e) {
        return e.Message();
    }
    return QStringLiteral("(none)");
}

inline QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

inline bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}
