#pragma once

#include <QString>

class QGraphicsDropShadowEffect;

// Theme colours of the brand, read from the colour object on every call.
class AppColor
{
public:
    static AppColor *instance();

    QString appTheme() const;
    QString appButton() const;
    QString appButtonHover() const;
    QString appGradientButtonBegin() const;
    QString appGradientButtonEnd() const;
    QString appGradientButtonHoverBegin() const;
    QString appGradientButtonHoverEnd() const;
    QString appButtonShadow() const;
    QString appButtonText() const;
    QString appButtonLight() const;
    QString sliderHandle() const;
    QString appMenuActive() const;
    QString appSubmenuActive() const;
    QString menuHelpTranslate() const;
    QString menuHelpTranslateHover() const;
    QString navGradientBegin() const;
    QString navGradientEnd() const;
    QString navSearchEditBack() const;
    QString navSearchEditText() const;
    QString navPasteButton() const;
    QString navPasteButtonHover() const;
    QString navPasteButtonText() const;
    QString badge() const;
    QString howToDownloadBack() const;

    void appThemeRgba(int &r, int &g, int &b, int &a) const;
    void appButtonShadowRgba(int &r, int &g, int &b, int &a) const;

    // A new effect without parent; the caller owns it. The shadow lies 2 px
    // to the right and 4 px below.
    QGraphicsDropShadowEffect *buttonShadowEffect() const;

private:
    AppColor() = default;
};
