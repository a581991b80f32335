#pragma once
// Shared by the registry tests: a temporary registry folder, the message a
// call raises, reading and writing whole files, and the helper process.

#include "platform/registry/Registry.h"
#include "support/QtPrinters.h"
#include "support/ScopedRegistryFolder.h"

#include <QFile>
#include <QProcess>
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

#ifdef TESSERIN_REGISTRY_HELPER
// Runs the registry helper (tests/platform/registry/RegistryHelper.cpp) to the end and
// returns its output lines.
inline QStringList RunRegistryHelper(const QStringList& arguments, int timeoutMs = 20000) {
    QProcess helper;
    helper.start(QStringLiteral(TESSERIN_REGISTRY_HELPER), arguments);
    if (!helper.waitForFinished(timeoutMs)) {
        helper.kill();
        helper.waitForFinished();
        ADD_FAILURE() << "registry helper did not finish: " << arguments.join(' ').toStdString();
    }
    QStringList lines = QString::fromUtf8(helper.readAllStandardOutput()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}
#endif
