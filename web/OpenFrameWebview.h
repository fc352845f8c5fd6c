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
    // Frames a page of that size as the program's other dialogs are framed:
    // their soft shadow round it where windows blend (the dialog grows by
    // the shadow's band), their thin edge where they do not. Call after
    // loadUrl.
    void frameAsCard(const QSize &pageSize);

public slots:
    void loadUrl(const QString &url, bool backgroundTrans);
    void onCloseBtnClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createView(const QString &url);
    // Closes the view through the bridge; the dialog keeps no reference.
    void releaseView();
    // Where the close button sits: the page's top right corner.
    void placeCloseButton();

    Ui::OpenFrameWebView *m_ui;
    bool m_silentClose = false;
    // The band round a card's page (its shadow, or its edge line); 0 for
    // other pages.
    int m_cardMargin = 0;
    QPointer<CefViewWidget> m_view;
};
