#pragma once

#include <QWidget>

class CefViewWidget;

namespace Ui {
class LinkWebBoard;
}

// A translucent panel hosting one app view. Its container stays hidden
// until the first load ends; each load end is reported as success or
// failure.
class LinkWebBoard : public QWidget
{
    Q_OBJECT
public:
    explicit LinkWebBoard(QWidget *parent = nullptr);
    ~LinkWebBoard() override;

    // Creates the board's one view on "about:blank" and registers it with
    // the bridge. Once only.
    void createView();
    CefViewWidget *view() const { return m_view; }
    QWidget *container() const;

    // Both do nothing before createView.
    void navigateToUrl(const QString &url);
    void navigateWithType(int pageType, const QString &url);

    // Repaint delay of the container after repaintWd; tests shorten it.
    static constexpr int kContainerRepaintMs = 200;

signals:
    void loadFinished();
    void loadFailed();

public slots:
    // Repaints the board now and its container once more a little later.
    void repaintWd();

private slots:
    void onLoadFinished(bool ok);

private:
    Ui::LinkWebBoard *ui;
    CefViewWidget *m_view = nullptr;
};
