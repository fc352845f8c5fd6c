/*
 * Each request method emits the signal of the same name with an s in front; directly connected
 * slots run before the call returns, and with nothing connected the request is lost.
 */
#include "app/Pages.h"

Pages *Pages::instance()
{
    // Made at the first call and never deleted, so the pointer stays valid even while static
    // objects are destroyed at exit.
    static Pages *const pages = new Pages;
    return pages;
}

void Pages::browseFirstPage()
{
    emit sBrowseFirstPage();
}

void Pages::openFrameUrl(QString url)
{
    emit sOpenFrameUrl(url);
}

void Pages::openFullWebviewUrl(QString url)
{
    emit sOpenFullWebviewUrl(url);
}

void Pages::openGiftWebView()
{
    emit sOpenGiftWebView();
}

void Pages::gotoHome()
{
    emit sGotoHome();
}

void Pages::gotoDownloaded()
{
    emit sGotoDownloaded();
}

void Pages::gotoHelp()
{
    emit sGotoHelp();
}

void Pages::openAboutDialog()
{
    emit sOpenAboutDialog();
}

void Pages::showSettingPage()
{
    emit sShowSettingPage();
}

void Pages::searchPlaylistUrl(QString url)
{
    emit sSearchPlaylistUrl(url);
}

void Pages::browseUrl(QString url, bool bnew)
{
    emit sBrowseUrl(url, bnew);
}
