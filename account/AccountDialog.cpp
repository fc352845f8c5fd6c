#include "account/AccountDialog.h"

#include "account/AccountDialogSupport.h"
#include "widgets/LoadingWd.h"

#include <QEvent>
#include <QLineEdit>

namespace {

// Six resends after the first try, in every account dialog.
constexpr int kMaxRetries = 6;
// The panel's corners, which the busy veil over it follows.
constexpr int kCornerRadius = 16;

} // namespace

AccountDialog::AccountDialog(QWidget *parent, Options options)
    : BaseDialog(parent, true)
    , m_options(options)
{
    if (m_options & Popup)
        setWindowFlags(windowFlags() | Qt::Popup);
    setTitleVisible(false);
    setMovable(true);
    setTitleHeight(70);
}

AccountDialog::~AccountDialog() = default;

void AccountDialog::finishFrame()
{
    fitToMainFrame();
    setBorderRadius(kCornerRadius);
    if (m_options & KeepOnClose)
        setAttribute(Qt::WA_DeleteOnClose, false);
    m_loadingWd = new LoadingWd(this);
    m_loadingWd->setBorderRadius(kCornerRadius);
    m_loadingWd->hide();
    // Qt paints placeholders in the sheet's full text colour, so every hint
    // would look typed: the fields of all account dialogs get the grey one.
    for (QLineEdit *edit : baseMainFrame->findChildren<QLineEdit *>())
        AccountDialogSupport::setHintColor(edit, QColor(AccountDialogSupport::kHintColor));
}

void AccountDialog::showLoading()
{
    m_loadingWd->setGeometry(baseMainFrame->geometry());
    m_loadingWd->show();
    m_loadingWd->raise();
}

void AccountDialog::endRequest()
{
    m_retryCount = 0;
    m_loadingWd->hide();
}

bool AccountDialog::takeRetry()
{
    if (m_retryCount < kMaxRetries) {
        ++m_retryCount;
        return true;
    }
    endRequest();
    return false;
}

void AccountDialog::changeEvent(QEvent *event)
{
    // Other changes keep QWidget's handling; the dialogs only add their texts.
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    retranslate();
}

void AccountDialog::retranslate()
{
}
