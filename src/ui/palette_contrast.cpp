// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/palette_contrast.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

// Works out WCAG contrast and shifts colours until they can be read. Each sRGB channel is made
// linear and weighted into a luminance, and two luminances give a ratio. readable_on compares that
// ratio with kReadableContrast while it blends the text towards a stronger colour, and
// readable_disabled_text applies this to the palette's base colours.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

}  // namespace

// The order of the colours does not matter. The 0.05 keeps black from dividing by zero: white on
// black is 1.05 / 0.05 = 21.
double contrast_ratio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Steps of 5% are tried nearest first; step 20 is `strong` itself. In the fallback the ratios of
// black and white multiply to 21, so the larger is at least 4.58.
QColor readable_on(const QColor& text, const QColor& background, const QColor& strong)
{
    if (contrast_ratio(text, background) >= kReadableContrast)
        return text;
    for (int step = 1; step <= 20; ++step) {
        const QColor candidate = mixed(text, strong, step / 20.0);
        if (contrast_ratio(candidate, background) >= kReadableContrast)
            return candidate;
    }
    // The palette's own text does not read either: black or white does.
    return contrast_ratio(Qt::black, background) >= contrast_ratio(Qt::white, background) ? QColor(Qt::black)
                                                                                          : QColor(Qt::white);
}

QColor readable_disabled_text(const QPalette& palette)
{
    const QColor strong = palette.color(QPalette::Active, QPalette::Text);
    // Each pass starts from the colour the last one returned, so shifts add up.
    QColor text = palette.color(QPalette::Disabled, QPalette::Text);
    // The cells of a switched-off row sit on the view's base, active or not.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        text = readable_on(text, palette.color(group, QPalette::Base), strong);
    return text;
}

}  // namespace tarvex
