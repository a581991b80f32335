// The controls stand-ins under the tray icon: icons and their handles, and
// pop-up menus with their items and placement.

#include "platform/controls/Forms.h"
#include "platform/controls/Icon.h"
#include "platform/controls/Menus.h"
#include "platform/shell/HandleTable.h"
#include "platform/shell/MessageWindow.h"
#include "support/EventLoop.h"
#include "support/MenuDriver.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// --- icons ----------------------------------------------------------------------------

QIcon TwoSizes() {
    QIcon icon;
    QPixmap small(16, 16), large(32, 32);
    small.fill(Qt::red);
    large.fill(Qt::blue);
    icon.addPixmap(small);
    icon.addPixmap(large);
    return icon;
}

TEST(IconTest, AnEmptyIconHasNoHandle) {
    TIcon icon;
    EXPECT_TRUE(icon.Empty());
    EXPECT_EQ(icon.Handle(), 0u);
    EXPECT_EQ(icon.Width(), 0);
    EXPECT_EQ(CreateIconHandle(QIcon()), 0u);
    EXPECT_TRUE(IconOfHandle(0).isNull());
}

TEST(IconTest, AssignCopiesEverySizeAndOutlivesTheSource) {
    TIcon copy;
    {
        TIcon source;
        source.SetImage(TwoSizes());
        copy.Assign(&source);
        EXPECT_NE(copy.Handle(), source.Handle());
    }
    EXPECT_EQ(copy.Image().availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    EXPECT_EQ(copy.Width(), 32);
    EXPECT_EQ(copy.Height(), 32);
    EXPECT_EQ(IconOfHandle(copy.Handle()).pixmap(32, 32).toImage().pixelColor(0, 0),
              QColor(Qt::blue));
    copy.Assign(nullptr);
    EXPECT_TRUE(copy.Empty());
}

TEST(IconTest, AHandleLastsUntilTheImageChangesOrTheIconGoes) {
    HICON handle;
    {
        TIcon icon;
        icon.SetImage(TwoSizes());
        handle = icon.Handle();
        EXPECT_EQ(icon.Handle(), handle);
        EXPECT_FALSE(IconOfHandle(handle).isNull());
        icon.SetImage(TwoSizes());
        EXPECT_TRUE(IconOfHandle(handle).isNull());
        handle = icon.Handle();
    }
    EXPECT_TRUE(IconOfHandle(handle).isNull());
    EXPECT_EQ(DestroyIcon(handle), 0);
}

TEST(IconTest, SetHandleTakesTheHandleOver) {
    const HICON handle = CreateIconHandle(TwoSizes());
    {
        TIcon icon;
        icon.SetHandle(handle);
        EXPECT_EQ(icon.Handle(), handle);
        EXPECT_EQ(icon.Width(), 32);
    }
    EXPECT_TRUE(IconOfHandle(handle).isNull());
}

TEST(IconTest, IconHandlesLieApartFromWindowHandles) {
    const HICON icon = CreateIconHandle(TwoSizes());
    EXPECT_GE(icon, IconHandleRange.First);
    EXPECT_LE(icon, IconHandleRange.Last);
    EXPECT_FALSE(IsWindow(icon));
    EXPECT_EQ(DestroyIcon(icon), 1);
}

TEST(IconTest, LoadFromFileReadsAPictureAndFailsOnNonsense) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("n5.png"));
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(png));
    TIcon icon;
    EXPECT_TRUE(icon.LoadFromFile(png));
    EXPECT_EQ(icon.Width(), 32);
    EXPECT_FALSE(icon.LoadFromFile(dir.filePath(QStringLiteral("missing.ico"))));
    EXPECT_TRUE(icon.Empty());
}

// --- pop-up menus --------------------------------------------------------------------------

TMenuItem* Item(TMenuItem* parent, const QString& caption,
                std::vector<std::string>* log = nullptr) {
    auto* item = new TMenuItem;
    item->Caption = caption;
    if (log)
        item->OnClick = [log, item](TComponent* sender) {
            EXPECT_EQ(sender, item);
            log->push_back("click " + item->Caption.toStdString());
        };
    parent->Add(item);
    return item;
}

TEST(PopupMenuTest, OnPopupRunsFirstAndTheMenuShowsTheItemsAsTheyAreThen) {
    std::vector<std::string> log;
    TPopupMenu menu;
    TMenuItem* first = Item(menu.Items(), QStringLiteral("Show Calendar"), &log);
    first->Default = true;
    Item(menu.Items(), QStringLiteral("-"));
    TMenuItem* other = Item(menu.Items(), QStringLiteral("Copy With Other Format"));
    Item(other, QStringLiteral("3/5/24"), &log);
    TMenuItem* hidden = Item(menu.Items(), QStringLiteral("Hidden"));
    hidden->Visible = false;
    TMenuItem* disabled = Item(menu.Items(), QStringLiteral("Disabled"));
    disabled->Enabled = false;
    menu.OnPopup = [&](TComponent* sender) {
        EXPECT_EQ(sender, &menu);
        EXPECT_EQ(OpenPopupMenu(), nullptr);
        log.push_back("popup");
        first->Caption = QStringLiteral("Hide Calendar");
    };

    QStringList shown;
    bool bold = false, separator = false, submenu = false, enabled = true;
    TMenuDriver driver([&](QMenu* open) -> QAction* {
        log.push_back("shown");
        for (QAction* a : open->actions()) {
            shown << a->text();
            if (a->isSeparator()) separator = true;
            if (a->menu())
                submenu = a->menu()->actions().value(0)->text() == QStringLiteral("3/5/24");
            if (a->text() == QStringLiteral("Disabled")) enabled = a->isEnabled();
        }
        bold = open->defaultAction() == open->actions().value(0) &&
               open->actions().value(0)->font().bold();
        return open->actions().value(0);
    });
    menu.Popup(100, 100);
    log.push_back("returned");

    EXPECT_EQ(log, (std::vector<std::string>{"popup", "shown", "click Hide Calendar", "returned"}));
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("Hide Calendar"), QString(),
                           QStringLiteral("Copy With Other Format"), QStringLiteral("Disabled")}));
    EXPECT_TRUE(bold);
    EXPECT_TRUE(separator);
    EXPECT_TRUE(submenu);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(OpenPopupMenu(), nullptr);
}

// The pop-up is one menu for the run, its captions brought up to date at each
// popup (a menu made anew each time would have the style cache its pictures
// anew); a new shape rebuilds it. A popup asked for while it is open shows
// nothing.
TEST(PopupMenuTest, ThePopupKeepsItsMenuAndShowsOneAtATime) {
    std::vector<std::string> log;
    TPopupMenu menu;
    TMenuItem* first = Item(menu.Items(), QStringLiteral("Show Calendar"), &log);
    TMenuItem* later = Item(menu.Items(), QStringLiteral("Exit"), &log);
    later->Visible = false;
    int popups = 0;
    menu.OnPopup = [&](TComponent*) {
        first->Caption = QStringLiteral("Calendar %1").arg(++popups);
    };
    std::vector<QPointer<QMenu>> menus;
    QStringList captions;
    const auto popup = [&](bool nested) {
        TMenuDriver driver([&](QMenu* open) -> QAction* {
            menus.push_back(open);
            for (const QAction* action : open->actions())
                captions << action->text();
            if (nested) menu.Popup(50, 50);
            return open->actions().value(0);
        });
        menu.Popup(100, 100);
    };
    popup(false);
    popup(true);
    later->Visible = true;
    popup(false);
    EXPECT_EQ(popups, 3) << "the nested popup ran nothing";
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_FALSE(menus[0].isNull()) << "kept after it closed";
    EXPECT_EQ(menus[0], menus[1]);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Calendar 1"), QStringLiteral("Calendar 2"),
                                     QStringLiteral("Calendar 3"), QStringLiteral("Exit")}));
    EXPECT_EQ(log, (std::vector<std::string>{"click Calendar 1", "click Calendar 2",
                                             "click Calendar 3"}));
}

// The menu a tray host draws itself: made once, refreshed (OnPopup, then the
// items as they are) each time the host is about to show it, changed in place
// while its shape stays so that the host's item ids stay valid, and a click
// runs the command only after the host's request has returned.
TEST(PopupMenuTest, TheHostsMenuFollowsTheItemsAndRunsAClickOnceTheRequestReturns) {
    std::vector<std::string> log;
    TPopupMenu menu;
    TMenuItem* first = Item(menu.Items(), QStringLiteral("Show Calendar"), &log);
    first->Default = true;
    Item(menu.Items(), QStringLiteral("-"));
    TMenuItem* other = Item(menu.Items(), QStringLiteral("Copy With Other Format"));
    TMenuItem* date = Item(other, QStringLiteral("Date1"), &log);
    date->ShowAccelChar = false;
    TMenuItem* hidden = Item(menu.Items(), QStringLiteral("Hidden"), &log);
    hidden->Visible = false;
    TMenuItem* disabled = Item(menu.Items(), QStringLiteral("Disabled"), &log);
    disabled->Enabled = false;
    int popups = 0;
    menu.OnPopup = [&](TComponent* sender) {
        EXPECT_EQ(sender, &menu);
        ++popups;
        date->Caption = QStringLiteral("Fish & Chips %1").arg(popups);
    };

    QMenu* host = menu.HostMenu();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(menu.HostMenu(), host);
    EXPECT_EQ(popups, 1);
    auto texts = [](const QMenu* shown) {
        QStringList list;
        for (const QAction* action : shown->actions())
            list << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return list;
    };
    EXPECT_EQ(texts(host),
              (QStringList{QStringLiteral("Show Calendar"), QStringLiteral("-"),
                           QStringLiteral("Copy With Other Format"), QStringLiteral("Disabled")}));
    EXPECT_EQ(host->defaultAction(), host->actions().value(0));
    EXPECT_TRUE(host->actions().value(0)->font().bold());
    EXPECT_FALSE(host->actions().value(3)->isEnabled());
    QMenu* submenu = host->actions().value(2)->menu();
    ASSERT_NE(submenu, nullptr);
    // A caption made from data shows its "&" as itself.
    EXPECT_EQ(texts(submenu), QStringList{QStringLiteral("Fish && Chips 1")});

    // The host is about to show it: the captions change, the actions stay.
    const QList<QAction*> before = host->actions();
    QAction* const dateAction = submenu->actions().value(0);
    first->Caption = QStringLiteral("Hide Calendar");
    emit host->aboutToShow();
    EXPECT_EQ(popups, 2);
    EXPECT_EQ(host->actions(), before);
    EXPECT_EQ(host->actions().value(0)->text(), QStringLiteral("Hide Calendar"));
    EXPECT_EQ(submenu->actions().value(0), dateAction);
    EXPECT_EQ(dateAction->text(), QStringLiteral("Fish && Chips 2"));

    // A click from the host runs once its request has returned.
    dateAction->trigger();
    EXPECT_TRUE(log.empty());
    RunLoop();
    EXPECT_EQ(log, std::vector<std::string>{"click Fish & Chips 2"});
    // A disabled item's command does not run, whatever the host sends.
    host->actions().value(3)->trigger();
    RunLoop();
    EXPECT_EQ(log.size(), 1u);

    // A new shape (an item shown) builds the menu anew, and clicks still
    // reach the right items.
    hidden->Visible = true;
    emit host->aboutToShow();
    EXPECT_EQ(texts(host), (QStringList{QStringLiteral("Hide Calendar"), QStringLiteral("-"),
                                        QStringLiteral("Copy With Other Format"),
                                        QStringLiteral("Hidden"), QStringLiteral("Disabled")}));
    host->actions().value(3)->trigger();
    host->actions().value(0)->trigger();
    RunLoop();
    EXPECT_EQ(log, (std::vector<std::string>{"click Fish & Chips 2", "click Hidden",
                                             "click Hide Calendar"}));
}

// Whether the host shows the menu: from its notice until a choice or its
// own word that the menu closed (a host that never says so keeps it shown).
TEST(PopupMenuTest, KnowsWhenAHostMayShowTheMenu) {
    std::vector<std::string> log;
    TPopupMenu menu;
    Item(menu.Items(), QStringLiteral("Copy"), &log);
    TMenuItem* formats = Item(menu.Items(), QStringLiteral("Formats"), &log);
    Item(formats, QStringLiteral("Short"), &log);
    QMenu* host = menu.HostMenu();
    EXPECT_FALSE(menu.HostMenuShown()) << "read before any host shows it";

    emit host->aboutToShow();
    EXPECT_TRUE(menu.HostMenuShown());
    emit host->actions().value(1)->menu()->aboutToShow();
    host->actions().value(1)->menu()->actions().value(0)->trigger();
    EXPECT_FALSE(menu.HostMenuShown()) << "a choice in the sub-menu closes it";

    emit host->aboutToShow();
    host->actions().value(0)->trigger();
    EXPECT_FALSE(menu.HostMenuShown());

    emit host->aboutToShow();
    emit host->aboutToHide();
    EXPECT_FALSE(menu.HostMenuShown());
    RunLoop();
    EXPECT_EQ(log, (std::vector<std::string>{"click Short", "click Copy"}));
}

TEST(PopupMenuTest, AHostClickStillQueuedWhenTheMenuGoesRunsNothing) {
    std::vector<std::string> log;
    {
        TPopupMenu menu;
        Item(menu.Items(), QStringLiteral("Exit"), &log);
        menu.HostMenu()->actions().value(0)->trigger();
    }
    RunLoop();
    EXPECT_TRUE(log.empty());
}

TEST(PopupMenuTest, ClosingWithoutAChoiceClicksNothing) {
    std::vector<std::string> log;
    TPopupMenu menu;
    Item(menu.Items(), QStringLiteral("Exit"), &log);
    TMenuDriver driver([](QMenu*) { return nullptr; });
    menu.Popup(10, 10);
    EXPECT_TRUE(driver.Opened());
    EXPECT_TRUE(log.empty());
}

// A form's menu, the one shown by the program and the one a tray host reads,
// writes every item (the bold default one and a submenu's too) in the form's
// font rather than the desktop's.
TEST(PopupMenuTest, AFormsMenuWritesInTheFormsFont) {
    TForm form;
    ApplyFont(&form, DesignFont(QStringLiteral("Times New Roman"), -20, clWindowText));
    const QFont want = form.font();
    ASSERT_NE(want, QApplication::font());
    auto* menu = new TPopupMenu(&form); // the form frees it
    TMenuItem* first = Item(menu->Items(), QStringLiteral("Hide Calendar"));
    first->Default = true;
    TMenuItem* other = Item(menu->Items(), QStringLiteral("Copy With Other Format"));
    Item(other, QStringLiteral("3/5/24"));

    // What each item is written in: its own font's settings over its menu's.
    const auto fontsOf = [](QMenu* open) {
        std::vector<QFont> fonts;
        for (QAction* a : open->actions()) {
            fonts.push_back(a->font().resolve(open->font()));
            if (a->menu())
                for (QAction* sub : a->menu()->actions())
                    fonts.push_back(sub->font().resolve(a->menu()->font()));
        }
        return fonts;
    };
    for (const bool host : {false, true}) {
        std::vector<QFont> fonts;
        if (host) {
            fonts = fontsOf(menu->HostMenu());
        } else {
            TMenuDriver driver([&](QMenu* open) -> QAction* {
                fonts = fontsOf(open);
                return nullptr;
            });
            menu->Popup(10, 10);
        }
        ASSERT_EQ(fonts.size(), 3u) << (host ? "host" : "popup");
        for (const QFont& font : fonts) {
            EXPECT_EQ(font.family().toStdString(), want.family().toStdString())
                << (host ? "host" : "popup");
            EXPECT_EQ(font.pixelSize(), want.pixelSize()) << (host ? "host" : "popup");
        }
        EXPECT_TRUE(fonts[0].bold());
        EXPECT_FALSE(fonts[1].bold());
    }
}

TEST(PopupMenuTest, AlignmentPlacesTheMenuAroundThePoint) {
    for (TPopupAlignment alignment : {paLeft, paRight, paCenter}) {
        SCOPED_TRACE(alignment);
        TPopupMenu menu;
        menu.Alignment = alignment;
        Item(menu.Items(), QStringLiteral("Copy Current Date"));
        QRect at;
        TMenuDriver driver([&](QMenu* open) {
            at = open->geometry();
            return nullptr;
        });
        menu.Popup(400, 100);
        EXPECT_EQ(at.top(), 100);
        const int expectedLeft = alignment == paLeft    ? 400
                                 : alignment == paRight ? 400 - at.width()
                                                        : 400 - at.width() / 2;
        EXPECT_EQ(at.left(), expectedLeft);
    }
}

TEST(PopupPositionTest, TheMenuTurnsToTheOtherSideOfThePointAtTheScreenEdge) {
    const QRect screen(0, 0, 1280, 800);
    const QSize size(200, 90);
    struct Case {
        TPopupAlignment alignment;
        QPoint at;
        QPoint expected;
    };
    const Case cases[] = {
        {paLeft, {100, 100}, {100, 100}},
        {paRight, {500, 100}, {300, 100}},
        {paCenter, {500, 100}, {400, 100}},
        // A tray at the bottom right: the menu ends at the point, above it.
        {paRight, {1268, 784}, {1068, 694}},
        {paLeft, {1268, 784}, {1068, 694}},
        {paLeft, {1080, 711}, {1080, 621}},
        {paLeft, {1080, 710}, {1080, 710}},
        // At the top left, a right-aligned menu starts at the point.
        {paRight, {10, 5}, {10, 5}},
        {paCenter, {30, 5}, {0, 5}},
        // No room on either side: kept on the screen.
        {paLeft, {100, 50}, {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alignment << " " << c.at.x() << "," << c.at.y());
        EXPECT_EQ(PopupPosition(c.alignment, c.at, size, screen), c.expected);
    }
    EXPECT_EQ(PopupPosition(paLeft, {5, 5}, QSize(2000, 900), screen), QPoint(0, 0));
    EXPECT_EQ(PopupPosition(paLeft, {1400, 900}, size, QRect(1280, 0, 1024, 768)),
              QPoint(1400, 768 - 90));
}

TEST(MenuItemTest, ItemsKeepTheirOrderAndFreeTheirSubItems) {
    auto* root = new TMenuItem;
    TMenuItem* a = Item(root, QStringLiteral("A"));
    TMenuItem* c = Item(root, QStringLiteral("C"));
    auto* b = new TMenuItem;
    b->Caption = QStringLiteral("B");
    root->Insert(1, b);
    EXPECT_EQ(root->Count(), 3);
    EXPECT_EQ(root->Items(1), b);
    EXPECT_EQ(c->MenuIndex(), 2);
    EXPECT_EQ(b->Parent(), root);
    delete b;
    EXPECT_EQ(root->Count(), 2);
    EXPECT_EQ(root->Items(1), c);
    EXPECT_EQ(a->MenuIndex(), 0);
    delete root; // frees a and c
}

// An item whose end is counted, so that a double free shows as a count (the
// sanitizer build also reports it) and a leak as one missing.
struct TCountedItem : TMenuItem {
    TCountedItem(TComponent* owner, int& ends) : TMenuItem(owner), ends_(ends) {}
    ~TCountedItem() override { ++ends_; }
    int& ends_;
};

TEST(MenuItemTest, AnOwnerAndAParentItemMayBothLetGo) {
    for (bool parentFirst : {true, false}) {
        SCOPED_TRACE(parentFirst);
        int ends = 0;
        auto* form = new TComponent;
        auto* parent = new TCountedItem(form, ends);
        auto* child = new TCountedItem(form, ends);
        parent->Add(child);
        if (parentFirst) {
            delete parent;
            EXPECT_EQ(ends, 2);
            delete form;
        } else {
            delete form;
        }
        EXPECT_EQ(ends, 2);
    }
}

TEST(MenuItemTest, ClickRunsOnClickOnlyWhenEnabled) {
    int clicks = 0;
    TMenuItem item;
    item.Click();
    item.OnClick = [&](TComponent*) { ++clicks; };
    item.Click();
    item.Enabled = false;
    item.Click();
    EXPECT_EQ(clicks, 1);
}

} // namespace
