#pragma once
// A clipboard for tests: it records every text it is given and answers each
// with Copies (true: the copy happened; false: as if another program kept the
// clipboard). Installed in place of Qt's clipboard for the life of the object.

#include "platform/desktop/Clipboard.h"

#include <QStringList>

class TScopedClipboardWriter : public IClipboardWriter {
public:
    TScopedClipboardWriter() : previous_(SetClipboardWriter(this)) {}
    ~TScopedClipboardWriter() override { SetClipboardWriter(previous_); }
    TScopedClipboardWriter(const TScopedClipboardWriter&) = delete;
    TScopedClipboardWriter& operator=(const TScopedClipboardWriter&) = delete;

    void Write(const QString& text, Done done) override {
        Texts.append(text);
        done(Copies);
    }

    bool Copies = true;
    QStringList Texts;

private:
    IClipboardWriter* previous_;
};
