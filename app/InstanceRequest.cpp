#include "app/InstanceRequest.h"

#include <QCoreApplication>
#include <QList>

namespace {

const QByteArray TodayWord = "today";
const QByteArray DefaultWord = "default";
const QByteArray TextPrefix = "text:";

// The longest request: a copy of a given day in a format text of the longest
// length, each of its UTF-16 units three bytes of UTF-8 at most, each byte
// three when percent-encoded; and the newline.
constexpr int LongestRequestBytes =
    int(sizeof "copy YYYY-MM-DD text:") - 1 + MaxFormatTextLength * 3 * 3 + 1;
static_assert(LongestRequestBytes <= TSingleInstance::MaxRequestBytes,
              "a copy in a format text of the longest length must fit in a request line");

} // namespace

QByteArray EncodeRequest(const TInstanceRequest& request) {
    switch (request.Kind) {
    case TInstanceRequest::TKind::Activate:
        return "activate";
    case TInstanceRequest::TKind::Show:
        return "show";
    case TInstanceRequest::TKind::Quit:
        return "quit";
    case TInstanceRequest::TKind::Copy:
        break;
    }
    QByteArray line = "copy ";
    line += request.Day ? request.Day->toString(Qt::ISODate).toLatin1() : TodayWord;
    line += ' ';
    if (request.Format.Code)
        line += QByteArray::number(request.Format.Code);
    else if (request.Format.Text.isEmpty())
        line += DefaultWord;
    else
        line += TextPrefix + request.Format.Text.toUtf8().toPercentEncoding();
    return line;
}

std::optional<TInstanceRequest> DecodeRequest(const QByteArray& line, QString* error) {
    auto refuse = [error](const QString& why) -> std::optional<TInstanceRequest> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (line == "activate") return TInstanceRequest{TInstanceRequest::TKind::Activate, {}, {}};
    if (line == "show") return TInstanceRequest{TInstanceRequest::TKind::Show, {}, {}};
    if (line == "quit") return TInstanceRequest{TInstanceRequest::TKind::Quit, {}, {}};
    const QList<QByteArray> words = line.split(' ');
    if (words.size() != 3 || words[0] != "copy")
        return refuse(QCoreApplication::translate(
            "InstanceRequest", "the running Tesserin does not know this request"));
    TInstanceRequest request{TInstanceRequest::TKind::Copy, {}, {}};
    if (words[1] != TodayWord) {
        const QDate day = QDate::fromString(QString::fromLatin1(words[1]), Qt::ISODate);
        if (!day.isValid() || words[1].size() != 10)
            return refuse(QCoreApplication::translate("InstanceRequest",
                                                      "the day of the copy request is not a date"));
        request.Day = day;
    }
    const QByteArray& format = words[2];
    if (format == DefaultWord) return request;
    if (format.startsWith(TextPrefix)) {
        const QByteArray encoded = format.mid(TextPrefix.size());
        const QByteArray utf8 = QByteArray::fromPercentEncoding(encoded);
        const QString text = QString::fromUtf8(utf8);
        if (encoded.isEmpty() || text.toUtf8() != utf8)
            return refuse(QCoreApplication::translate(
                "InstanceRequest", "the format of the copy request is not UTF-8 text"));
        if (text.size() > MaxFormatTextLength)
            return refuse(QCoreApplication::translate("InstanceRequest",
                                                      "the format is longer than %1 characters")
                              .arg(MaxFormatTextLength));
        request.Format = {0, text}; // a text stays a text, even "3"
        return request;
    }
    bool isNumber = false;
    const int code = format.toInt(&isNumber);
    if (!isNumber || format.size() != 1 || code < 1)
        return refuse(QCoreApplication::translate(
            "InstanceRequest", "the format of the copy request is not a code or a text"));
    request.Format.Code = code;
    return request;
}

void ServeRequestLine(
    const QByteArray& line, const TSingleInstance::Answer& answer,
    const std::function<void()>& activate,
    const std::function<void(const TInstanceRequest&, TSingleInstance::Answer)>& serve) {
    QString why;
    const std::optional<TInstanceRequest> request = DecodeRequest(line, &why);
    if (!request) {
        answer(why);
        return;
    }
    using TKind = TInstanceRequest::TKind;
    if (request->Kind == TKind::Activate || request->Kind == TKind::Show) {
        if (answer({})) activate();
        return;
    }
    serve(*request, answer);
}
