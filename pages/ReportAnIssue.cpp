/*
 * Runs a dialog that shows a summary of a failed download and posts it with the user's description
 * and email address. The constructor builds the form and wires it; setErrorInfo(), setFormat() and
 * setQuality() then store their values, rewrite the summary and refit the frame. A click on Submit
 * checks the address, shows the spinner and calls postFeedback(), which sends those same stored
 * values as a form. The answer arrives in onNetworkFinished(), and endBusy() makes the form usable
 * again.
 */
#include "pages/ReportAnIssue.h"

#include "account/User.h"
#include "app/AppColor.h"
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/QualityName.h"
#include "platform/os/OsVersion.h"
#include "app/UrlHelpers.h"
#include "pages/CountryCityQuery.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/StdLoading.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSysInfo>
#include <QVBoxLayout>

namespace {

// Both the height the frame starts with and the least that fitFrameToTexts() lets it have.
constexpr int kFrameHeight = 492;


QLabel *textLabel(QWidget *parent, const char *name, const QString &style, int minHeight)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(style);
    label->setMinimumHeight(minHeight);
    return label;
}

// An empty gap of at most 5 px; with the column's spacing of 2 on either side it parts two fields
// by up to 9 px.
QWidget *strip(QWidget *parent)
{
    auto *widget = new QWidget(parent);
    widget->setMaximumHeight(5);
    return widget;
}

// Keeps a value from breaking the form body: "a&b=c" becomes "a%26b%3Dc", so its signs are not
// read as field separators.
QByteArray encoded(const QString &value)
{
    return QUrl::toPercentEncoding(value);
}

} // namespace

ReportAnIssue::ReportAnIssue(QWidget *parent)
    : BaseDialog(parent, true)
{
    setDefaultKeysEnabled(true);
    setTitleVisible(false);
    setMovable(true);
    setTitleHeight(60);
    buildForm();
    fitToMainFrame();
    setBorderRadius(16);

    // Needs the label made by buildForm(). The summary is written again by each setter, so the
    // values may arrive in any order.
    m_report->setText(reportText());
    fitFrameToTexts();
    m_errorLabel->clear();
    m_spinner->hide();
    // Started once while hidden; from here on the spinner is just shown and hidden.
    m_spinner->start();
    m_email->setText(User::instance()->getEmail());
    setSubmitActive(false);

    connect(m_closeBtn, &QPushButton::clicked, this, &ReportAnIssue::onCloseBtnClicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &ReportAnIssue::onCloseBtnClicked);
    connect(m_submitBtn, &QPushButton::clicked, this, &ReportAnIssue::onSubmitBtnClicked);
    // Connected after the stored address was filled in, so the slot does not run for it. The
    // button's first state is therefore set by hand below.
    connect(m_email, &QLineEdit::textChanged, this, &ReportAnIssue::onSearchEditChanged);
    // One connection to the manager serves every post, so a single slot sees all replies.
    connect(&m_network, &QNetworkAccessManager::finished, this, &ReportAnIssue::onNetworkFinished);

    if (m_email->text().isEmpty())
        m_submitBtn->setEnabled(false);
    else
        setSubmitActive(true);
}

ReportAnIssue::~ReportAnIssue() = default;

void ReportAnIssue::buildForm()
{
    QFrame *frame = baseMainFrame;
    // The style sheet below selects by this name, which keeps the background and the rounding off
    // the child widgets.
    frame->setObjectName(QStringLiteral("baseMainFrame"));
    frame->resize(500, kFrameHeight);
    frame->setMaximumWidth(500);
    frame->setStyleSheet(QStringLiteral("QFrame#baseMainFrame { background: #FAFAFA; border-radius: 16px; }"));

    auto *column = new QVBoxLayout(frame);
    column->setSpacing(2);
    // Room under the buttons, so they never sit on the frame's lower edge.
    column->setContentsMargins(24, 0, 24, 24);

    auto *header = new QWidget(frame);
    header->setObjectName(QStringLiteral("reportHeader"));
    header->setMinimumHeight(50);
    // Without this a plain QWidget would not paint the bottom border its style sheet asks for.
    header->setAttribute(Qt::WA_StyledBackground, true);
    header->setStyleSheet(QStringLiteral("QWidget#reportHeader { border-bottom: 1px solid #EDEDED; }"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel(header);
    icon->setFixedSize(16, 16);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QStringLiteral(":/image/msg_info_icon@2x.png")));
    m_titleLabel = textLabel(header, "not_files_yet_label",
                             QStringLiteral("font-size: 16px; font-weight: 460; color: #000000;"), 0);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(icon);
    headerLayout->addWidget(m_titleLabel, 1);
    // Balances the 16 px icon on the left, so that the centred title stays near the middle of the
    // header.
    headerLayout->addSpacing(16);
    column->addWidget(header);

    const QString smallGrey = QStringLiteral("font-size: 12px; color: #585858;");
    m_line1 = textLabel(frame, "label_2", QStringLiteral("font-size: 14px; color: #000000;"), 34);
    m_line2 = textLabel(frame, "label_3", smallGrey, 30);
    m_report = textLabel(frame, "label",
                         QStringLiteral("font-size: 12px; color: #6B6B6B; background: #F0F0F0; border: 1px solid "
                                        "#C5C5C5; padding: 10px 8px 10px 8px;"),
                         0);
    m_report->setWordWrap(true);
    // Lets the user mark and copy the summary, which is otherwise read-only.
    m_report->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_describeLabel = textLabel(frame, "label_4", smallGrey, 30);
    const QString editStyle =
        QStringLiteral("background: #FFFFFF; border: 1px solid #C5C5C5; font-size: 12px; color: #6B6B6B; padding: 0 6px;");
    m_question = new QPlainTextEdit(frame);
    m_question->setObjectName(QStringLiteral("questionTextEdit"));
    m_question->setFixedHeight(72);
    m_question->setStyleSheet(editStyle);
    m_emailLabel = textLabel(frame, "label_5", smallGrey, 30);
    m_email = new QLineEdit(frame);
    m_email->setObjectName(QStringLiteral("emailLineEdit"));
    m_email->setMinimumHeight(32);
    m_email->setStyleSheet(editStyle);
    m_errorLabel = textLabel(frame, "reportAnIssure_errorLabel", QStringLiteral("font-size: 12px; color: #DC0000;"),
                             20);
    // The dialog keeps its width: a longer translation takes a second line.
    for (QLabel *label : {m_line1, m_line2, m_describeLabel, m_emailLabel, m_errorLabel})
        label->setWordWrap(true);

    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(32);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_cancelBtn = new QPushButton(frame);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_cancelBtn->setMinimumSize(120, 40);
    m_cancelBtn->setCursor(Qt::PointingHandCursor);
    m_cancelBtn->setStyleSheet(
        QStringLiteral("font-size: 14px; color: #6B6B6B; border: 1px solid #C5C5C5; border-radius: 8px;"));
    m_submitBtn = new QPushButton(frame);
    m_submitBtn->setObjectName(QStringLiteral("submitBtn"));
    m_submitBtn->setMinimumHeight(40);
    m_submitBtn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_submitBtn->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(m_cancelBtn);
    buttons->addWidget(m_submitBtn);

    column->addWidget(m_line1);
    column->addWidget(m_line2);
    column->addWidget(m_report);
    column->addWidget(strip(frame));
    column->addWidget(m_describeLabel);
    column->addWidget(m_question);
    column->addWidget(strip(frame));
    column->addWidget(m_emailLabel);
    column->addWidget(m_email);
    column->addWidget(m_errorLabel);
    column->addLayout(buttons);
    // Takes up the height left over when the texts need less than the frame has, so the fields are
    // not pulled apart.
    column->addStretch(1);

    m_closeBtn = new QPushButton(frame);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    // Placed by hand, outside the layout: 500 - 467 - 12 leaves 21 px to the right edge, the same
    // as at the top. A new frame width needs a new x here.
    m_closeBtn->setGeometry(467, 21, 12, 12);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setStyleSheet(QStringLiteral("border: none; image: url(:/image/x.png);"));

    m_spinner = new StdLoading(frame);
    m_spinner->setObjectName(QStringLiteral("spinner"));
    // Also outside the layout, so it floats over the fields and keeps its place when the frame
    // grows. Its centre is at x = 249 of 500.
    m_spinner->setGeometry(219, 220, 60, 60);
    m_spinner->raise();

    retranslateUi();
}

// Texts that wrap (a longer language, a long address in the summary) need
// the room of their lines: the dialog grows, never below its own height.
void ReportAnIssue::fitFrameToTexts()
{
    QFrame *frame = baseMainFrame;
    // Fonts and paddings from style sheets take effect on polishing; measured earlier, the texts
    // would give the wrong height.
    frame->ensurePolished();
    // Works both ways: if the texts need 530 the frame grows to 530, and if they later need 470 it
    // goes back to 492.
    const int needed = qMax(kFrameHeight, frame->layout()->totalHeightForWidth(frame->width()));
    if (needed == frame->height())
        return;
    frame->resize(frame->width(), needed);
    // The dialog has to be fitted again whenever the frame's size changes, as the constructor does
    // after buildForm().
    fitToMainFrame();
}

// Leaves out the summary, which stays English, and the error line, which keeps the language it was
// written in until the next message.
void ReportAnIssue::retranslateUi()
{
    setWindowTitle(tr("Report an issue"));
    m_titleLabel->setText(tr("Report an issue"));
    m_line1->setText(tr("If the download fails, please report the issue to us. "));
    m_line2->setText(tr("The report will be sent to the support team"));
    m_describeLabel->setText(tr("Describe the issue in detail (max. 1,000 characters)"));
    m_question->setPlaceholderText(tr("Write down your question (Not required)"));
    m_emailLabel->setText(tr("Please leave your contact email address"));
    m_email->setPlaceholderText(tr("Enter your Email (Required)"));
    m_cancelBtn->setText(tr("Cancel"));
    m_submitBtn->setText(tr("Submit"));
}

// The stored values serve twice: reportText() shows them now, and postFeedback() sends them on
// Submit.
void ReportAnIssue::setErrorInfo(int errorCode, QString url)
{
    m_errorCode = errorCode;
    m_url = url;
    m_report->setText(reportText());
    fitFrameToTexts();
}

void ReportAnIssue::setFormat(QString format)
{
    m_format = format;
    m_report->setText(reportText());
    fitFrameToTexts();
}

void ReportAnIssue::setQuality(int quality, bool audio)
{
    m_quality = quality;
    m_audio = audio;
    m_report->setText(reportText());
    fitFrameToTexts();
}

QString ReportAnIssue::reportText() const
{
    const AppInfo *info = AppInfo::instance();
    QString version = info->version();
    // The link version is added only if there is one: "1.2" with "5" gives "1.2_5", without it
    // plain "1.2".
    if (!info->linkVersion().isEmpty())
        version += QLatin1Char('_') + info->linkVersion();
    QStringList lines;
    lines << QStringLiteral("Product: ")
                 + QStringLiteral("%1 %2 %3").arg(info->appName(), platformName(), version)
          << QStringLiteral("Os Version: ") + QSysInfo::prettyProductName()
          << QStringLiteral("ErrorCode: ") + QString::number(m_errorCode) << QStringLiteral("Url: ") + m_url
          << QStringLiteral("Format: ") + m_format << QStringLiteral("Quality: ") + qualityLine();
    QString city;
    QString country;
    queriedLocation(city, country);
    // The place is shown only when both parts are known; with one of them missing, neither line
    // appears.
    if (!country.isEmpty() && !city.isEmpty())
        lines << QStringLiteral("Country: ") + country << QStringLiteral("City: ") + city;
    return lines.join(QLatin1Char('\n'));
}

// The summary's labels are English for the support team, and so is the
// quality's name; without a known quality it shows the number the body
// sends.
QString ReportAnIssue::qualityLine() const
{
    // A quality of 0 or below has no name here and is shown as its number, such as "0".
    return m_quality > 0 ? QualityName::english(m_quality, m_audio) : QString::number(m_quality);
}

QString ReportAnIssue::feedbackUrl() const
{
    return AppUrl::instance()->addFeedbackUrl();
}

// Takes all report values as arguments and adds the product, system and place itself. The system
// details form one JSON object that travels as text in a single field, so they are escaped twice:
// first as JSON, then by encoded().
QByteArray ReportAnIssue::buildFeedbackBody(int errorCode, QString url, QString description, QString email,
                                            QString format, int quality)
{
    const AppInfo *info = AppInfo::instance();
    QJsonObject system;
    system.insert(QStringLiteral("ErrorCode"), errorCode);
    system.insert(QStringLiteral("Os Version"), QSysInfo::prettyProductName());
    system.insert(QStringLiteral("Product"), QStringLiteral("%1 %2 %3_%4").arg(info->appName(),
                                                                                platformName(),
                                                                                info->version(), info->linkVersion()));
    system.insert(QStringLiteral("Url"), url);
    // One line: the indented form with every run of white space made one blank.
    const QString systemInfo = QString::fromUtf8(QJsonDocument(system).toJson(QJsonDocument::Indented)).simplified();

    QString city;
    QString country;
    // Asked again and not taken from the summary. Unlike there, both fields are sent even when
    // they are empty.
    queriedLocation(city, country);
    QByteArray body;
    body += "system_info=" + encoded(systemInfo);
    body += "&description=" + encoded(description);
    body += "&email=" + encoded(email);
    body += "&format=" + encoded(format);
    body += "&quality=" + QByteArray::number(quality);
    body += "&Country=" + encoded(country);
    body += "&City=" + encoded(city);
    return body;
}

bool ReportAnIssue::isValidEmail(QString email)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9\\x{4e00}-\\x{9fa5}._%+-]+@[a-zA-Z0-9_-]+(\\.[a-zA-Z0-9_-]+)+$"));
    return pattern.match(email).hasMatch();
}

// Changes the look only. Whether the button takes clicks is set apart with setEnabled(), so
// callers have to keep the two in step.
void ReportAnIssue::setSubmitActive(bool active)
{
    if (active)
        m_submitBtn->setStyleSheet(QStringLiteral("font-size: 14px;  color: %2; background: %1; border-radius: 8px; ")
                                       .arg(AppColor::accent(),
                                            AppColor::instance()->appButtonText()));
    else
        m_submitBtn->setStyleSheet(
            QStringLiteral("font-size: 14px;  color: %1; border-radius: 8px;border: 1px solid #C5C5C5; ")
                .arg(QStringLiteral("#9C9C9C")));
}

void ReportAnIssue::onCloseBtnClicked()
{
    close();
}

void ReportAnIssue::onSubmitBtnClicked()
{
    // Clears the message of the previous try, so that an old error does not stand beside a running
    // post.
    m_errorLabel->clear();
    const QString email = m_email->text();
    if (email.isEmpty()) {
        m_errorLabel->setText(tr("Email can't be empty."));
        return;
    }
    if (!isValidEmail(email)) {
        m_errorLabel->setText(tr("Please enter a valid email address."));
        return;
    }
    // Every way out of postFeedback() and onNetworkFinished() undoes these two lines through
    // endBusy(); a new early return there must do so too.
    m_submitBtn->setEnabled(false);
    m_spinner->show();
    postFeedback();
}

void ReportAnIssue::postFeedback()
{
    const QString address = feedbackUrl();
    const QByteArray body = buildFeedbackBody(m_errorCode, m_url, m_question->toPlainText(), m_email->text(),
                                              m_format, m_quality);
    const QUrl url(address, QUrl::TolerantMode);
    // Without a request there is no finished signal, so this branch has to report the error and
    // end the busy state itself.
    if (!url.isValid() || !isValidUrl(address)) {
        qDebug() << "[ReportAnIssue] no usable feedback address:" << address;
        m_errorLabel->setText(tr("Network error. Please try again."));
        endBusy();
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // Bounds the wait for a server that goes silent, which would otherwise keep the spinner
    // turning.
    request.setTransferTimeout(m_transferTimeoutMs);
    // The returned reply is not kept: it comes back in onNetworkFinished(), which also frees it.
    m_network.post(request, body);
}

void ReportAnIssue::endBusy()
{
    m_spinner->hide();
    m_submitBtn->setEnabled(true);
}

void ReportAnIssue::onNetworkFinished(QNetworkReply *reply)
{
    // Deletion waits for the event loop, so the reply can still be read below, and each return is
    // covered.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        // A time-out ends here too: the transfer is aborted with an error.
        m_errorLabel->setText(tr("Network error. Please try again."));
        endBusy();
        return;
    }
    const QByteArray text = reply->readAll().trimmed();
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!text.isEmpty() && document.isObject()) {
        qDebug("[Json]: %s", text.constData());
        // Reads {"code": {"error": "00000"}}. A missing key gives an empty object and then an
        // empty string, so no check is needed on the way. The text must match exactly: a number 0
        // would become "0" and not count as success.
        const QString error =
            document.object().value(QStringLiteral("code")).toObject().value(QStringLiteral("error")).toVariant().toString();
        if (error == QLatin1String("00000")) {
            // Hidden already here, because endBusy() runs only after showMessage() has returned.
            m_spinner->hide();
            AutoCloseMessageBox::showMessage(tr("Success"), geometry(), this, 0, 0, false, true);
        }
    }
    endBusy();
}

// Follows the email field and looks only at whether it is empty; the form of the address is
// checked on Submit. Typing the first letter enables the button, deleting the last one disables
// it.
void ReportAnIssue::onSearchEditChanged(const QString &text)
{
    if (!m_submitBtn->isEnabled()) {
        m_submitBtn->setEnabled(true);
        setSubmitActive(true);
    }
    // Has to come second: with an empty text the block above may just have enabled the button, and
    // this one has the last word.
    if (text.isEmpty()) {
        setSubmitActive(false);
        m_submitBtn->setEnabled(false);
    }
}

void ReportAnIssue::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // Translated texts may wrap differently, so the height is measured again once they are
        // set.
        fitFrameToTexts();
    }
    BaseDialog::changeEvent(event);
}
