#pragma once

#include "widgets/BaseDialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The report-an-issue dialog of a failed download: shows what went wrong
// (code, address, format, quality) so that the user can pass it on.
class ReportAnIssue : public BaseDialog
{
    Q_OBJECT
public:
    explicit ReportAnIssue(QWidget *parent = nullptr);

    void setErrorInfo(int errorCode, const QString &url);
    void setFormat(const QString &format);
    void setQuality(int quality);

    int errorCode() const { return m_errorCode; }
    QString url() const { return m_url; }
    QString format() const { return m_format; }
    int quality() const { return m_quality; }
    QString reportText() const;

private:
    void refreshReport();

    int m_errorCode = 0;
    QString m_url;
    QString m_format;
    int m_quality = 0;
    QPlainTextEdit *m_text = nullptr;
    QPushButton *m_closeBtn = nullptr;
};
