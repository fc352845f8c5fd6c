#include "dialogs/repair_dialog.h"

#include "dialogs/SupportMailDetails.h"

#include "ui_repair_dialog.h"

#include "account/User.h"
#include "app/AppColor.h"
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/FileHelpers.h"
#include "app/UrlHelpers.h"
#include "store/Config.h"
#include "widgets/WindowLook.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUrl>

namespace {

const char kContentColour[] = "rgba(16, 20, 23, 0.7)";

const char kTitleTemplate[] = "\n        <div style=\"font-size: 16px; font-weight: 600; line-height: 22px; "
                              "text-align: center; color: #101417\">\n            %1 <br>\n        </div>\n    ";
const char kContentTemplate[] = "\n        <div style=\"font-size: 16px; font-weight: 400; line-height: 14px; "
                                "text-align: center; color: %2\">\n            %1 \n        </div>\n    ";

// Shortest brace group, within one line.
const QRegularExpression &braceGroup()
{
    static const QRegularExpression re(QStringLiteral("\\{(.*?)\\}"));
    return re;
}

} // namespace

repair_dialog::repair_dialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::repair_dialogClass())
{
    m_ui->setupUi(this);
    m_ui->frame->setFrameShape(QFrame::NoFrame);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    WindowLook::setTranslucent(this);
    WindowLook::setPanel(this, m_ui->frame);
    initStyle();

    // The notice texts come from the remote configuration: shown as rich
    // text only after escaping, and no label opens links by itself.
    m_ui->title_lab->setTextFormat(Qt::RichText);
    m_ui->content_lab->setTextFormat(Qt::RichText);
    m_ui->title_lab->setOpenExternalLinks(false);
    m_ui->content_lab->setOpenExternalLinks(false);

    connect(m_ui->content_lab, &QLabel::linkActivated, this, &repair_dialog::contectLink);
    connect(m_ui->close_btn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->pushButton, &QPushButton::clicked, this, &QDialog::accept);
}

repair_dialog::~repair_dialog()
{
    delete m_ui;
}

void repair_dialog::initStyle()
{
    m_ui->pushButton->setStyleSheet(
        QStringLiteral("font-size: 14px;  color: %2; background: %1; border-radius: 8px; ")
            .arg(AppColor::accent(), AppColor::instance()->appButtonText()));
    m_ui->title_lab->setStyleSheet(
        QStringLiteral("QLabel#title_lab{color: #101417;border: 0px;font-size: 16px;font-weight:460;}"));
    m_ui->content_lab->setStyleSheet(QStringLiteral("QLabel#content_lab{border: 0px;}"));
}

bool repair_dialog::initContent()
{
    const AppUrl *url = AppUrl::instance();
    Config *config = Config::instance();
    QJsonObject notice = url->fixDialogProgress();
    QString contentHtml;
    if (!notice.isEmpty()) {
        contentHtml = QString::fromLatin1(kContentTemplate)
                          .arg(notice.value(QStringLiteral("content")).toString().toHtmlEscaped(),
                               QLatin1String(kContentColour));
        config->setYoutubeUpdate(true);
    } else {
        // The completion notice follows a progress notice, once.
        if (!config->isYoutubeUpdate())
            return false;
        notice = url->fixDialogCompleted();
        if (notice.isEmpty())
            return false;
        const QString content = notice.value(QStringLiteral("content")).toString();
        QString target = url->contactUs();
        if (target.isEmpty())
            target = url->supportEmail();
        // Every piece is filled in one pass: inserted text is never scanned
        // for markers again, so "%2F" in an address or "%1" in the content
        // stays as it is.
        const QString linkHtml = QStringLiteral("<a style='color: %1;' href=\"%2\"> %3 </a>")
                                     .arg(AppColor::instance()->appAccentText(), target.toHtmlEscaped(),
                                          getLinkText(content).toHtmlEscaped());
        contentHtml = QString::fromLatin1(kContentTemplate)
                          .arg(replaceLinkText(content.toHtmlEscaped(), linkHtml), QLatin1String(kContentColour));
        config->setYoutubeUpdate(false);
    }

    m_ui->pushButton->setText(notice.value(QStringLiteral("button")).toString());
    m_ui->title_lab->setText(
        QString::fromLatin1(kTitleTemplate).arg(notice.value(QStringLiteral("title")).toString().toHtmlEscaped()));
    m_ui->content_lab->setText(contentHtml);
    m_ui->frame->adjustSize();
    return true;
}

QString repair_dialog::getLinkText(const QString &text)
{
    return braceGroup().match(text).captured(1);
}

QString repair_dialog::replaceLinkText(const QString &text, const QString &replacement)
{
    // Built by hand: QString::replace would read "\1" in the replacement as
    // a back-reference.
    QString result;
    int from = 0;
    QRegularExpressionMatchIterator it = braceGroup().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += text.midRef(from, match.capturedStart() - from);
        result += replacement;
        from = match.capturedEnd();
    }
    result += text.midRef(from);
    return result;
}

void repair_dialog::contectLink(const QString &link)
{
    if (isValidUrl(link)) {
        // A web page; "www." addresses get their scheme, and any other
        // scheme is refused by the browser opener.
        QString address = link.trimmed();
        if (address.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
            address = QUrl::fromUserInput(address).toString(QUrl::FullyEncoded);
        openUrlInBrowser(address);
        return;
    }

    // Otherwise a mail address: a support mail with what support needs to
    // know about this installation.
    const QString body =
        tr("Please describe your problem and attach the screenshot, so we can help you solve the problem.")
        + supportMailDetails();
    openMailTo(link, AppInfo::instance()->appName() + QStringLiteral(" Update Complete"), body);
}
