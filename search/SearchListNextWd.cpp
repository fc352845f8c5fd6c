/*
 * Builds a one-line footer in which a spinner and a button share the same layout and trade places.
 * showLoading() and showRetry() swap them by visibility alone, and a click does not switch the
 * state here: it is only passed on as sRetry, so the button stays until showLoading() is called.
 * The icon and title are separate labels laid inside the button, so the button's enter and leave
 * signals are used to recolour them by hand.
 */
#include "search/SearchListNextWd.h"

#include "app/AppColor.h"
#include "app/AppInfo.h"
#include "search/NoFoundPanelForm.h"
#include "widgets/Button.h"
#include "widgets/StdLoading.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

const char kBrandKey[] = "velkora";

// The selectors carry the id retryBtn, so the sheet works only on a button with that object name.
// Passing "#F2F2F2" and "#E2F2FF" gives a grey button that turns pale blue under the mouse.
QString retryButtonStyle(const QString &background, const QString &hover)
{
    return QStringLiteral("QPushButton#retryBtn { background: %1; border-radius: 4px; border: none; }"
                          "QPushButton#retryBtn:hover { background: %2; }")
        .arg(background, hover);
}

} // namespace

SearchListNextWd::SearchListNextWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchListNextWd"));
    resize(661, 51);
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);
    // Qt does not paint a style sheet background on a plain QWidget subclass without this
    // attribute, so the white fill below depends on it.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("QWidget#SearchListNextWd { background: #FFF; }"));

    QHBoxLayout *lineLayout = buildStatePanelSpine(this, 0, &m_frame);
    // The spinner and the button holder must be children of the widget that carries the returned
    // layout, so that widget is taken from the layout itself.
    QWidget *line = lineLayout->parentWidget();

    m_loading = new StdLoading(line);
    m_loading->setObjectName(QStringLiteral("loadingLabel"));
    m_loading->setFixedSize(32, 32);
    m_loading->setMaxDotDiameter(5);
    m_loading->setMinDotDiameter(2);
    lineLayout->addWidget(m_loading);

    auto *buttonHolder = new QWidget(line);
    buttonHolder->setObjectName(QStringLiteral("widget_9"));
    auto *holderLayout = new QVBoxLayout(buttonHolder);
    holderLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    holderLayout->setSpacing(6);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    lineLayout->addWidget(buttonHolder);
    lineLayout->addStretch();

    m_retryBtn = new Button(buttonHolder);
    m_retryBtn->setObjectName(QStringLiteral("retryBtn"));
    m_retryBtn->setFixedSize(366, 32);
    m_retryBtn->setCursor(Qt::PointingHandCursor);
    m_retryBtn->setStyleSheet(retryButtonStyle(QStringLiteral("#F2F2F2"), QStringLiteral("#E2F2FF")));
    holderLayout->addWidget(m_retryBtn);
    auto *buttonLayout = new QHBoxLayout(m_retryBtn);
    buttonLayout->setObjectName(QStringLiteral("horizontalLayout_5"));
    buttonLayout->setSpacing(9);
    buttonLayout->setContentsMargins(13, 0, 13, 0);
    // Together with the stretch added after the title, this keeps icon and title centred as a pair
    // in the 366 pixel button.
    buttonLayout->addStretch();
    m_retryIcon = new QLabel(m_retryBtn);
    m_retryIcon->setObjectName(QStringLiteral("retryBtnIcon"));
    m_retryIcon->setFixedSize(16, 16);
    m_retryIcon->setScaledContents(true);
    // Without a background of its own the label lets the button's normal and hover colours show
    // through; the title does the same.
    m_retryIcon->setStyleSheet(QStringLiteral("background: none;"));
    m_retryIcon->setPixmap(QPixmap(QStringLiteral(":/image/retry_gray.png")));
    buttonLayout->addWidget(m_retryIcon);
    m_retryTitle = new QLabel(m_retryBtn);
    m_retryTitle->setObjectName(QStringLiteral("retryBtnTitle"));
    m_retryTitle->setStyleSheet(
        QStringLiteral("font-size: 14px; font-family: \"Open Sans\"; color: #6B6B6B; background: none;"));
    buttonLayout->addWidget(m_retryTitle);
    buttonLayout->addStretch();
    retranslateUi();

    connect(m_retryBtn, &QPushButton::clicked, this, &SearchListNextWd::onRetryBtnClicked);
    connect(m_retryBtn, &Button::sEnter, this, &SearchListNextWd::onRetryBtnEnter);
    connect(m_retryBtn, &Button::sLeave, this, &SearchListNextWd::onRetryBtnLeave);
    // The footer starts in the loading state. The spinner is started once here, and the later
    // state changes only show or hide it.
    m_loading->start();
    m_retryBtn->hide();
    // Has to follow the default style set above, because a matching name replaces that sheet as a
    // whole.
    applyBrandLook();
}

// The name is compared exactly, including case, and a name that matches none keeps the grey and
// pale blue default. It runs only from the constructor, so a later change of the name does not
// restyle an existing footer.
void SearchListNextWd::applyBrandLook()
{
    const QString name = AppInfo::instance()->appName();
    if (name == QLatin1String("Pramquist"))
        m_retryBtn->setStyleSheet(retryButtonStyle(QStringLiteral("rgb(255,230,230)"), QStringLiteral("rgba(255,230,230,0.8)")));
    else if (name == QLatin1String("Tesmaro"))
        m_retryBtn->setStyleSheet(retryButtonStyle(QStringLiteral("rgb(239,226,255)"), QStringLiteral("rgba(239,226,255,0.8)")));
    else if (name == QLatin1String("Wexalo"))
        m_retryBtn->setStyleSheet(retryButtonStyle(QStringLiteral("#F2F2F2"), QStringLiteral("rgba(255, 77, 111, 0.3)")));
}

void SearchListNextWd::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_retryTitle->setText(tr("Retry"));
}

void SearchListNextWd::showLoading()
{
    // Showing and hiding the children also works while the footer itself is hidden; the chosen
    // state then appears with the footer.
    m_loading->show();
    m_retryBtn->hide();
}

void SearchListNextWd::showRetry()
{
    m_loading->hide();
    m_retryBtn->show();
}

void SearchListNextWd::setFinished(bool finished)
{
    // The flag is independent of visibility: if the footer is shown again by other means,
    // isFinished() still returns true until this is called with false.
    m_finished = finished;
    if (finished)
        hide();
}

void SearchListNextWd::onRetryBtnClicked()
{
    // The page's next-page handler switches to the spinner when it really
    // asks for a further page.
    emit sRetry();
}

void SearchListNextWd::onRetryBtnEnter()
{
    // The key is a constant and does not follow appName(), so the path is
    // ":/image/retry_blue_velkora.png" whatever look was applied.
    m_retryIcon->setPixmap(QPixmap(QStringLiteral(":/image/retry_blue_%1.png").arg(QLatin1String(kBrandKey))));
    // The accent colour is read on each enter, so a changed colour shows at the next hover. The
    // sheet replaces the previous one completely, which is why the empty background is repeated.
    m_retryTitle->setStyleSheet(QStringLiteral("font-size: 14px; color: %1; background: none;")
                                    .arg(AppColor::instance()->appAccentText()));
}

void SearchListNextWd::onRetryBtnLeave()
{
    m_retryIcon->setPixmap(QPixmap(QStringLiteral(":/image/retry_gray.png")));
    m_retryTitle->setStyleSheet(QStringLiteral("font-size: 14px; color: #6B6B6B; background: none;"));
}

void SearchListNextWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
