#pragma once
// The program's default style: Fusion, drawn with the desktop's palette (light
// or dark), keeping the geometry the windows were laid out for in the classic
// look: group-box captions on the frame line, the classic check-box and radio
// indicator sizes, and the captions beside them where the layout expects them.
// On a dark palette the indicators' rims are drawn light, where Fusion would
// draw them darker than the dark window and lose them.

#include <QProxyStyle>
#include <memory>

class TLayoutStyle : public QProxyStyle {
    Q_OBJECT

public:
    TLayoutStyle();
    ~TLayoutStyle() override;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;

private:
    // The classic style, which lends its geometry (and its group boxes).
    std::unique_ptr<QStyle> classic_;
};
