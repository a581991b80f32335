#pragma once
// The clipboard as the controls use it. A copy either happens, checked
// afterwards (the program owns the clipboard with exactly the text it meant),
// or the user is told that it did not: a copy reported as done that left
// another program's text on the clipboard would be worse than no copy.
//
// The writer is pluggable: the running program uses Qt's clipboard on its
// windowing platform (Clipboard.cpp says what each one needs); tests install
// a writer of their own (SetClipboardWriter).

#include <QString>

#include <functional>

class IClipboardWriter {
public:
    // Told once whether the program then owned the clipboard with the text.
    using Done = std::function<void(bool copied)>;

    virtual ~IClipboardWriter() = default;

    // Puts text on the clipboard (an empty text empties it) and calls done,
    // before returning or later from the event loop. Every copy's done is
    // called, once: copies that overlap are made in the order asked, the
    // last one's text staying on the clipboard.
    virtual void Write(const QString& text, Done done) = 0;
};

// Copies text with the installed writer, else with Qt's clipboard. When the
// copy could not be made the error report says so, once, with what to do.
void CopyToClipboard(const QString& text);

// Copies text with the installed writer, else with Qt's clipboard, and
// tells done whether it was made; the caller tells the user.
void CopyToClipboard(const QString& text, IClipboardWriter::Done done);

// The error report's text for a copy of text that could not be made.
QString CopyFailedText(const QString& text);

// Installs a writer (not owned) in place of Qt's clipboard; nullptr restores
// Qt's. Returns the previous one.
IClipboardWriter* SetClipboardWriter(IClipboardWriter* writer);
