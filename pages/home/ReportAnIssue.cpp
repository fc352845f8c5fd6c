/*
 * Builds a small dialog around one read-only text box and keeps that text in step with four stored
 * values. The setters store what they are given and then call refreshReport(), which rewrites the
 * whole text, so they can be called in any order and more than once. The constructor fills the
 * text too, so the report has its lines before a setter runs.
 */
#include "pages/home/ReportAnIssue.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ReportAnIssue::ReportAnIssue(QWidget *parent)
    : BaseDialog(parent, true)
{
    setTitleVisible(false);
    setTitleHeight(0);
    setBorderRadius(6);
    setDefaultKeysEnabled(true);
    setObjectName(QStringLiteral("ReportAnIssue"));

    // The layout goes on the base dialog's frame. The base title is hidden above because the first
    // row here is a title label of its own.
    auto *layout = new QVBoxLayout(baseMainFrame);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    auto *title = new QLabel(tr("Report an issue"), baseMainFrame);
    title->setObjectName(QStringLiteral("reportTitle"));
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600; color: #000000;"));
    m_text = new QPlainTextEdit(baseMainFrame);
    m_text->setObjectName(QStringLiteral("reportText"));
    m_text->setReadOnly(true);
    m_text->setStyleSheet(QStringLiteral("font-size: 13px; color: #333333; border: 1px solid #EFEFEF;"));
    m_closeBtn = new QPushButton(tr("Close"), baseMainFrame);
    m_closeBtn->setObjectName(QStringLiteral("reportCloseBtn"));
    m_closeBtn->setFixedSize(116, 32);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setStyleSheet(QStringLiteral("QPushButton { background: rgba(83, 251, 213, 1); border: none; "
                                             "border-radius: 4px; font-size: 14px; color: white; }"
                                             "QPushButton:hover { background: rgba(83, 251, 213, 0.7); }"));
    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(m_closeBtn);
    layout->addWidget(title);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);
    setMainFrameSize(440, 260);
    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::accept);
    // Needs m_text, so it comes after the box is made. With no setter called yet, the text shows 0
    // for the code and the quality and leaves address and format empty.
    refreshReport();
}

void ReportAnIssue::setErrorInfo(int errorCode, const QString &url)
{
    m_errorCode = errorCode;
    m_url = url;
    refreshReport();
}

void ReportAnIssue::setFormat(const QString &format)
{
    m_format = format;
    refreshReport();
}

void ReportAnIssue::setQuality(int quality)
{
    m_quality = quality;
    refreshReport();
}

// Reads back what the box shows instead of building the text again from the fields.
QString ReportAnIssue::reportText() const
{
    return m_text->toPlainText();
}

void ReportAnIssue::refreshReport()
{
    m_text->setPlainText(tr("Error code: %1\nAddress: %2\nFormat: %3\nQuality: %4")
                             .arg(m_errorCode)
                             .arg(m_url, m_format)
                             .arg(m_quality));
}
