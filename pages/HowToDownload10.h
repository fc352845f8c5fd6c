#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class StdLabel;

// The three-step help overlay of the native window: a dimmed layer over the
// window's content with a card of step pictures and captions, "Got it!", a
// close button and a link to the help centre. It deletes itself on close.
class HowToDownload10 : public QDialog
{
    Q_OBJECT
public:
    explicit HowToDownload10(QWidget *parent = nullptr);
    ~HowToDownload10() override;

    void setStep1Text(QString text);
    void setStep2Text(QString text);
    void setStep3Text(QString text);
    void setHelpText(QString text);

signals:
    void sOpenHelpCenter();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void onGotItClicked();
    void onCloseClicked();
    void onHelpClicked();

private:
    void buildForm();
    void updateTexts();

    QWidget *m_background = nullptr;
    QLabel *m_heading = nullptr;
    QLabel *m_step[3] = {nullptr, nullptr, nullptr};
    QPushButton *m_gotIt = nullptr;
    QPushButton *m_closeBtn = nullptr;
    StdLabel *m_help = nullptr;
};
