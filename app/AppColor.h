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
    // A disabled accent button: a quiet grey button whose text still reads.
    QString appButtonDisabled() const;
    QString appButtonDisabledText() const;
    // Text in the accent's role (links, the current row, a ticked choice)
    // on white and light grey: the accent itself is too pale to read there.
    QString appAccentText() const;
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

    // The brand's accent (its "accent" key, "rgba(r, g, b, a)") of
    // confirming buttons and marks: a ground for appButtonText, never a text
    // colour on light grounds. A brand file without the key, or with another
    // form, keeps the mint accent, so no button loses its ground.
    static QString accent();
    // The brand's accent at another opacity ("rgba(r, g, b, alpha)", alpha
    // from 0 to 1 in place of the accent's own): the faint grounds and
    // hovers laid over white.
    static QString accentAt(double alpha);
    // The hover of accent buttons: the brand's accent at 0.7.
    static QString accentHover();

    void appThemeRgba(int &r, int &g, int &b, int &a) const;
    void appButtonShadowRgba(int &r, int &g, int &b, int &a) const;

    // A new effect without parent; the caller owns it. The shadow lies 2 px
    // to the right and 4 px below.
    QGraphicsDropShadowEffect *buttonShadowEffect() const;

private:
    AppColor() = default;
};
