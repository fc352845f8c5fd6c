#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class StdLabel;

// The search page's first-use tip: a translucent layer over the page with a
// bubble saying that a result's download button downloads at once in the
// current default format and quality. "OK, I see." closes it; "Settings"
// closes it and asks for the download settings. Both switch the first-use
// setting off. The search page owns it and decides when it shows.
class HowToDownloadForSearch : public QFrame
{
    Q_OBJECT
public:
    explicit HowToDownloadForSearch(QWidget *parent = nullptr);
    ~HowToDownloadForSearch() override;

    // Moves the bubble's top-left corner to pos, in the layer's coordinates.
    void moveTip(const QPoint &pos);
    QPoint tipPos() const;
    // Rewrites the bubble's text from the current settings.
    void updateTipText();

signals:
    void sOpenSettings();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void closeDialog();
    void gotoSettings();

private:
    void retranslateUi();

    QWidget *m_background = nullptr;
    QWidget *m_bubble = nullptr;
    QLabel *m_tipLabel = nullptr;
    StdLabel *m_close = nullptr;
    QPushButton *m_gotoSettings = nullptr;
};
