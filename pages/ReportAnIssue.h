#pragma once

#include "widgets/BaseDialog.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QString>

class QLabel;
class QLineEdit;
class QNetworkReply;
class QPlainTextEdit;
class QPushButton;
class StdLoading;

// Reports a failed download to the maker's feedback service: a read-only
// summary (product, system, error, address, format, quality, location), an
// optional description and a required e-mail address, sent as one
// form-encoded POST. The outcome shows inside the dialog.
class ReportAnIssue : public BaseDialog
{
    Q_OBJECT
public:
    // The program waits this long for the feedback service.
    static constexpr int kTransferTimeoutMs = 30000;

    explicit ReportAnIssue(QWidget *parent = nullptr);
    ~ReportAnIssue() override;

    void setErrorInfo(int errorCode, QString url);
    void setFormat(QString format);
    // The code goes to the server as it is; the summary names it.
    void setQuality(int quality, bool audio = false);
    int errorCode() const { return m_errorCode; }
    QString url() const { return m_url; }
    QString format() const { return m_format; }
    int quality() const { return m_quality; }

    // Tests shorten the wait for the service.
    void setTransferTimeout(int ms) { m_transferTimeoutMs = ms; }

    // The body of the report: every value percent-encoded, so text typed
    // or fetched cannot add or replace fields.
    static QByteArray buildFeedbackBody(int errorCode, QString url, QString description, QString email,
                                        QString format, int quality);
    static bool isValidEmail(QString email);

public slots:
    void onCloseBtnClicked();
    void onSubmitBtnClicked();
    void onNetworkFinished(QNetworkReply *reply);
    void onSearchEditChanged(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslateUi();
    QString reportText() const;
    QString qualityLine() const;
    void fitFrameToTexts();
    QString feedbackUrl() const;
    void postFeedback();
    void setSubmitActive(bool active);
    void endBusy();

    int m_errorCode = 0;
    QString m_url;
    QString m_format;
    int m_quality = 0;
    bool m_audio = false;
    int m_transferTimeoutMs = kTransferTimeoutMs;
    QNetworkAccessManager m_network;

    StdLoading *m_spinner = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_line1 = nullptr;
    QLabel *m_line2 = nullptr;
    QLabel *m_report = nullptr;
    QLabel *m_describeLabel = nullptr;
    QPlainTextEdit *m_question = nullptr;
    QLabel *m_emailLabel = nullptr;
    QLineEdit *m_email = nullptr;
    QLabel *m_errorLabel = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QPushButton *m_submitBtn = nullptr;
};
