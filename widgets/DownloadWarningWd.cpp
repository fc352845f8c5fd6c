#include "widgets/DownloadWarningWd.h"

#include "app/LinkTranslatorManage.h"
#include "ui_DownloadWarningWd.h"

DownloadWarningWd::DownloadWarningWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DownloadWarningWdClass)
{
    m_ui->setupUi(this);
    m_ui->widget->setStyleSheet(QStringLiteral("background:%1").arg(QStringLiteral("rgba(83, 251, 213, 1)")));
    connect(m_ui->closeBtn, &QPushButton::clicked, this, [this] { hide(); });
    updateText();
}

DownloadWarningWd::~DownloadWarningWd()
{
    delete m_ui;
}

void DownloadWarningWd::updateHeight()
{
    static const QStringList longTextLanguages{QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("pt"),
                                               QStringLiteral("pl"), QStringLiteral("es")};
    if (longTextLanguages.contains(LinkTranslatorManage::instance()->currentLanguage()))
        setFixedHeight(68);
}

void DownloadWarningWd::updateText()
{
    updateHeight();
    m_ui->label->setText(
        tr("For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by "
           "YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum "
           "number of Max download tasks(e.g., 3 or fewer)."));
}

void DownloadWarningWd::resizeEvent(QResizeEvent *)
{
    updateText();
}

void DownloadWarningWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        updateText();
        return;
    }
    QWidget::changeEvent(event);
}
