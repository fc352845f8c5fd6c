/*
 * Presents one format as a checkable button filled with labels, and keeps the raw values next to
 * what is displayed. The extension is stored first; setQuality then combines it with the type to
 * choose the format label, and getOutputExt later reads the same two values. What is shown can
 * therefore differ from what is returned. Toggling the button only swaps the check picture, so the
 * checked state lives in the button that getButton hands out.
 */
#include "search/SearchListItemQualityWd.h"

#include "app/TextHelpers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char kBrandKey[] = "velkora";
const char kSmallText[] = "font-size: 12px; font-family: \"Open Sans\"; color: #585858;";
// The "--" of an unknown size is two thin strokes; the program draws its
// type unhinted, so they smear over two rows of pixels and turn light grey.
// In bold each stroke still covers a whole row in the text's colour.
const char kPlaceholderText[] = "font-size: 12px; font-family: \"Open Sans\"; font-weight: bold; color: #585858;";

// Texts of replies go into plain-text labels: markup in a reply must show
// as text, never render.
QLabel *plainLabel(QWidget *parent, const char *name, const QString &style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(style);
    return label;
}

// Ignores case, so "M3U8" and "m3u8" take the same branch.
bool sameText(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

SearchListItemQualityWd::SearchListItemQualityWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchListItemQualityWd"));
    setWindowTitle(QStringLiteral("SearchListItemQualityWd"));
    resize(263, 30);
    setMinimumSize(250, 30);
    setMaximumSize(16777215, 30);
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verizontalLayout_4"));
    outer->setSpacing(5);
    outer->setContentsMargins(0, 0, 0, 0);
    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("button"));
    m_button->setCheckable(true);
    m_button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setStyleSheet(QStringLiteral("border: none;"));
    outer->addWidget(m_button);

    // The labels are laid out inside the button. A QLabel without text interaction lets mouse
    // presses through to its parent, so a click on a label still toggles the row.
    auto *row = new QHBoxLayout(m_button);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(7);
    row->setContentsMargins(0, 0, 0, 0);
    m_checkLabel = new QLabel(m_button);
    m_checkLabel->setObjectName(QStringLiteral("checkLabel"));
    m_checkLabel->setFixedSize(16, 16);
    m_checkLabel->setScaledContents(true);
    m_checkLabel->setPixmap(QPixmap(QStringLiteral(":/image/checkable@2x.png")));
    row->addWidget(m_checkLabel);
    m_qualityLabel = plainLabel(m_button, "qualityLabel", QLatin1String(kSmallText));
    m_qualityLabel->setMinimumSize(44, 14);
    m_qualityLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_qualityLabel->setText(QStringLiteral("320k"));
    row->addWidget(m_qualityLabel);
    m_hqLabel = plainLabel(m_button, "hqLabel",
                           QStringLiteral("font-size: 14px; font-family: \"Open Sans\"; color: #000000;"));
    m_hqLabel->setFixedSize(28, 16);
    m_hqLabel->setScaledContents(true);
    m_hqLabel->clear();
    row->addWidget(m_hqLabel);
    row->addSpacing(10);
    m_formatLabel = plainLabel(m_button, "formatLabel", QLatin1String(kSmallText));
    m_formatLabel->setMinimumHeight(14);
    m_formatLabel->setText(QStringLiteral("MP3"));
    row->addWidget(m_formatLabel);
    row->addSpacing(5);
    m_sizeLabel = plainLabel(m_button, "sizeLabel", QLatin1String(kSmallText));
    m_sizeLabel->setMinimumHeight(14);
    // Like "320k" and "MP3" above, this is only an initial text; it stays on screen until setSize
    // replaces it.
    m_sizeLabel->setText(QStringLiteral("720.43M"));
    row->addWidget(m_sizeLabel);
    row->addStretch();

    connect(m_button, &QAbstractButton::toggled, this, &SearchListItemQualityWd::onButtonToggled);
}

QAbstractButton *SearchListItemQualityWd::getButton() const
{
    return m_button;
}

// Types 1, 2 and 4 set the type, the badge flag and the format label. With another value, such as
// 3, those keep what an earlier call left, and only the quality text changes.
void SearchListItemQualityWd::setQuality(int type, bool badge, const QString &quality)
{
    m_quality = quality.toLower();
    // The badge label only ever receives a picture here, never loses one.
    if (type == 1) {
        m_type = type;
        m_badge = badge;
        if (badge)
            m_hqLabel->setPixmap(QPixmap(QStringLiteral(":/image/quality_HQ@2x.png")));
        // An m3u8 entry is labelled MP3 here, although getOutputExt still returns m3u8 for it.
        m_formatLabel->setText(sameText(m_ext, "m3u8") ? QStringLiteral("MP3") : m_ext.toUpper());
    } else if (type == 2) {
        m_type = type;
        m_badge = badge;
        if (badge)
            m_hqLabel->setPixmap(QPixmap(QStringLiteral(":/image/quality_HD@2x.png")));
        // This comes after the HD picture and does not look at the badge flag, so "1440p" and
        // "2160p" get their own picture either way. m_quality is already in lower case, so "2160P"
        // matches too.
        if (m_quality == QLatin1String("1440p"))
            m_hqLabel->setPixmap(QPixmap(QStringLiteral(":/image/quality_2K@2x.png")));
        else if (m_quality == QLatin1String("2160p"))
            m_hqLabel->setPixmap(QPixmap(QStringLiteral(":/image/quality_4K@2x.png")));
        // Both m3u8 and mpd are shown as MP4, while getOutputExt returns the stored extension for
        // this type.
        m_formatLabel->setText(sameText(m_ext, "m3u8") || sameText(m_ext, "mpd") ? QStringLiteral("MP4")
                                                                                   : m_ext.toUpper());
    } else if (type == 4) {
        m_type = type;
        m_badge = badge;
        m_formatLabel->setText(m_ext.toUpper());
    }
    m_qualityLabel->setText(m_quality);
    // An entry the page gave no quality shows its format first, not a gap.
    m_qualityLabel->setVisible(!m_quality.trimmed().isEmpty());
}

void SearchListItemQualityWd::setSize(const QString &size)
{
    // True for text made of dashes alone: "--" has 2 dashes in 2 characters. Empty text has to be
    // ruled out first, since 0 equals 0 as well.
    const bool placeholder = !size.isEmpty() && size.count(QLatin1Char('-')) == size.size();
    // Set on every call, so a label that showed a placeholder returns to the normal weight once a
    // real size arrives.
    m_sizeLabel->setStyleSheet(QLatin1String(placeholder ? kPlaceholderText : kSmallText));
    m_sizeLabel->setText(localizeSizeText(size.toUpper()));
}

QString SearchListItemQualityWd::getOutputExt() const
{
    // Before setQuality has run the type is 0, so the stored extension comes back unchanged.
    if (m_type != 1)
        return m_ext;
    // A match returns the extension in its stored case, so "M4A" stays "M4A". Another type 1
    // extension, such as webm, falls through to "mp3".
    if (sameText(m_ext, "m3u8") || sameText(m_ext, "m4a") || sameText(m_ext, "mpd"))
        return m_ext;
    return QStringLiteral("mp3");
}

void SearchListItemQualityWd::onButtonToggled(bool checked)
{
    m_checkLabel->setPixmap(checked ? QPixmap(QStringLiteral(":/image/checked@2x_%1.png").arg(QLatin1String(kBrandKey)))
                                    : QPixmap(QStringLiteral(":/image/checkable@2x.png")));
}
