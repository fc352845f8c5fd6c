/*
 * Judges a typed password by its length and keeps the log-in details of the account dialogs in
 * Config; check() builds on lengthError(), for which an empty text means a pass.
 */
#include "account/PasswordRules.h"

#include "store/Config.h"

#include <QLabel>

QString PasswordRules::lengthError(const QString &pwd)
{
    if (pwd.isEmpty())
        return tr("Please enter your password.");
    // Both bounds are allowed: 6 and 18 pass, 5 and 19 fail. The message spells the numbers out,
    // so it must change together with the constants.
    if (pwd.length() < kMinLength || pwd.length() > kMaxLength)
        return tr("Password must be 6-18 characters.");
    return QString();
}

bool PasswordRules::check(const QString &pwd, QLabel *tip)
{
    const QString error = lengthError(pwd);
    if (error.isEmpty())
        return true;
    tip->setText(error);
    return false;
}

QString PasswordRules::registeredEmail()
{
    Config *config = Config::instance();
    const QString email = config->getRegisterEmail();
    return email.isEmpty() ? config->getAccountEmail() : email;
}

void PasswordRules::rememberLogin(const QString &email, const QString &pwd)
{
    Config *config = Config::instance();
    config->setMemberRememberLoginAccount(email);
    if (config->getMemberRememberLogin())
        config->setMemberRememberLoginPwd(pwd);
}
