#pragma once

#include <QWidget>

class Button;
class QFrame;
class QLabel;
class StdLoading;

// The footer under a result list: a spinner while the next page is being
// fetched, otherwise a "Retry" button that asks the page for the next page.
// The page decides the state and the footer's visibility.
class SearchListNextWd : public QWidget
{
    Q_OBJECT
public:
    explicit SearchListNextWd(QWidget *parent = nullptr);

    void showLoading();
    void showRetry();
    // True also hides the whole footer; false shows nothing again.
    void setFinished(bool finished);
    bool isFinished() const { return m_finished; }

    StdLoading *loadingLabel() const { return m_loading; }
    Button *retryBtn() const { return m_retryBtn; }
    QLabel *retryBtnIcon() const { return m_retryIcon; }
    QLabel *retryBtnTitle() const { return m_retryTitle; }

signals:
    void sRetry();

public slots:
    void onRetryBtnClicked();
    void onRetryBtnEnter();
    void onRetryBtnLeave();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void applyBrandLook();

    bool m_finished = false;
    QFrame *m_frame;
    StdLoading *m_loading;
    Button *m_retryBtn;
    QLabel *m_retryIcon;
    QLabel *m_retryTitle;
};
