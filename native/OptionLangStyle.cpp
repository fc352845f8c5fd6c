/*
 * Narrows one metric, the small icon size, and leaves the others to the proxied style underneath.
 */
#include "native/OptionLangStyle.h"

OptionLangStyle::OptionLangStyle() = default;

OptionLangStyle::~OptionLangStyle() = default;

int OptionLangStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == QStyle::PM_SmallIconSize)
        return 12;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
