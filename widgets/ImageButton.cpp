/*
 * Keeps an icon and a style sheet for the resting and the highlighted look and swaps both together
 * as the pointer enters or leaves or the selection changes. The sheets are built in setTextColors
 * and sit on the whole widget, from where they reach its labels. While the button is selected, the
 * pointer changes only the cursor.
 */
#include "widgets/ImageButton.h"

#include "ui_ImageButton.h"

#include <QPixmap>

ImageButton::ImageButton(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::image_buttonClass)
{
    m_ui->setupUi(this);
    setMouseTracking(true);
    // Pixmaps of other sizes are scaled to the label's fixed 16 x 16.
    m_ui->icon->setScaledContents(true);
    m_selected = false;
    m_ui->horizontalLayout->setSpacing(8);
    m_ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_ui->icon->setFixedSize(16, 16);
    // Builds both sheets now, so setSelected and the hover handlers have them even if the owner
    // sets no colours.
    setTextColors(QStringLiteral("#6B6B6B"), QStringLiteral("#1C8DFC"), QStringLiteral("#1C8DFC"));
}

ImageButton::~ImageButton()
{
    // Frees only the struct of pointers; the widgets it points to are children and go with this
    // one.
    delete m_ui;
}

void ImageButton::showIcon(const QString &path)
{
    m_ui->icon->setPixmap(QPixmap(path));
}

// Shows the normal icon whatever the selection, so call setSelected after this.
void ImageButton::setIcons(const QString &normal, const QString &hover, const QString &selected)
{
    m_normalIcon = normal;
    m_hoverIcon = hover;
    m_selectedIcon = selected;
    showIcon(m_normalIcon);
}

void ImageButton::setText(const QString &text)
{
    m_ui->text->setText(text);
}

void ImageButton::setTextColors(const QString &normal, const QString &hover, const QString &selected)
{
    m_normalColor = normal;
    m_hoverColor = hover;
    m_selectedColor = selected;
    // Each half has its own %1 and is filled before the two are joined: the first with the normal
    // colour, the hover rule with the selected one.
    m_normalSheet = QStringLiteral("QLabel{font-weight:460;font-size: 14px;;line-height: 16px;color:%1}").arg(normal)
        + QStringLiteral("QLabel:hover{font-weight:460;font-size: 14px;;line-height: 16px;color:%1}").arg(selected);
    m_selectedSheet = QStringLiteral("QLabel{font-weight:460;font-size: 14px;line-height: 16px;;color:%1}").arg(selected);
    // Applies the normal sheet even to a selected button, so setSelected has to follow here too.
    setStyleSheet(m_normalSheet);
}

void ImageButton::setSelected(bool selected)
{
    // Deselecting under the pointer gives the normal look until the pointer enters again.
    m_selected = selected;
    setStyleSheet(selected ? m_selectedSheet : m_normalSheet);
    showIcon(selected ? m_selectedIcon : m_normalIcon);
}

void ImageButton::mousePressEvent(QMouseEvent *event)
{
    emit sClicked();
    QWidget::mousePressEvent(event);
}

void ImageButton::enterEvent(QEvent *event)
{
    setCursor(Qt::PointingHandCursor);
    if (!m_selected) {
        showIcon(m_hoverIcon);
        setStyleSheet(m_selectedSheet);
    }
    QWidget::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent *event)
{
    if (!m_selected) {
        showIcon(m_normalIcon);
        setStyleSheet(m_normalSheet);
    }
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}
