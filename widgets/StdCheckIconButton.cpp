/*
 * Draws a check box as a label inside a push button and keeps image, text padding and font in step
 * with the button's height. A toggle swaps the pixmap and a resize rescales the label; both then
 * pass the current sheet back through setStyleSheet, which adds the parts that are missing.
 * m_iconSize links the label and the sheet, so it is updated before either is set.
 */
#include "widgets/StdCheckIconButton.h"

#include "widgets/WindowLook.h"

#include <QHBoxLayout>
#include <QLabel>

StdCheckIconButton::StdCheckIconButton(QWidget *parent)
    : QPushButton(parent)
    , m_unchecked(QStringLiteral(":/image/paste_url/checkbox.png"))
    , m_checked(QStringLiteral(":/image/paste_url/%1/checkbox_checked.png").arg(QStringLiteral(VELKORA_BRAND_KEY)))
{
    WindowLook::setTranslucent(this);
    setCheckable(true);
    // An empty sheet still installs the base rules and the size rules for the initial height of
    // 30.
    setStyleSheet(QString());

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setMinimumSize(m_iconSize, m_iconSize);
    m_iconLabel->setMaximumSize(m_iconSize, m_iconSize);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setPixmap(m_unchecked);
    // At the left edge: the generated sheet pads the text past it.
    m_layout->addWidget(m_iconLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);

    connect(this, &QAbstractButton::toggled, this, &StdCheckIconButton::onToggled);
}

QString StdCheckIconButton::baseStyleSheet()
{
    return QStringLiteral("StdCheckIconButton { border: 0; color: #707070; background-color: #fff; } "
                          "StdCheckIconButton[checked=\"true\"] { padding-bottom: 0; } "
                          "StdCheckIconButton:hover { color: #4F4F4F; } ");
}

// Integer arithmetic throughout: a height of 30 gives a left padding of 30 * 2 / 3 + 6 = 26 px and
// a font of 18 px.
QString StdCheckIconButton::sizeStyleSheet(int iconSize)
{
    return QStringLiteral("StdCheckIconButton{ padding-left: %1px; text-align: left; font-size: %2px; } ")
        .arg(iconSize * 2 / 3 + 6)
        .arg(iconSize * 3 / 5);
}

void StdCheckIconButton::setStyleSheet(const QString &sheet)
{
    QString result = sheet;
    const QString base = baseStyleSheet();
    // The handlers below feed styleSheet() back in, so without this test each toggle would put
    // another copy of the base in front.
    if (!sheet.contains(base))
        result = base + sheet;
    // Each new height appends its own size sheet; earlier ones stay and the
    // last one wins.
    const QString size = sizeStyleSheet(m_iconSize);
    if (!sheet.contains(size))
        result += size;
    // The qualified call is needed: an unqualified one would find this method again and recurse
    // without end.
    QWidget::setStyleSheet(result);
}

void StdCheckIconButton::onToggled(bool checked)
{
    m_iconLabel->setPixmap(checked ? m_checked : m_unchecked);
    // Evaluates the [checked="true"] rule again.
    setStyleSheet(styleSheet());
}

void StdCheckIconButton::resizeEvent(QResizeEvent *)
{
    m_iconSize = geometry().height();
    m_iconLabel->setMinimumSize(m_iconSize, m_iconSize);
    m_iconLabel->setMaximumSize(m_iconSize, m_iconSize);
    setStyleSheet(styleSheet());
}
