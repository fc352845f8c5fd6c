/*
 * Turns clicks and drags on the title bar into actions on m_parentWindow, which may be null and is
 * checked before each use. The maximise and restore buttons swap places while the window's own
 * state decides what happens. The option button builds a popup menu that leads to the update check
 * and the About dialog. Presses, moves and releases share m_bPressed and m_dragPos to drag the
 * window, and a resize puts the window buttons back at the right edge and hides an open menu.
 */
#include "shell/VelkoraMainTitleWd.h"

#include "app/AppUrl.h"
#include "app/Pages.h"
#include "app/FileHelpers.h"
#include "app/StoragePath.h"
#include "app/TextHelpers.h"
#include "shell/LanguageSwitch.h"
#include "shell/TitleBarLook.h"
#include "shell/UpgradeActions.h"
#include "ui_VelkoraMainTitleWd.h"

#include <QAction>
#include <QDebug>
#include <QMenu>
#include <QMouseEvent>

VelkoraMainTitleWd::VelkoraMainTitleWd(QWidget *parent)
    : LanguageMenuWidget(parent)
    , ui(new Ui::VelkoraMainTitleWd)
{
    ui->setupUi(this);
    // Where resizeEvent puts the window buttons: with the form's wider
    // margin, every later run of the layout (a button of the pair shown
    // for the other after maximising) moved them 6 px away from there.
    QMargins margins = ui->horizontalLayout_4->contentsMargins();
    margins.setRight(kButtonsRightGap);
    ui->horizontalLayout_4->setContentsMargins(margins);
    for (QPushButton *button : {ui->title_resbtn, ui->title_minbtn, ui->title_maxbtn, ui->title_closebtn,
                                ui->title_optbtn, ui->title_question_btn})
        button->raise();
    setMouseTracking(true);
    // Looked up once: if the bar or its parent is given a new parent later, this pointer does not
    // follow.
    m_parentWindow = parentWidget() ? parentWidget()->parentWidget() : nullptr;

    TitleBarLook::setWindowButtonSheets(TitleBarLook::BarTone::Dark, ui->title_closebtn, ui->title_maxbtn,
                                        ui->title_minbtn, ui->title_optbtn, ui->title_resbtn);

    setCursor(Qt::ArrowCursor);
    TitleBarLook::fillProductBlock(ui->label_logo, ui->appTitle, ui->appVersion);
    TitleBarLook::fitProductBlock(ui->widget_2);

    connect(ui->title_question_btn, &QPushButton::clicked, this, &VelkoraMainTitleWd::onHelpClicked);
    connect(ui->title_optbtn, &QPushButton::clicked, this, &VelkoraMainTitleWd::onOptBtnClicked);
    connect(ui->title_minbtn, &QPushButton::clicked, this, &VelkoraMainTitleWd::onMinBtnClicked);
    connect(ui->title_maxbtn, &QPushButton::clicked, this, &VelkoraMainTitleWd::onMaxBtnClicked);
    connect(ui->title_resbtn, &QPushButton::clicked, this, &VelkoraMainTitleWd::onResBtnClicked);
    ui->title_resbtn->hide();
    connect(ui->title_closebtn, &QPushButton::clicked, this, &VelkoraMainTitleWd::onCloseBtnClicked);

    // Sets the tooltips for the first time. Registration comes after it, when all the widgets a
    // language change touches exist.
    languageChanged();
    registerLanguageNotify();
}

VelkoraMainTitleWd::~VelkoraMainTitleWd()
{
    // Frees only the struct of pointers; the widgets and the option menu are children of the bar
    // and go with it.
    delete ui;
}

void VelkoraMainTitleWd::languageChanged()
{
    ui->retranslateUi(this);
    // The tooltips follow retranslateUi, so that texts from the form cannot replace them.
    ui->title_minbtn->setToolTip(smallLabelHtml(tr("Minimize")));
    ui->title_maxbtn->setToolTip(smallLabelHtml(tr("Maximize")));
    ui->title_resbtn->setToolTip(smallLabelHtml(tr("Restore")));
    ui->title_closebtn->setToolTip(smallLabelHtml(tr("Close")));
}

void VelkoraMainTitleWd::setVersionText(const QString &text)
{
    ui->appVersion->setText(text);
    // A new version text can change the width the block needs, so it is fitted again, as after the
    // first fill.
    TitleBarLook::fitProductBlock(ui->widget_2);
}

void VelkoraMainTitleWd::onMinBtnClicked()
{
    if (m_parentWindow)
        m_parentWindow->showMinimized();
    // The window goes from under the pointer and no leave event reaches the
    // button: it would still show its hover when the window comes back.
    ui->title_minbtn->setAttribute(Qt::WA_UnderMouse, false);
    ui->title_minbtn->update();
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

// Sets both buttons from one value, so exactly one of the pair is left to show whatever was
// clicked before.
void VelkoraMainTitleWd::onWindowShowState(bool maximized)
{
    ui->title_maxbtn->setVisible(!maximized);
    ui->title_resbtn->setVisible(maximized);
}

void VelkoraMainTitleWd::onCloseBtnClicked()
{
    // close() only sends a close event; the window's closeEvent can still refuse it.
    if (m_parentWindow)
        m_parentWindow->close();
}

void VelkoraMainTitleWd::onHelpClicked()
{
    openUrlInBrowser(AppUrl::instance()->pageServer() + QStringLiteral("/help-center/"));
}

void VelkoraMainTitleWd::onOptBtnClicked()
{
    qDebug() << "opt btn clicked\n";
    // Only the two visible entries are built; the menu of the last press
    // goes when a new one is built.
    delete m_optionMenu;
    m_optionMenu = new QMenu(this);
    m_optionMenu->setObjectName(QStringLiteral("option_menu"));

    // Owned by the menu, as is the About action, so deleting the old menu on the next press frees
    // both.
    auto *checkUpdate = new QAction(QIcon(QStringLiteral(":/image/opt_update@2x.png")), tr("Check for Updates"),
                                    m_optionMenu);
    connect(checkUpdate, &QAction::triggered, this, &VelkoraMainTitleWd::onOptCheckUpdate);
    const QString aboutText = AppUrl::instance()->useOemSitePage() ? tr("About %1").arg(QString()) : tr("About");
    auto *about = new QAction(QIcon(QStringLiteral(":/image/opt_about@2x.png")), aboutText, m_optionMenu);
    connect(about, &QAction::triggered, this, &VelkoraMainTitleWd::onOptAbout);
    m_optionMenu->addAction(checkUpdate);
    m_optionMenu->addSeparator();
    m_optionMenu->addAction(about);

    QPoint position = ui->title_optbtn->geometry().bottomLeft();
    position.rx() -= 140;
    position.ry() += 30;
    // popup() returns at once, unlike exec(), so the menu must outlive this call; m_optionMenu
    // keeps it for resizeEvent to hide and the next press to delete.
    m_optionMenu->popup(ui->title_optbtn->mapToGlobal(position));
}

void VelkoraMainTitleWd::clearOptionButtonHover()
{
    ui->title_optbtn->setAttribute(Qt::WA_UnderMouse, false);
    // repaint() draws at once where update() would wait for the event loop, so the hover is gone
    // before the caller goes on to the update check or the About dialog.
    ui->title_optbtn->repaint();
}

void VelkoraMainTitleWd::onOptCheckUpdate()
{
    clearOptionButtonHover();
    UpgradeActions::checkForUpdates(this);
}

void VelkoraMainTitleWd::onOptAbout()
{
    clearOptionButtonHover();
    Pages::instance()->openAboutDialog();
}

void VelkoraMainTitleWd::onUseLang(const QString &language)
{
    LanguageSwitch::apply(language);
}


void VelkoraMainTitleWd::onOpenSettingPage()
{
    emit sShowSettingPage();
}

void VelkoraMainTitleWd::onOpenHelpCenter()
{
    Pages::instance()->gotoHelp();
}

void VelkoraMainTitleWd::mousePressEvent(QMouseEvent *event)
{
    // Global coordinates, because the bar moves along with the window: a position local to the bar
    // would shift with every step of the drag.
    m_dragPos = event->globalPos();
    m_bPressed = true;
}

void VelkoraMainTitleWd::mouseMoveEvent(QMouseEvent *event)
{
    // With mouse tracking on, moves arrive with no button held as well; only those after a press
    // may drag.
    if (!m_bPressed || !m_parentWindow)
        return;
    const QPoint offset = event->globalPos() - m_dragPos;
    m_parentWindow->move(m_parentWindow->geometry().topLeft() + offset);
    // Each step counts from the last one. A cursor going from (500, 20) to (512, 25) moves the
    // window by (12, 5); without this update the next move would add those 12 and 5 pixels again.
    m_dragPos = event->globalPos();
}

void VelkoraMainTitleWd::mouseReleaseEvent(QMouseEvent *)
{
    m_bPressed = false;
}

void VelkoraMainTitleWd::resizeEvent(QResizeEvent *event)
{
    // QRect::right() is the last pixel inside, not the width: a bar 800 wide gives 799, so the
    // target is 789.
    TitleBarLook::moveRightEdgeTo(ui->title_syswd, rect().right() - kButtonsRightGap);

    onUseLang(StoragePath::savedLanguage());

    // An open popup does not follow the bar and would be left standing away from its button. It is
    // only hidden here; the next press on the option button deletes it.
    if (m_optionMenu && m_optionMenu->isVisible())
        m_optionMenu->hide();
    QWidget::resizeEvent(event);
}
