#include "platform/controls/Application.h"

#include "platform/runtime/ErrorReport.h"

#include <QMessageBox>

#include <utility>

namespace {

std::function<QIcon()>& ProgramIcon() {
    static std::function<QIcon()> load;
    return load;
}

} // namespace

void SetProgramIcon(std::function<QIcon()> load) {
    ProgramIcon() = std::move(load);
}

void ApplyProgramIcon() {
    if (std::function<QIcon()> load = std::exchange(ProgramIcon(), {}))
        QApplication::setWindowIcon(load());
}

void ShowErrorMessageBox(const QString& text) {
    ApplyProgramIcon();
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
