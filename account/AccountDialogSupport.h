#pragma once

#include <QString>

class QColor;
class QJsonObject;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QWidget;
class StdIconHoverButton;

// Pieces the account dialogs put together the same way: their look, their
// field rules and their requests to the account service. The tips are the
// texts users and tests already know, so they live here once.
namespace AccountDialogSupport {


// The eye button beside a password field: closed, open and their hover
// forms.
void setUpPasswordEye(StdIconHoverButton *eye);
void showPassword(QLineEdit *edit, bool shown);
// Adds the accent border a line edit shows while it has the focus.
void addFocusBorder(QWidget *edit, const QString &color);
// Draws the line edit's placeholder in color. A style sheet's text colour
// also becomes the placeholder's (at full strength, so a hint in a field
// with dark text looks typed); this puts color back each time.
void setHintColor(QLineEdit *edit, const QColor &color);
// The secondary grey of the hints in the account dialogs' fields: lighter
// than typed text, and still readable on the white field.
inline constexpr char kHintColor[] = "#6B6B6B";

// What the service is sent of a typed address or name: no outer or double
// blanks and no double quotes.
QString cleaned(const QString &text);

// Puts the empty-address tip into tip when email is empty.
bool requireEmail(const QString &email, QLabel *tip);
QString emailMissingText();
QString networkErrorText();

// Posts body through the shared remote-request path; the answer comes with
// the returned id.
int postRemote(const QString &url, const QJsonObject &body);
// Asks whether the service knows email (action: AccountRequests'
// checkEmailReset or checkEmailStore).
int checkEmail(const QString &email, const QString &action);
// An address check the service refused shows its reason in tip; a passed
// or unreadable answer leaves tip as it is.
void showCheckEmailAnswer(const QString &body, QLabel *tip);

// Posts text as JSON through manager, ended after timeoutMs without an
// answer.
void postJson(QNetworkAccessManager &manager, const QString &url, const QString &text, int timeoutMs);
// Whether a finished reply came with an HTTP status and without a
// transport error; the reason it did not is logged.
bool replyUsable(QNetworkReply *reply);

} // namespace AccountDialogSupport
