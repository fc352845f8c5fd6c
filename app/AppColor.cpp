/*
 * Serves the brand's theme colours straight from the shared g_colorJson object, without caching
 * any of them. Plain getters fetch a text by key, while the component readers join a prefix with a
 * channel letter and fetch integers. The accent is validated first and falls back to a built-in
 * colour, and its hover and faint variants derive from that result. loadAppConfig must have filled
 * g_colorJson before these values are used.
 */
#include "app/AppColor.h"

#include "app/AppConfig.h"
#include "app/StyleHelpers.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QRegularExpression>

namespace {

// A key that is absent or holds no string gives an empty text, not an error.
QString colorText(const char *key)
{
    return g_colorJson.value(QLatin1String(key)).toString();
}

// QJsonValue::toInt gives 0 for a missing member and also for a number written as a string, such
// as "255".
int colorInt(const QString &key)
{
    return g_colorJson.value(key).toInt();
}

// For the prefix "appTheme" the keys are appThemeR, appThemeG, appThemeB and appThemeA. A missing
// A key sets alpha to 0, which is fully transparent.
void readRgba(const QString &prefix, int &r, int &g, int &b, int &a)
{
    r = colorInt(prefix + QLatin1Char('R'));
    g = colorInt(prefix + QLatin1Char('G'));
    b = colorInt(prefix + QLatin1Char('B'));
    a = colorInt(prefix + QLatin1Char('A'));
}

// The accent goes into style sheets, page scripts and painters that read
// only "rgba(r, g, b, a)", so a brand's accent is taken in that form alone.
bool isRgbaText(const QString &text)
{
    // Built once, since accent() runs this check on every call. Anchoring rejects text around the
    // form; alpha may be 0, 0.7, 1 or .5, but not a percentage.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        QStringLiteral("rgba\\(\\s*\\d+\\s*,\\s*\\d+\\s*,\\s*\\d+\\s*,\\s*(?:[01](?:\\.\\d*)?|\\.\\d+)\\s*\\)")));
    // The pattern fixes the shape, the parser the ranges.
    return form.match(text).hasMatch() && colorFromRgba(text).isValid();
}

} // namespace

AppColor *AppColor::instance()
{
    static AppColor *const color = new AppColor;
    return color;
}

QString AppColor::appTheme() const { return colorText("appTheme"); }
QString AppColor::appButton() const { return colorText("appButton"); }
QString AppColor::appButtonHover() const { return colorText("appButtonHover"); }
QString AppColor::appGradientButtonBegin() const { return colorText("appGradientButtonBegin"); }
QString AppColor::appGradientButtonEnd() const { return colorText("appGradientButtonEnd"); }
QString AppColor::appGradientButtonHoverBegin() const { return colorText("appGradientButtonHoverBegin"); }
QString AppColor::appGradientButtonHoverEnd() const { return colorText("appGradientButtonHoverEnd"); }
QString AppColor::appButtonShadow() const { return colorText("appButtonShadow"); }
QString AppColor::appButtonText() const { return colorText("appButtonText"); }
QString AppColor::appButtonDisabled() const { return colorText("appButtonDisabled"); }
QString AppColor::appButtonDisabledText() const { return colorText("appButtonDisabledText"); }
QString AppColor::appAccentText() const { return colorText("appAccentText"); }
QString AppColor::appButtonLight() const { return colorText("appButtonLight"); }
QString AppColor::sliderHandle() const { return colorText("sliderHandle"); }
QString AppColor::appMenuActive() const { return colorText("appMenuActive"); }
QString AppColor::appSubmenuActive() const { return colorText("appSubmenuActive"); }
QString AppColor::menuHelpTranslate() const { return colorText("menuHelpTranslate"); }
QString AppColor::menuHelpTranslateHover() const { return colorText("menuHelpTranslateHover"); }
QString AppColor::navGradientBegin() const { return colorText("navGradientBegin"); }
QString AppColor::navGradientEnd() const { return colorText("navGradientEnd"); }
QString AppColor::navSearchEditBack() const { return colorText("navSearchEditBack"); }
QString AppColor::navSearchEditText() const { return colorText("navSearchEditText"); }
QString AppColor::navPasteButton() const { return colorText("navPasteButton"); }
QString AppColor::navPasteButtonHover() const { return colorText("navPasteButtonHover"); }
QString AppColor::navPasteButtonText() const { return colorText("navPasteButtonText"); }
QString AppColor::badge() const { return colorText("badge"); }
QString AppColor::howToDownloadBack() const { return colorText("howToDownloadBack"); }

QString AppColor::accent()
{
    const QString brand = colorText("accent");
    return isRgbaText(brand) ? brand : QStringLiteral("rgba(83, 251, 213, 1)");
}

// On the built-in accent, accentAt(0.25) gives "rgba(83, 251, 213, 0.25)", and an alpha of 1.5 is
// clamped to 1.
QString AppColor::accentAt(double alpha)
{
    const QColor colour = colorFromRgba(accent());
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(qBound(0.0, alpha, 1.0));
}

QString AppColor::accentHover()
{
    return accentAt(0.7);
}

void AppColor::appThemeRgba(int &r, int &g, int &b, int &a) const
{
    readRgba(QStringLiteral("appTheme"), r, g, b, a);
}

void AppColor::appButtonShadowRgba(int &r, int &g, int &b, int &a) const
{
    readRgba(QStringLiteral("appButtonShadow"), r, g, b, a);
}

QGraphicsDropShadowEffect *AppColor::buttonShadowEffect() const
{
    int r = 0, g = 0, b = 0, a = 0;
    appButtonShadowRgba(r, g, b, a);
    auto *effect = new QGraphicsDropShadowEffect;
    effect->setBlurRadius(16);
    // QColor takes alpha as an integer from 0 to 255, unlike the 0 to 1 fraction in the accent
    // text.
    effect->setColor(QColor(r, g, b, a));
    // This sets both axes, so it has to come before setXOffset, which then replaces x alone and
    // leaves (2, 4).
    effect->setOffset(4);
    effect->setXOffset(2);
    return effect;
}
