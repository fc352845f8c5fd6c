#include "dialogs/AboutDialog.h"

#include "ui_AboutDialog.h"

#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/FileHelpers.h"
#include "app/Pages.h"
#include "app/UrlHelpers.h"
#include "dialogs/DialogForms.h"

#include <QDebug>
#include <QEvent>
#include <QPixmap>
#include <QRegularExpression>

namespace {

// The site line's link is the text of its last span. White-space "nowrap"
// keeps its words together; Chinese and Japanese also break between any two
// characters, so invisible word joiners (U+2060) go between them, entities
// ("&gt;") kept whole.
QString keepLinkOnOneLine(const QString &html)
{
    const int close = html.lastIndexOf(QLatin1String("</span>"));
    const int open = close < 0 ? -1 : html.lastIndexOf(QLatin1Char('>'), close - 1);
    if (open < 0)
        return html;
    static const QRegularExpression token(QStringLiteral("&[#A-Za-z0-9]+;|."),
                                          QRegularExpression::DotMatchesEverythingOption);
    QStringList parts;
    QRegularExpressionMatchIterator it = token.globalMatch(html.mid(open + 1, close - open - 1));
    while (it.hasNext())
        parts << it.next().captured();
    return html.left(open + 1) + parts.join(QChar(0x2060)) + html.mid(close);
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::AboutDialog())
{
    setDefaultKeysEnabled(true);
    DialogForms::build(this, m_ui, 365, 16);

    // The form leaves room below the site line that the box does without;
    // shrink it evenly so that its centre stays where fitToMainFrame put it.
    const QRect fitted = geometry();
    setGeometry(QRect(fitted.topLeft() + QPoint(0, 40), fitted.size() - QSize(0, 80)));

    const AppInfo *info = AppInfo::instance();
    m_ui->label_2->setText(info->appName());
    m_ui->labelDate->setText(info->upgradeDate());
    m_ui->labelVersion->setText(info->version());
    m_ui->label->setPixmap(QPixmap(QStringLiteral(":/image/logo/%1/logo_2x.png").arg(appBrandKey())));
    m_ui->checkUpdateBtn->setStyleSheet(
        QStringLiteral("border: 0;font-size: 14px;color: %1; ").arg(AppColor::instance()->appAccentText()));

    // One pass over the template: a name holding "%2" must stay as it is.
    // The line may wrap before the link, never inside it.
    const QString lead = tr("%1 official website: ").arg(info->appName());
    m_ui->learnMoreLabel->setText(keepLinkOnOneLine(
        QStringLiteral("<html><head/><body><p>"
                       "<span style=\"font-size:11pt;font-family:'Poppins','Microsoft YaHei';\">%1</span>"
                       "<span style=\"font-size:11pt;color:%2;white-space:nowrap;"
                       "font-family:'Poppins','Microsoft YaHei';\">%3 &gt;</span>"
                       "</p></body></html>")
            .arg(lead.toHtmlEscaped(), AppColor::instance()->appAccentText(), tr("Learn More").toHtmlEscaped())));

    connect(m_ui->closeBtn, &QPushButton::clicked, this, &AboutDialog::onCloseClicked);
    connect(m_ui->learnMoreLabel, &StdLabel::sClicked, this, &AboutDialog::onLearnMoreClicked);
    connect(m_ui->checkUpdateBtn, &QPushButton::clicked, this, &AboutDialog::onCheckUpdateBtnClicked);

    if (info->hideUser()) {
        m_ui->learnMoreLabel->setText(keepLinkOnOneLine(
            tr("<html><head/><body><p><span style=\"font-size:11pt;\">%1 is available on Windows, macOS. </span>"
               "<span style=\"font-size:11pt; color: %2; white-space: nowrap; \">Learn More &gt;</span></p></body></html>")
                .arg(info->appName().toHtmlEscaped(), AppColor::instance()->appAccentText())));
    }
}

AboutDialog::~AboutDialog()
{
    delete m_ui;
}

void AboutDialog::onCloseClicked()
{
    close();
}

void AboutDialog::onCheckUpdateBtnClicked()
{
    m_checkUpdateClicked = true;
    close();
}

void AboutDialog::onLearnMoreClicked()
{
    const AppUrl *url = AppUrl::instance();
    if (url->useOemSitePage()) {
        // A partner's page: the box stays open behind the browser.
        const QString page = url->oemProductPage();
        if (url->useSysBrowseOemSitePage()) {
            openUrlInBrowser(page);
        } else if (isWebAddress(page)) {
            Pages::instance()->browseUrl(page, false);
        } else {
            qDebug() << "[AboutDialog] the partner page is not a web address; nothing opened";
        }
        return;
    }
    openUrlInBrowser(url->productPageUrl());
    close();
}

void AboutDialog::resizeEvent(QResizeEvent *event)
{
    BaseDialog::resizeEvent(event);
    // Null until the form is built (the form's pointers start zeroed).
    if (m_ui->closeBtn)
        m_ui->closeBtn->move(width() - m_ui->closeBtn->width() - 55, 20);
}

void AboutDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateCaptions();
        return;
    }
    BaseDialog::changeEvent(event);
}

void AboutDialog::retranslateCaptions()
{
    // The name, version, date and site line keep the texts set at
    // construction; only the fixed captions follow the language.
    m_ui->label_3->setText(tr("Version:"));
    m_ui->label_4->setText(tr("Updated: "));
    m_ui->checkUpdateBtn->setText(tr("Check for Updates >"));
}
