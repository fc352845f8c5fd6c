#pragma once

#include "web/PageType.h"

#include <QDialog>
#include <QJsonValue>
#include <QPoint>

namespace Ui {
class OpenFrameWebViewClose;
}

// The framed dialog's twin for an exit page: a taller drag strip and page
// messages that close it ("close-exit-ads") or hide its close button
// ("hide-exit-ads-x"). It builds no page view and connects nothing itself;
// its owner provides the page in "webView" and makes the connections.
class OpenFrameWebviewClose : public QDialog
{
    Q_OBJECT
public:
    explicit OpenFrameWebviewClose(QWidget *parent = nullptr);
    ~OpenFrameWebviewClose() override;

    PAGE_TYPE pageType() const { return m_pageType; }
    QWidget *webView() const;
    QWidget *closeButton() const;

public slots:
    void loadUrl(const QString &url, bool backgroundTrans, PAGE_TYPE pageType = PAGE_EXIT_BROADCAST);
    void onCloseBtnClicked();
    void onWebJsNotify(const QString &key, const QJsonValue &value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Ui::OpenFrameWebViewClose *m_ui;
    QPoint m_pressPos;
    bool m_dragging = false;
    bool m_backgroundTrans = false;
    PAGE_TYPE m_pageType = static_cast<PAGE_TYPE>(0);
};
