#include "widgets/MenuButton.h"

#include "app/AppColor.h"
#include "ui_MenuButton.h"

namespace {

const char kCheckedTitle[] = "color: #FFFFFF;";
const char kUncheckedTitle[] = "color: #5C5C5C;";

QString menuButtonSheet()
{
    return QStringLiteral(
               "QPushButton {background:transparent; text-align: left; padding-left:57px; font-size: 14px; "
               "font-weight:400; color: #FFFFFF; border-radius:0px; line-height: 22px; }"
               " "
               "QPushButton QLabel {font-size:14px; font-weight:400; color: #5C5C5C; }"
               "QPushButton[checked=\" true \"] QLabel {color: #FFFFFF; }"
               "QPushButton #number {border-radius:3px; line-height: 13px; text-align: center; font-size:11px; "
               "font-weight:600; color: #FFFFFF; background:%1; }"
               "QPushButton:checked{ background: %2; }"
               "QPushButton:!checked:hover { background: %3; }")
        .arg(AppColor::instance()->badge())
        .arg(QStringLiteral("rgba(83, 170, 255, 1)"))
        .arg(QStringLiteral("rgba(217, 236, 255, 1)"));
}

} // namespace

MenuButton::MenuButton(QWidget *parent)
    : QPushButton(parent)
    , m_ui(new Ui::MenuButton)
{
    m_ui->setupUi(this);
    setStyleSheet(menuButtonSheet());

    setCheckable(true);
    setAutoExclusive(true);
    m_ui->head->setAttribute(Qt::WA_TranslucentBackground);
    m_ui->title->setAttribute(Qt::WA_TranslucentBackground);
    m_ui->tail->setAttribute(Qt::WA_TranslucentBackground);
    m_ui->head->setScaledContents(true);
    m_ui->tail->setScaledContents(true);
    m_ui->tail->hide();
    m_ui->number->hide();

    connect(this, &QAbstractButton::toggled, this, &MenuButton::onToggled);
}

MenuButton::~MenuButton()
{
    delete m_ui;
}

void MenuButton::setTitle(const QString &title)
{
    m_ui->title->setText(title);
    m_ui->title->setGeometry(36, 0, width() - 36, height());
}

void MenuButton::setIcons(const QPixmap &normal, const QPixmap &checked)
{
    m_normalIcon = normal;
    m_checkedIcon = checked;
    m_ui->head->setGeometry(11, (height() - 16) / 2, 16, 16);
    m_ui->head->setPixmap(isChecked() ? m_checkedIcon : m_normalIcon);
}

void MenuButton::setTailPixmap(const QPixmap &pixmap)
{
    m_ui->tail->setPixmap(pixmap);
    m_ui->tail->setGeometry(width() - 14 - 5, (height() - 14) / 2, 14, 14);
}

void MenuButton::setNumberGeometry(const QRect &geometry)
{
    m_ui->number->setGeometry(geometry);
}

void MenuButton::setNumber(uint number)
{
    QRect badge = m_ui->number->geometry();
    if (number > 99) {
        m_ui->number->setText(QStringLiteral("99+"));
        badge.setWidth(24);
    } else {
        m_ui->number->setText(QString::number(number));
        badge.setWidth(20);
    }
    m_ui->number->setGeometry(badge);
    m_ui->number->setAlignment(Qt::AlignCenter);
}

void MenuButton::onToggled(bool checked)
{
    m_ui->tail->setVisible(checked);
    if (checked) {
        m_ui->head->setPixmap(m_checkedIcon);
        m_ui->title->setStyleSheet(QLatin1String(kCheckedTitle));
    } else {
        m_ui->head->setPixmap(m_normalIcon);
        m_ui->title->setStyleSheet(QLatin1String(kUncheckedTitle));
    }
    // State-dependent rules are evaluated only when a sheet is applied.
    setStyleSheet(styleSheet());
}

void MenuButton::showUncheckedLook()
{
    m_ui->head->setPixmap(m_normalIcon);
    m_ui->title->setStyleSheet(QLatin1String(kUncheckedTitle));
}

void MenuButton::enterEvent(QEvent *event)
{
    if (!isChecked()) {
        showUncheckedLook();
        setStyleSheet(styleSheet());
    }
    QWidget::enterEvent(event);
}

void MenuButton::leaveEvent(QEvent *event)
{
    if (!isChecked())
        showUncheckedLook();
    setStyleSheet(styleSheet());
    QWidget::leaveEvent(event);
}
