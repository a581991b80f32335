// The clipboard: a copy happens or the user is told, once, that it did not;
// Qt's clipboard on the offscreen platform (in-process) and a clipboard that
// refuses (as when another program keeps it) installed in its place.

#include "platform/desktop/Clipboard.h"
#include "platform/controls/Controls.h"
#include "support/ErrorCapture.h"
#include "support/QtPrinters.h"
#include "support/ScopedClipboardWriter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

QString OnClipboard() {
    return QGuiApplication::clipboard()->text();
}

} // namespace

TEST(Clipboard, QtClipboardTakesEachCopyAndReportsNothing) {
    TErrorCapture errors;
    QGuiApplication::clipboard()->setText(QStringLiteral("another program's text"));
    // Each row copies after the one before: a text, another, the same again,
    // one beyond the Basic Multilingual Plane, and nothing (which empties it).
    const QString copies[] = {QStringLiteral("3/5/2024"), QStringLiteral("Tuesday, March 5"),
                              QStringLiteral("Tuesday, March 5"), QStringLiteral("5 \U0001F4C5"),
                              QString()};
    for (const QString& text : copies) {
        CopyToClipboard(text);
        EXPECT_EQ(OnClipboard(), text);
    }
    EXPECT_EQ(errors.Texts(), QStringList());
}

TEST(Clipboard, EachRefusedCopyIsReportedOnceWithItsText) {
    TErrorCapture errors;
    TScopedClipboardWriter clipboard;
    clipboard.Copies = false;
    CopyToClipboard(QStringLiteral("3/5/2024"));
    CopyToClipboard(QStringLiteral("March 5, 2024"));
    EXPECT_EQ(clipboard.Texts, QStringList({"3/5/2024", "March 5, 2024"}));
    ASSERT_EQ(errors.Texts().size(), 2);
    EXPECT_EQ(errors.Texts()[0], CopyFailedText(QStringLiteral("3/5/2024")));
    EXPECT_EQ(errors.Texts()[1], CopyFailedText(QStringLiteral("March 5, 2024")));
    EXPECT_TRUE(errors.Texts()[1].contains(QStringLiteral("\"March 5, 2024\"")));

    // Once the clipboard takes copies again, nothing more is reported.
    errors.Clear();
    clipboard.Copies = true;
    CopyToClipboard(QStringLiteral("3/6/2024"));
    EXPECT_EQ(errors.Texts(), QStringList());
}

TEST(Clipboard, EditCopiesItsSelectionThroughTheInstalledClipboard) {
    TErrorCapture errors;
    TScopedClipboardWriter clipboard;
    clipboard.Copies = false;
    TEdit edit(nullptr);
    edit.SetText(QStringLiteral("Tuesday, March 5, 2024"));
    edit.SetSel(9, 14);
    edit.CopyToClipboard();
    EXPECT_EQ(clipboard.Texts, QStringList({"March"}));
    EXPECT_EQ(errors.Texts(), QStringList({CopyFailedText(QStringLiteral("March"))}));
}

TEST(Clipboard, InstallingAWriterReturnsThePreviousOne) {
    EXPECT_EQ(SetClipboardWriter(nullptr), nullptr);
    {
        TScopedClipboardWriter outer;
        {
            TScopedClipboardWriter inner;
            CopyToClipboard(QStringLiteral("x"));
            EXPECT_EQ(inner.Texts, QStringList({"x"}));
            EXPECT_EQ(outer.Texts, QStringList());
        }
        CopyToClipboard(QStringLiteral("y"));
        EXPECT_EQ(outer.Texts, QStringList({"y"}));
    }
    EXPECT_EQ(SetClipboardWriter(nullptr), nullptr);
}
