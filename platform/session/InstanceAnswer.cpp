/*
 * Both directions of the answer line share the same two words, so what is written here is what is
 * recognised here.
 */
#include "platform/session/InstanceAnswer.h"

#include <QCoreApplication>

namespace {

const QByteArray OkWord = "ok";
const QByteArray ErrorPrefix = "error ";

} // namespace

QByteArray OkAnswer() {
    return OkWord + '\n';
}

QByteArray ErrorAnswer(const QString& text) {
    QString oneLine = text;
    // The newline ends the answer, so "a\nb" goes out as "error a b".
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return ErrorPrefix + oneLine.toUtf8() + '\n';
}

QString AnswerError(const QByteArray& line) {
    if (line == OkWord) return {};
    if (line.startsWith(ErrorPrefix)) {
        const QString text = QString::fromUtf8(line.mid(ErrorPrefix.size()));
        // Empty would mean ok to the caller, so a bare "error " gets a stock text.
        return text.isEmpty()
                   ? QCoreApplication::translate("InstanceRequest", "the running Tesserin refused")
                   : text;
    }
    return QCoreApplication::translate("InstanceRequest", "the running Tesserin gave no answer");
}
