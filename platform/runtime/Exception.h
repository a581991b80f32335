#pragma once
// The platform's exception: a message text that reaches the top-level error
// report unchanged. Subclasses only say where a failure came from.

#include <QByteArray>
#include <QString>
#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A value that cannot be converted, such as a date that does not exist.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
