#pragma once
// Rendering a calendar on the offscreen platform and reading its pixels.

#include "CalendarTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>

// A shown top-level window holding one calendar, so that resizes, paints and
// input reach it as they do in the program.
class TCalendarHost {
public:
    QWidget window;
    TTestCalendar* cal;

    explicit TCalendarHost(int width = 290, int height = 220) {
        window.resize(width + 20, height + 20);
        cal = new TTestCalendar(&window);
        cal->setGeometry(0, 0, width, height);
        window.show();
        QApplication::processEvents();
    }

    // The whole control as painted now, border included.
    QImage Render() const { return cal->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Widget coordinates of a client point.
    int Border() const { return (cal->width() - cal->ClientWidth()) / 2; }

    QColor Pixel(const QImage& image, int clientX, int clientY) const {
        return image.pixelColor(clientX + Border(), clientY + Border());
    }

    QColor Color(TColor c) const { return ColorToQColor(c, cal->palette()); }

    // Pixels of a client rectangle within tol of a colour in each channel.
    int CountNear(const QImage& image, const TRect& r, const QColor& want, int tol = 24) const {
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (Near(Pixel(image, x, y), want, tol)) ++n;
        return n;
    }

    static bool Near(const QColor& a, const QColor& b, int tol = 4) {
        return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
               std::abs(a.blue() - b.blue()) <= tol;
    }
};

// A calendar on screen in June 2024 (1 June is a Saturday), on the 12th.
class CalendarOnScreenTest : public ::testing::Test {
protected:
    TScopedClock clock{2024, 6, 12, 8, 0, 0};
    TCalendarHost host;
    TTestCalendar& cal = *host.cal;
};

inline std::ostream& operator<<(std::ostream& os, const QColor& c) {
    return os << c.name().toStdString();
}
