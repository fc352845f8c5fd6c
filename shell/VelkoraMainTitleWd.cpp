#include "shell/VelkoraMainTitleWd.h"

#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/FileHelpers.h"
#include "app/StoragePath.h"
#include "app/TextHelpers.h"
#include "ui_VelkoraMainTitleWd.h"

#include <QDebug>
#include <QMenu>
#include <QMouseEvent>

namespace {

// Each window button shows its picture, "_hover" under the mouse and
// "_hover_main" while pressed (the backslash escapes the at sign).
QString buttonSheet(const QString &objectName, const QString &stem)
{
    const QString base = QStringLiteral(":/image/title_tool/%1/").arg(QLatin1String(VelkoraMainTitleWd::kBrandKey)) + stem;
    return QStringLiteral("QPushButton#%1 {border-radius:4px; background: transparent; image: url(%2\\@2x.png); } "
                          "QPushButton#%1:hover {image: url(%2_hover\\@2x.png); } "
                          "QPushButton#%1:pressed {image: url(%2_hover_main\\@2x.png);}")
        .arg(objectName, base);
}

} // namespace

VelkoraMainTitleWd::VelkoraMainTitleWd(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VelkoraMainTitleWd)
{
    ui->setupUi(this);
    for (QPushButton *button : {ui->title_resbtn, ui->title_minbtn, ui->title_maxbtn, ui->title_closebtn,
                                ui->title_optbtn, ui->title_question_btn})
        button->raise();
    setMouseTracking(true);
    m_parentWindow = parentWidget() ? parentWidget()->parentWidget() : nullptr;

    ui->title_closebtn->setStyleSheet(buttonSheet(QStringLiteral("title_closebtn"), QStringLiteral("nav_close")));
    ui->title_maxbtn->setStyleSheet(buttonSheet(QStringLiteral("title_maxbtn"), QStringLiteral("nav_max")));
    ui->title_minbtn->setStyleSheet(buttonSheet(QStringLiteral("title_minbtn"), QStringLiteral("nav_min")));
    ui->title_optbtn->setStyleSheet(buttonSheet(QStringLiteral("title_optbtn"), QStringLiteral("nav_option")));
    ui->title_resbtn->setStyleSheet(buttonSheet(QStringLiteral("title_resbtn"), QStringLiteral("nav_restore")));

    setCursor(Qt::ArrowCursor);
    ui->appTitle->setText(AppInfo::instance()->appName());
    ui->label_logo->setPixmap(
        QPixmap(QStringLiteral(":/image/logo/%1/title_logo.png").arg(QLatin1String(kBrandKey))));
    ui->appVersion->setText(AppInfo::instance()->version());

    connect(ui->title_question_btn, &QPushButton::clicked, this, &VelkoraMainTitleWd::onHelpClicked);
    connect(ui->title_optbtn, &QPushButton::clicked, this, &VelkoraMainTitleWd::onOptBtnClicked);
    connect(ui->title_minbtn, &QPushButton::clicked, this, &VelkoraMainTitleWd::onMinBtnClicked);
    connect(ui->title_maxbtn, &QPushButton::clicked, this, &VelkoraMainTitleWd::onMaxBtnClicked);
    connect(ui->title_resbtn, &QPushButton::clicked, this, &VelkoraMainTitleWd::onResBtnClicked);
    ui->title_resbtn->hide();
    connect(ui->title_closebtn, &QPushButton::clicked, this, &VelkoraMainTitleWd::onCloseBtnClicked);

    languageChanged();
    registerLanguageNotify();
}

VelkoraMainTitleWd::~VelkoraMainTitleWd()
{
    delete ui;
}

void VelkoraMainTitleWd::languageChanged()
{
    ui->retranslateUi(this);
    ui->title_minbtn->setToolTip(smallLabelHtml(tr("Minimize")));
    ui->title_maxbtn->setToolTip(smallLabelHtml(tr("Maximize")));
    ui->title_resbtn->setToolTip(smallLabelHtml(tr("Restore")));
    ui->title_closebtn->setToolTip(smallLabelHtml(tr("Close")));
}

void VelkoraMainTitleWd::setVersionText(const QString &text)
{
    ui->appVersion->setText(text);
}

void VelkoraMainTitleWd::onMinBtnClicked()
{
    if (m_parentWindow)
        m_parentWindow->showMinimized();
}

void VelkoraMainTitleWd::onMaxBtnClicked()
{
    ui->title_maxbtn->hide();
    ui->title_resbtn->show();
    toggleMaximized();
}

void VelkoraMainTitleWd::onResBtnClicked()
{
    ui->title_maxbtn->show();
    ui->title_resbtn->hide();
    toggleMaximized();
}

// The window's real state decides, not the button that was pressed: the
// state may have changed by other means since.
void VelkoraMainTitleWd::toggleMaximized()
{
    if (!m_parentWindow)
        return;
    if (m_parentWindow->isMaximized())
        m_parentWindow->showNormal();
    else
        m_parentWindow->showMaximized();
}

void VelkoraMainTitleWd::onWindowShowState(bool maximized)
{
    ui->title_maxbtn->setVisible(!maximized);
    ui->title_resbtn->setVisible(maximized);
}

void VelkoraMainTitleWd::onCloseBtnClicked()
{
    if (m_parentWindow)
        m_parentWindow->close();
}

void VelkoraMainTitleWd::onHelpClicked()
{
    openUrlInBrowser(AppUrl::instance()->pageServer() + QStringLiteral("/help-center/"));
}

void VelkoraMainTitleWd::onOptBtnClicked()
{
    // Placeholder until the option menu is built.
    qDebug() << "[VelkoraMainTitleWd] option menu not available yet";
}

void VelkoraMainTitleWd::onUseLang(const QString &language)
{
    qDebug() << "[VelkoraMainTitleWd] language to apply:" << language;
}

void VelkoraMainTitleWd::mousePressEvent(QMouseEvent *event)
{
    m_dragPos = event->globalPos();
    m_bPressed = true;
}

void VelkoraMainTitleWd::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_bPressed || !m_parentWindow)
        return;
    const QPoint offset = event->globalPos() - m_dragPos;
    m_parentWindow->move(m_parentWindow->geometry().topLeft() + offset);
    m_dragPos = event->globalPos();
}

void VelkoraMainTitleWd::mouseReleaseEvent(QMouseEvent *)
{
    m_bPressed = false;
}

void VelkoraMainTitleWd::resizeEvent(QResizeEvent *event)
{
    QRect group = ui->title_syswd->geometry();
    group.moveRight(rect().right() - 10);
    ui->title_syswd->setGeometry(group);

    onUseLang(StoragePath::savedLanguage());

    if (m_optionMenu && m_optionMenu->isVisible())
        m_optionMenu->hide();
    QWidget::resizeEvent(event);
}
