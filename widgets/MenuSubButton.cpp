#include "widgets/MenuSubButton.h"

#include "ui_MenuSubButton.h"

MenuSubButton::MenuSubButton(QWidget *parent)
    : QPushButton(parent)
    , m_ui(new Ui::MenuSubButton)
{
    m_ui->setupUi(this);

    setCheckable(true);
    setAutoExclusive(true);
    m_ui->head->setAttribute(Qt::WA_TranslucentBackground);
    m_ui->title->setAttribute(Qt::WA_TranslucentBackground);
    m_ui->tail->setAttribute(Qt::WA_TranslucentBackground);
    m_ui->head->setScaledContents(true);
    m_ui->tail->setScaledContents(true);
    m_ui->tail->hide();
    m_ui->number->hide();

    connect(this, &QAbstractButton::toggled, this, &MenuSubButton::onToggled);
}

MenuSubButton::~MenuSubButton()
{
    delete m_ui;
}

void MenuSubButton::setTitle(const QString &title)
{
    m_ui->title->setText(title);
    m_ui->title->setGeometry(36, 0, width() - 36, height());
}

void MenuSubButton::setIcons(const QPixmap &normal, const QPixmap &checked)
{
    m_normalIcon = normal;
    m_checkedIcon = checked;
    m_ui->head->setGeometry(11, (height() - 14) / 2, 14, 14);
    m_ui->head->setPixmap(m_normalIcon);
}

void MenuSubButton::setTailPixmap(const QPixmap &pixmap)
{
    m_ui->tail->setPixmap(pixmap);
    m_ui->tail->setGeometry(width() - 14 - 5, (height() - 14) / 2, 14, 14);
}

void MenuSubButton::setNumberGeometry(const QRect &geometry)
{
    m_ui->number->setGeometry(geometry);
}

void MenuSubButton::setNumber(uint number)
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
    m_ui->number->setVisible(number != 0);
}

void MenuSubButton::onToggled(bool checked)
{
    m_ui->tail->setVisible(checked);
    m_ui->head->setPixmap(checked ? m_checkedIcon : m_normalIcon);
    setStyleSheet(styleSheet());
}
