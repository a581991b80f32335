#include "platform/controls/LayoutStyle.h"

#include "platform/controls/ColorScheme.h"

#include <QStyleFactory>
#include <QStyleOption>

TLayoutStyle::TLayoutStyle()
    : QProxyStyle(QStringLiteral("fusion")),
      classic_(QStyleFactory::create(QStringLiteral("windows"))) {
    setObjectName(QStringLiteral("fusion"));
}

TLayoutStyle::~TLayoutStyle() = default;

int TLayoutStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        if (classic_) return classic_->pixelMetric(metric, option, widget);
        break;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect TLayoutStyle::subElementRect(SubElement element, const QStyleOption* option,
                                   const QWidget* widget) const {
    switch (element) {
    case SE_CheckBoxIndicator:
    case SE_CheckBoxContents:
    case SE_CheckBoxClickRect:
    case SE_CheckBoxFocusRect:
    case SE_RadioButtonIndicator:
    case SE_RadioButtonContents:
    case SE_RadioButtonClickRect:
    case SE_RadioButtonFocusRect:
        if (classic_) return classic_->subElementRect(element, option, widget);
        break;
    default:
        break;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect TLayoutStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl sub, const QWidget* widget) const {
    // Fusion sets a group box's caption above its frame, which moves the
    // frame down onto the controls laid out beneath the line.
    if (control == CC_GroupBox && classic_)
        return classic_->subControlRect(control, option, sub, widget);
    return QProxyStyle::subControlRect(control, option, sub, widget);
}

void TLayoutStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    if ((element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox) && option &&
        IsDarkPalette(option->palette)) {
        // Fusion draws the rim a shade darker than the window colour: give it
        // the text's colour to darken instead.
        // (A copy of the option's own kind: Fusion reads a check box's.)
        auto lit = [&](auto copy) {
            copy.palette.setColor(QPalette::Window, option->palette.color(QPalette::WindowText));
            QProxyStyle::drawPrimitive(element, &copy, painter, widget);
        };
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
            lit(*button);
        else
            lit(*option);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TLayoutStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    if (control == CC_GroupBox && classic_) {
        classic_->drawComplexControl(control, option, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}
