/*
 * Keeps one browser view inside a container widget and turns the end of its loads into
 * loadFinished or loadFailed. createView has to run before either navigation call has an effect.
 * The view is a child of the container and is known to the bridge by its page id, which the
 * destructor uses to withdraw it.
 */
#include "web/LinkWebBoard.h"

#include "platform/cef/QCefSetting.h"
#include "ui_LinkWebBoard.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "widgets/WindowLook.h"

#include <QTimer>
#include <QVBoxLayout>

LinkWebBoard::LinkWebBoard(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LinkWebBoard)
{
    ui->setupUi(this);
    WindowLook::setTranslucent(this);
    ui->linkWebView->hide();
}

LinkWebBoard::~LinkWebBoard()
{
    // The bridge must not keep a view that goes with the board.
    if (m_view) {
        if (CefBridge *bridge = CefBridge::instance())
            bridge->closeAppView(m_view->pageId(), -1);
    }
    // Frees only the struct of pointers; the widgets are children of the board and go with it.
    delete ui;
}

QWidget *LinkWebBoard::container() const
{
    return ui->linkWebView;
}

void LinkWebBoard::createView()
{
    if (m_view)
        return;
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    setting.setJavascriptAccessClipboard(true);
    CefBridge *bridge = CefBridge::instance();
    const int pageId = bridge->newPageId(false);
    m_view = new CefViewWidget(QStringLiteral("about:blank"), &setting, -1, ui->linkWebView);
    m_view->setPageId(pageId);
    auto *layout = new QVBoxLayout(ui->linkWebView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    bridge->addAppView(m_view);
    connect(m_view, &CefViewWidget::sLoadFinished, this, &LinkWebBoard::onLoadFinished);
}

void LinkWebBoard::navigateToUrl(const QString &url)
{
    if (m_view)
        m_view->navigateToUrl(url);
}

void LinkWebBoard::navigateWithType(int pageType, const QString &url)
{
    if (!m_view)
        return;
    m_view->navigateToUrl(url);
    m_view->setPageType(pageType);
}

void LinkWebBoard::repaintWd()
{
    repaint();
    // The container is the timer's context object, so a board destroyed within the delay drops the
    // repaint.
    QTimer::singleShot(kContainerRepaintMs, ui->linkWebView, qOverload<>(&QWidget::repaint));
}

void LinkWebBoard::onLoadFinished(bool ok)
{
    // Shown after a failure too, and before the signal goes out, so receivers find the container
    // visible.
    ui->linkWebView->show();
    if (ok)
        emit loadFinished();
    else
        emit loadFailed();
}
