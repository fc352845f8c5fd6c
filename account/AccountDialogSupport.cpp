/*
 * Gives the account dialogs their shared field styling, input checks, tip texts and request calls.
 * The functions keep no state; a hint colour lives on in an event filter that its line edit owns.
 * Requests leave by two roads: postRemote goes through the engine and returns an id to match the
 * answer with, while postJson uses the caller's network manager, whose finished reply replyUsable
 * can judge.
 */
#include "account/AccountDialogSupport.h"

#include "account/AccountRequests.h"
#include "account/User.h"
#include "app/AppUrl.h"
#include "app/JsonHelpers.h"
#include "engine/Zarovudoridera.h"
#include "widgets/StdIconHoverButton.h"

#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPixmap>

namespace AccountDialogSupport {

void setUpPasswordEye(StdIconHoverButton *eye)
{
    eye->setNormalPixmap(QPixmap(QStringLiteral(":/image/pwd_normal@2x.png")));
    eye->setHoverPixmap(QPixmap(QStringLiteral(":/image/pwd_normal_active@2x.png")));
    eye->setCheckedPixmap(QPixmap(QStringLiteral(":/image/pwd_open@2x.png")));
    eye->setCheckedHoverPixmap(QPixmap(QStringLiteral(":/image/pwd_open_active@2x.png")));
}

void showPassword(QLineEdit *edit, bool shown)
{
    edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
}

void addFocusBorder(QWidget *edit, const QString &color)
{
    // The rule is appended, so the edit's own sheet must consist of whole rules with selectors.
    // arg() sees only the new rule, so a %1 in the old sheet is left alone.
    edit->setStyleSheet(edit->styleSheet() + QStringLiteral("QLineEdit:focus { border: 1px solid %1; }").arg(color));
}

namespace {

class HintColor : public QObject
{
public:
    HintColor(QLineEdit *edit, const QColor &color)
        : QObject(edit)
        , m_color(color)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The style sheet sets the whole palette again on polish, on each
        // style change and when the field's state changes.
        const QEvent::Type type = event->type();
        if (type == QEvent::Polish || type == QEvent::StyleChange || type == QEvent::PaletteChange)
            apply(static_cast<QLineEdit *>(watched));
        return false;
    }

    void apply(QLineEdit *edit) const
    {
        QPalette palette = edit->palette();
        // setPalette sends another PaletteChange, which comes back through eventFilter; this
        // comparison ends the loop on the second pass.
        if (palette.color(QPalette::PlaceholderText) == m_color)
            return;
        palette.setColor(QPalette::PlaceholderText, m_color);
        edit->setPalette(palette);
    }

private:
    QColor m_color;
};

} // namespace

void setHintColor(QLineEdit *edit, const QColor &color)
{
    // The edit is the filter's parent, so both go together. Give an edit one colour only: two
    // filters with different colours would keep answering each other's palette change.
    auto *hint = new HintColor(edit, color);
    edit->installEventFilter(hint);
    hint->apply(edit);
}

QString cleaned(const QString &text)
{
    return text.simplified().remove(QLatin1Char('"'));
}

bool requireEmail(const QString &email, QLabel *tip)
{
    // A tip already shown stays when email is filled in, so the caller clears it first.
    if (!email.isEmpty())
        return true;
    tip->setText(emailMissingText());
    return false;
}

QString emailMissingText()
{
    return QCoreApplication::translate("AccountDialogSupport", "Please enter your email.");
}

QString networkErrorText()
{
    return QCoreApplication::translate("AccountDialogSupport", "Network error. Please try again.");
}

int postRemote(const QString &url, const QJsonObject &body)
{
    return Zarovudoridera::instance()->performRemoteUrl(url, AccountRequests::toText(body), true);
}

int checkEmail(const QString &email, const QString &action)
{
    return postRemote(AppUrl::instance()->checkEmailUrl(), AccountRequests::checkEmailBody(email, action));
}

void showCheckEmailAnswer(const QString &body, QLabel *tip)
{
    QJsonObject reply;
    if (parseJsonObject(body, reply) != 0 || AccountRequests::isSuccess(reply))
        return;
    // The program's own text for the code comes first; the service's message serves where that
    // text is empty.
    QString text = User::errorText(AccountRequests::errorCode(reply));
    if (text.isEmpty())
        text = AccountRequests::errorMessage(reply);
    tip->setText(text);
}

void postJson(QNetworkAccessManager &manager, const QString &url, const QString &text, int timeoutMs)
{
    QNetworkRequest request = AccountRequests::jsonRequest(url);
    request.setTransferTimeout(timeoutMs);
    // The reply isn't kept here: the caller gets it from manager's finished signal and has to
    // delete it.
    manager.post(request, text.toUtf8());
}

bool replyUsable(QNetworkReply *reply)
{
    // Without an HTTP answer, as on a refused connection, there is no status. A 404 has one and
    // passes this test, but Qt also reports it as an error, so the next test stops it.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        qDebug() << "QNetworkRequest::HttpStatusCodeAttribute" << status;
        return false;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "QNetworkReply::NetworkError" << reply->error();
        return false;
    }
    return true;
}

} // namespace AccountDialogSupport
