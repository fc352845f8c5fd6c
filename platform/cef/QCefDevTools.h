#pragma once

class QWebEngineView;
class QWidget;

// The browser's developer tools in a window of the program's own, for the
// debug mode (a "debug" folder beside the program). Only the user at the
// screen reaches them: the browser opens no remote-debugging port, which
// every local account could reach and through which it could read the
// pages' cookies and run script in a page that holds the bridge.
class QCefDevTools
{
public:
    // Opens, or brings back, the tools of the page whose view holds widget,
    // or of the first page in widget's window; null when there is no page.
    static QWebEngineView *openFor(QWidget *widget);
};
