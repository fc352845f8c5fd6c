#include "widgets/DownloadWarningWd.h"

#include "app/AppColor.h"
#include "app/LinkTranslatorManage.h"
#include "ui_DownloadWarningWd.h"

DownloadWarningWd::DownloadWarningWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DownloadWarningWdClass)
{
    m_ui->setupUi(this);
    m_ui->widget->setStyleSheet(QStringLiteral("background:%1").arg(QStringLiteral("rgba(83, 251, 213, 1)")));
    // Text on the accent takes the brand's button text colour.
    m_ui->label->setStyleSheet(
        QStringLiteral("font-weight:460; color:%1;").arg(AppColor::instance()->appButtonText()));
    connect(m_ui->closeBtn, &QPushButton::clicked, this, [this] { hide(); });
    // The notice's width is known only once the layout has placed it.
    m_ui->label->installEventFilter(this);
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
    const bool longText = longTextLanguages.contains(LinkTranslatorManage::instance()->currentLanguage());
    // The form's 9 px spacers above and below the notice.
    constexpr int kSpacers = 18;
    int target = longText ? 68 : 52;
    // A narrow window or a wider font wraps the notice onto more lines than
    // those heights hold: the strip grows rather than cut it. Before the
    // first layout the label has no width worth measuring.
    const int labelWidth = m_ui->label->width();
    if (labelWidth >= 200)
        target = qMax(target, m_ui->label->heightForWidth(labelWidth) + kSpacers);
    if (longText) {
        setFixedHeight(target);
        m_grownForText = false;
    } else if (target > height() || (m_grownForText && target > 52)) {
        // A height that a language gave stays until the text needs more.
        setFixedHeight(target);
        m_grownForText = true;
    } else if (m_grownForText) {
        // Wide enough again: back to the layout's height.
        m_grownForText = false;
        setMinimumHeight(52);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

void DownloadWarningWd::updateText()
{
    updateHeight();
    m_ui->label->setText(
        tr("For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by "
           "YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum "
           "number of Max download tasks(e.g., 3 or fewer)."));
}

bool DownloadWarningWd::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->label && event->type() == QEvent::Resize)
        updateHeight();
    return QWidget::eventFilter(watched, event);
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
