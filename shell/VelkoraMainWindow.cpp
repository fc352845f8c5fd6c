#include "shell/VelkoraMainWindow.h"

#include "app/AppInfo.h"
#include "app/LinkTranslatorManage.h"
#include "store/Config.h"
#include "widgets/MainWindowPointer.h"

#include <QCloseEvent>
#include <QDebug>
#include <QLabel>

VelkoraMainWindow::VelkoraMainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowTitle(AppInfo::instance()->appName());
    auto *label = new QLabel(AppInfo::instance()->appName(), this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(1100, 720);
    g_mainWindow = this;
}

VelkoraMainWindow::~VelkoraMainWindow()
{
    if (g_mainWindow == this)
        g_mainWindow = nullptr;
}

void VelkoraMainWindow::onRaiseRequested()
{
    if (isMinimized()) {
        showNormal();
    } else if (isVisible()) {
        raise();
        activateWindow();
    }
}

void VelkoraMainWindow::onQuitRequested()
{
    runExitSequence();
}

void VelkoraMainWindow::closeEvent(QCloseEvent *event)
{
    if (!m_quitting)
        runExitSequence();
    QMainWindow::closeEvent(event);
}

void VelkoraMainWindow::runExitSequence()
{
    if (m_quitting)
        return;
    m_quitting = true;
    LinkTranslatorManage::instance()->releaseTranslator();
    Config::quitApp();
}
