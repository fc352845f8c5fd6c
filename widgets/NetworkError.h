#pragma once

#include <QWidget>

namespace Ui {
class NetworkError;
}

// A white panel telling that the network failed, with a retry button. Each
// time it is shown it has no spinner; a retry shows the spinner until the
// owner calls hideLoading or shows the panel again.
class NetworkError : public QWidget
{
    Q_OBJECT
public:
    explicit NetworkError(QWidget *parent = nullptr);
    ~NetworkError() override;

    void hideLoading();
    // Whether the page answered with nothing to show rather than the
    // network failing: the texts say so instead of blaming the connection.
    void setEmptyPage(bool empty);

signals:
    void sRetry();

public slots:
    void onRetryButtonClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Centres the picture, texts and button on the panel and puts the
    // spinner under the button.
    void centreContent();
    void applyReasonTexts();

    Ui::NetworkError *m_ui;
    bool m_emptyPage = false;
};
