#include "platform/controls/Application.h"

#include "platform/runtime/ErrorReport.h"

#include <QMessageBox>

void ShowErrorMessageBox(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tesserin"), text, QMessageBox::Ok);
    box.exec();
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    ErrorReport::SetSink(&ShowErrorMessageBox);
}

TApplication::~TApplication() {
    ErrorReport::SetSink({});
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool result = false;
    ErrorReport::Guard([&] { result = QApplication::notify(receiver, event); });
    return result;
}
