#pragma once

#include <QProxyStyle>

// The style of the option menu's Language submenu: its icons (the check
// mark of the current language) are drawn at 12 x 12 pixels. It has no base
// style of its own, so it follows the application's.
class OptionLangStyle : public QProxyStyle
{
    Q_OBJECT
public:
    OptionLangStyle();
    ~OptionLangStyle() override;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};
