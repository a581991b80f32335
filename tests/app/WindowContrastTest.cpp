// Every text of the program's windows stays readable against what it is drawn
// on, in the light and the dark scheme, under Fusion and the classic style:
// measured in the pixels the windows paint, as a reader sees them.

#include "AppTestSupport.h"

#include "platform/controls/ColorScheme.h"
#include "platform/controls/Controls.h"
#include "platform/controls/LayoutStyle.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace {

struct TLook {
    const char* Style;
    TColorScheme Scheme;
};

std::ostream& operator<<(std::ostream& out, const TLook& look) {
    return out << look.Style << (look.Scheme == TColorScheme::Dark ? " dark" : " light");
}

// The colour most pixels of the rectangle have: the background.
QColor Background(const QImage& image, const QRect& rect) {
    QHash<QRgb, int> counts;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best) best = it.value(), most = it.key();
    return QColor(most);
}

// The strongest contrast any pixel of the rectangle has against its
// background: that of the text's full-strength pixels.
double TextContrast(const QImage& image, const QRect& rect) {
    const QColor behind = Background(image, rect);
    const QRect r = rect.intersected(image.rect());
    double best = 1.0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            best = std::max(best, ContrastRatio(QColor(image.pixel(x, y)), behind));
    return best;
}

QImage Picture(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class WindowContrastTest : public ProgramTest, public ::testing::WithParamInterface<TLook> {
protected:
    void SetUp() override {
        // Fusion as the program sets it up, or the classic look.
        if (QString::fromLatin1(GetParam().Style) == QStringLiteral("fusion"))
            QApplication::setStyle(new TLayoutStyle);
        else
            QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(GetParam().Style)));
        QApplication::setPalette(
            SchemePalette(GetParam().Scheme, QApplication::style()->standardPalette()));
        Start();
    }
    void TearDown() override {
        Stop();
        QApplication::setStyle(QStyleFactory::create(savedStyle_));
        QApplication::setPalette(savedPalette_);
    }

    void ExpectReadable(QWidget* widget, const QRect& textRect, const QString& what) {
        if (!widget->isEnabled() || !widget->isVisibleTo(widget->window())) return;
        const double contrast = TextContrast(Picture(widget), textRect);
        EXPECT_GE(contrast, MinimumTextContrast) << what.toStdString() << " (" << GetParam() << ")";
    }

private:
    QString savedStyle_ = QApplication::style()->name();
    QPalette savedPalette_ = QApplication::palette();
};

TEST_P(WindowContrastTest, DayNumbersAndHeadersOfTheCalendar) {
    TDrawCalendar* cal = main->Calendar;
    const QImage image = Picture(cal);
    const int border = (cal->width() - cal->ClientWidth()) / 2;
    int measured = 0;
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col) {
            if (cal->CellText(col, row).isEmpty()) continue;
            const TRect cell = cal->CellRect(col, row);
            const QRect rect(cell.Left + border, cell.Top + border, cell.Width(), cell.Height());
            EXPECT_GE(TextContrast(image, rect), MinimumTextContrast)
                << "\"" << cal->CellText(col, row).toStdString() << "\" at " << col << ", " << row
                << " (" << GetParam() << ")";
            ++measured;
        }
    EXPECT_GT(measured, 7 + 28);
}

TEST_P(WindowContrastTest, TheMonthCaption) {
    ExpectReadable(main->Title, main->Title->contentsRect(), "the month caption");
}

TEST_P(WindowContrastTest, CaptionsAndTextsOfTheOptions) {
    TOptionsForm& dialog = Dialog();
    dialog.adjustSize();
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->text().isEmpty()) ExpectReadable(label, label->rect(), label->text());
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty()) continue;
        // The caption alone: an indicator's outline would stand for it.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QRect rect = button->rect().adjusted(3, 3, -3, -3);
        if (qobject_cast<QRadioButton*>(button))
            rect = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        else if (qobject_cast<QCheckBox*>(button))
            rect = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
        else
            continue; // the push buttons are measured below, with their glyphs
        ExpectReadable(button, rect, button->text());
    }
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
        // Its caption's strip along the top, on the frame line.
        const int strip = group->fontMetrics().height() + 2;
        ExpectReadable(group, QRect(0, 0, group->width(), strip), group->title());
    }
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        if (!edit->text().isEmpty())
            ExpectReadable(edit, edit->rect().adjusted(3, 3, -3, -3), edit->text());
    for (QPlainTextEdit* memo : dialog.findChildren<QPlainTextEdit*>())
        ExpectReadable(memo->viewport(), memo->viewport()->rect(), QStringLiteral("the memo"));
    for (QPushButton* button :
         {static_cast<QPushButton*>(dialog.BtnOK), static_cast<QPushButton*>(dialog.BtnCancel)})
        ExpectReadable(button, button->rect().adjusted(4, 4, -4, -4), button->text());
}

INSTANTIATE_TEST_SUITE_P(Looks, WindowContrastTest,
                         ::testing::Values(TLook{"fusion", TColorScheme::Light},
                                           TLook{"fusion", TColorScheme::Dark},
                                           TLook{"windows", TColorScheme::Light},
                                           TLook{"windows", TColorScheme::Dark}),
                         [](const auto& info) {
                             return std::string(info.param.Style) +
                                    (info.param.Scheme == TColorScheme::Dark ? "Dark" : "Light");
                         });
