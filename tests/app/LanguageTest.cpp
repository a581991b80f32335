// The windows in the environment's language. ctest runs these tests under
// LANG=de_DE.UTF-8 and LANG=ja_JP.UTF-8 (LANGUAGE, LC_ALL and LC_MESSAGES
// empty), and the layout's test under every other language translated too;
// the translations are loaded from there as the program loads them, before
// any window is made.

#include "AppTestSupport.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Menus.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/FormatDateTime.h"
#include "platform/runtime/Translations.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {

struct TLanguageCase {
    const char* language;
    // The tray menu as it opens on a parked window, separators and dates
    // left out, and the last item of its submenu.
    QStringList menu;
    const char* custom;
    // The options dialog: its caption, its group boxes, the location
    // buttons, the custom format's button, OK and Cancel.
    QStringList dialog;
    // The custom format's key: the title, and the first entry's first line
    // (the code stays as it is typed).
    const char* keyTitle;
    const char* keyFirstEntry;
    // Qt's own text: a message box's Cancel button.
    const char* qtCancel;
};

const TLanguageCase Cases[] = {
    {"de",
     {"Kalender anzeigen", "Aktuelles Datum kopieren", "In anderem Format kopieren",
      "Optionen\u2026", "Symbol neu einreihen", "Beenden"},
     "Benutzerdefiniert",
     {"Optionen", "Automatisch neu einreihen", "Bildschirmposition", "Datumsformat", "Oben links",
      "Oben rechts", "Mitte", "Unten links", "Unten rechts", "Benutzerdefiniert:", "OK",
      "Abbrechen"},
     "Codes f\u00fcr eigene Formate",
     "d\tZeigt den Tag als Zahl ",
     "Abbrechen"},
    {"ja",
     {"\u30ab\u30ec\u30f3\u30c0\u30fc\u3092\u8868\u793a",
      "\u73fe\u5728\u306e\u65e5\u4ed8\u3092\u30b3\u30d4\u30fc",
      "\u5225\u306e\u5f62\u5f0f\u3067\u30b3\u30d4\u30fc", "\u30aa\u30d7\u30b7\u30e7\u30f3\u2026",
      "\u30a2\u30a4\u30b3\u30f3\u3092\u4e26\u3079\u76f4\u3059", "\u7d42\u4e86"},
     "\u30ab\u30b9\u30bf\u30e0",
     {"\u30aa\u30d7\u30b7\u30e7\u30f3", "\u81ea\u52d5\u3067\u4e26\u3079\u76f4\u3059",
      "\u753b\u9762\u4e0a\u306e\u4f4d\u7f6e", "\u65e5\u4ed8\u306e\u5f62\u5f0f", "\u5de6\u4e0a",
      "\u53f3\u4e0a", "\u4e2d\u592e", "\u5de6\u4e0b", "\u53f3\u4e0b",
      "\u30ab\u30b9\u30bf\u30e0:", "OK", "\u30ad\u30e3\u30f3\u30bb\u30eb"},
     "\u30ab\u30b9\u30bf\u30e0\u5f62\u5f0f\u306e\u30b3\u30fc\u30c9",
     "d\t\u65e5\u3092\u6570\u5b57\u3067\u8868\u793a: ",
     "\u30ad\u30e3\u30f3\u30bb\u30eb"},
};

class LanguageTest : public ProgramTest {
protected:
    void SetUp() override {
        const QString language =
            Translations::Install(QStringLiteral(":/i18n"), QStringLiteral("tesserin"));
        ASSERT_FALSE(language.isEmpty())
            << "no translation chosen under LANG=" << qgetenv("LANG").toStdString();
        for (const TLanguageCase& c : Cases)
            if (language == QLatin1String(c.language)) expected = &c;
    }

    // The texts the tests of words expect, for German and Japanese.
    const TLanguageCase& Expected() const {
        if (!expected) ADD_FAILURE() << "no texts known for this language";
        return expected ? *expected : Cases[0];
    }

    const TLanguageCase* expected = nullptr;
};

QStringList Texts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text();
    return texts;
}

} // namespace

TEST_F(LanguageTest, TrayMenuSpeaksTheLanguageAlsoToHostsThatDrawIt) {
    Start();
    // The menu a StatusNotifierItem host reads over D-Bus is this QMenu.
    QMenu* menu = main->IconMenu->HostMenu();
    emit menu->aboutToShow();
    EXPECT_EQ(Texts(menu), Expected().menu);
    QMenu* other = menu->actions().at(2)->menu();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Texts(other).last(), QString::fromUtf8(Expected().custom));
    // The dates are the locale's business, not the translation's.
    EXPECT_EQ(Texts(other).first(), FormatDateTime(FixedFormat(1), EncodeDate(2024, 3, 5)));
    main->TrayIconClick(nullptr);
    emit menu->aboutToShow();
    EXPECT_NE(Texts(menu).first(), Expected().menu.first()) << "shown, it offers to hide";
    EXPECT_EQ(Texts(menu).first(), main->BtnToIcon->Hint());
}

TEST_F(LanguageTest, OptionsDialogAndItsKeySpeakTheLanguage) {
    Start();
    TOptionsForm& dialog = Dialog();
    const QStringList captions = {dialog.Caption(),
                                  dialog.StartGroup->title(),
                                  dialog.LocationGroup->title(),
                                  dialog.GroupFormat->title(),
                                  dialog.RadioTopLeft->text(),
                                  dialog.RadioTopRight->text(),
                                  dialog.RadioCenter->text(),
                                  dialog.RadioBottomLeft->text(),
                                  dialog.RadioBottomRight->text(),
                                  dialog.BtnCustomDate->text(),
                                  dialog.BtnOK->text(),
                                  dialog.BtnCancel->text()};
    EXPECT_EQ(captions, Expected().dialog);
    const QStringList key = dialog.Memo1->Text().split(u'\n');
    ASSERT_GE(key.size(), 3);
    EXPECT_EQ(key[0], QString(13, u' ') + QString::fromUtf8(Expected().keyTitle));
    EXPECT_EQ(key[2], QString::fromUtf8(Expected().keyFirstEntry));
    EXPECT_EQ(dialog.Memo1->accessibleName(), QString::fromUtf8(Expected().keyTitle));
    // The fixed formats are dates, shown as the locale writes them.
    EXPECT_EQ(dialog.BtnShortDate->text(), FormatDateTime(FixedFormat(1), EncodeDate(2024, 3, 5)));
}

TEST_F(LanguageTest, QtsOwnButtonsComeFromQtsTranslations) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tesserin"), QStringLiteral("text"),
                    QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(Expected().qtCancel));
}

// The dialog keeps the design's places; a longer caption widens its control,
// within its group and clear of its neighbours.
TEST_F(LanguageTest, LongerCaptionsAreNeitherCutNorCovered) {
    Start();
    TOptionsForm& dialog = Dialog();
    dialog.CustomString->SetText(QStringLiteral("dddd, d mmmm yyyy hh:nn:ss"));
    const QList<QWidget*> captioned = {
        dialog.CheckReshuffle,  dialog.RadioTopLeft,     dialog.RadioTopRight, dialog.RadioCenter,
        dialog.RadioBottomLeft, dialog.RadioBottomRight, dialog.BtnCustomDate, dialog.LabelRDate,
        dialog.Label1,          dialog.Label2,           dialog.LabelFirstDay, dialog.ComboFirstDay,
        dialog.CheckWeekNumbers};
    for (QWidget* control : captioned) {
        SCOPED_TRACE(control->metaObject()->className());
        EXPECT_GE(control->width(), control->sizeHint().width()) << "cut";
        EXPECT_LE(control->geometry().right(), control->parentWidget()->width() - 1);
    }
    const std::pair<QWidget*, QWidget*> neighbours[] = {
        {dialog.RadioTopLeft, dialog.RadioTopRight},
        {dialog.RadioBottomLeft, dialog.RadioBottomRight},
        {dialog.RadioTopLeft, dialog.RadioCenter},
        {dialog.BtnCustomDate, dialog.CustomPreview},
        {dialog.Label1, dialog.LabelHP},
        {dialog.Label2, dialog.Edit1},
        {dialog.LabelRDate, dialog.GroupFormat},
        {dialog.LabelCRight, dialog.GroupFormat},
        {dialog.LabelHP, dialog.GroupFormat},
    };
    for (const auto& [a, b] : neighbours) {
        // Labels take their text's width; the rest their own.
        auto extent = [](QWidget* w) {
            QRect r = w->geometry();
            if (auto* label = qobject_cast<QLabel*>(w))
                r.setWidth(std::min(r.width(), label->sizeHint().width()));
            return r;
        };
        EXPECT_FALSE(extent(a).intersects(extent(b)))
            << Translations::Language().toStdString() << ": " << a->metaObject()->className() << " "
            << extent(a).x() << "+" << extent(a).width() << " covers "
            << b->metaObject()->className() << " " << extent(b).x();
    }
}

// The main window's button that hides it widens toward the exit button for a
// caption longer than "OK", and stops short of it, as the window is shown;
// the week numbers' column, turned on before the first show or after it,
// moves it along to the same place.
TEST_F(LanguageTest, HideButtonShowsItsCaptionWhole) {
    auto weekNumbers = [this] {
        main->WeekNumbers = true;
        main->ApplyCalendarSettings();
    };
    QRect placed[2];
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "week numbers before the first show" : "after");
        Start();
        if (before) weekNumbers();
        main->TrayIconClick(main);
        if (!before) weekNumbers();
        EXPECT_GE(main->BtnToIcon->width(), main->BtnToIcon->sizeHint().width())
            << Translations::Language().toStdString();
        EXPECT_GT(main->BtnToIcon->x(), main->BtnExit->geometry().right());
        placed[before ? 0 : 1] = main->BtnToIcon->geometry();
        Stop();
    }
    EXPECT_EQ(placed[0], placed[1]);
}
