#pragma once

#include <QCoreApplication>
#include <QString>

class QLabel;

// What the account dialogs share about passwords: the length rule, the
// address a pending password notice belongs to, and what a successful
// password change remembers.
class PasswordRules
{
    Q_DECLARE_TR_FUNCTIONS(PasswordRules)

public:
    static constexpr int kMinLength = 6;
    static constexpr int kMaxLength = 18;

    // The rule's message for a password as typed (judged in UTF-16 code
    // units), or an empty text when it passes.
    static QString lengthError(const QString &pwd);
    // Puts the message into tip when the password fails; tip stays as it
    // is when it passes.
    static bool check(const QString &pwd, QLabel *tip);

    // The address of a pending password notice: "register_email", else the
    // logged-in account's "account_email", which the account model falls
    // back to when it raises the notice.
    static QString registeredEmail();

    // After a password was set: the address becomes the remembered log-in
    // account; the password is remembered only when the user has already
    // chosen to remember passwords.
    static void rememberLogin(const QString &email, const QString &pwd);
};
