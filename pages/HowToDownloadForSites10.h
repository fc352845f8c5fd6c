#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>

class QLabel;
class QPushButton;

// The help overlay of the in-app browser pane: three numbered steps with
// pictures on a card over the dimmed window. Dismissed, the card turns into
// a picture that shrinks and flies to the tab's help button, then the
// overlay closes and deletes itself. While it exists it holds the update
// check's guide flag.
class HowToDownloadForSites10 : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kStepMs = 10;
    // The collapse ends below this width.
    static constexpr int kEndWidth = 25;

    explicit HowToDownloadForSites10(QWidget *parent = nullptr);
    ~HowToDownloadForSites10() override;

    void setStep1Text(QString text);
    void setStep2Text(QString text);
    void setStep3Text(QString text);
    // The picture flies to this rectangle's top-left corner (global).
    void setAnchorRect(QRect rect);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void onGotItClicked();
    void onCloseClicked();
    void onTimeout();

private:
    void buildForm();
    void startCloseAnimation();

    QLabel *m_collapse = nullptr;
    QTimer m_timer;
    QPoint m_anchor;
    bool m_collapsing = false;

    QWidget *m_background = nullptr;
    QLabel *m_step[3] = {nullptr, nullptr, nullptr};
    QPushButton *m_gotIt = nullptr;
    QPushButton *m_closeBtn = nullptr;
};
