#pragma once

#include "web/PageSender.h"
#include "web/PageType.h"

#include <QDialog>
#include <QJsonValue>
#include <QPoint>
#include <QPointer>
#include <QRect>

class CefViewWidget;

namespace Ui {
class FullFrameWebview;
}

// One web page over the whole main window in a frameless modal dialog (the
// exit broadcast page, or a page a page message opens): a close button
// until the page has loaded, then the page closes the dialog itself with
// the message "main-full-page-close". From the exit page that one message
// counts from whatever host the page comes from (the maker's reply names
// it); everything else needs the page host, and a page that cannot close
// the dialog keeps the button.
class FullFrameWebview : public QDialog
{
    Q_OBJECT
public:
    explicit FullFrameWebview(QWidget *parent = nullptr);
    ~FullFrameWebview() override;

    int pageId() const;

public slots:
    // Creates the page view once; a further call keeps the first page.
    void loadUrl(const QString &url, bool backgroundTrans, PAGE_TYPE pageType);
    void onCloseBtnClicked();
    // Only messages of the dialog's own page count: any other page could
    // otherwise close it or take its close button away.
    void onWebJsNotify(const QString &key, const QJsonValue &value, const PageSender &sender);
    void onWebviewLoadFinish(bool ok);
    void onMainWindowSizeChange(const QRect &geo);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createView(const QString &url);

    Ui::FullFrameWebview *m_ui;
    QPoint m_pressPos;
    bool m_dragging = false;
    bool m_backgroundTrans = false;
    PAGE_TYPE m_pageType = static_cast<PAGE_TYPE>(0);
    QPointer<CefViewWidget> m_view;
};
