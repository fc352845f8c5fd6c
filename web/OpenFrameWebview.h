#pragma once

#include "web/FramedWebDialog.h"

#include <QPointer>

class CefViewWidget;

namespace Ui {
class OpenFrameWebView;
}

// One web page in a frameless, translucent window with a thin rounded
// frame, a drag strip along the top and a close button. The page is an app
// view of type PAGE_FRAME_DIALOG. Unless the dialog closes silently, its
// page is told "window.timeLeft();" as the dialog closes.
class OpenFrameWebview : public FramedWebDialog
{
    Q_OBJECT
public:
    explicit OpenFrameWebview(QWidget *parent = nullptr, bool silentClose = false);
    ~OpenFrameWebview() override;

    // The page id of the dialog's view; -1 before loadUrl and once the view
    // has been released.
    int pageId() const;
    // For native code that closes the dialog on a page's request.
    void closeWebview();
    // Puts the dialog in the middle of owner's window, inside the screen's
    // available area where the window reaches past it.
    void placeCentredOver(const QWidget *owner);

public slots:
    void loadUrl(const QString &url, bool backgroundTrans);
    void onCloseBtnClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createView(const QString &url);
    // Closes the view through the bridge; the dialog keeps no reference.
    void releaseView();

    Ui::OpenFrameWebView *m_ui;
    bool m_silentClose = false;
    QPointer<CefViewWidget> m_view;
};
