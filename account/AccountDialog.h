#pragma once

#include "widgets/BaseDialog.h"

class LoadingWd;

// The frame the account dialogs (log-in, sign-up, password reset and the
// two password dialogs) share: a movable dialog without a title bar, a
// spinner shown over the form while a request runs, and the budget of
// resends a failed request gets before the dialog gives up.
class AccountDialog : public BaseDialog
{
    Q_OBJECT
public:
    enum Option {
        NoOption = 0x0,
        // Opens as a popup window.
        Popup = 0x1,
        // Stays alive when closed: its opener reads it afterwards.
        KeepOnClose = 0x2,
    };
    Q_DECLARE_FLAGS(Options, Option)

    ~AccountDialog() override;

protected:
    AccountDialog(QWidget *parent, Options options);

    // Called once the form was built into baseMainFrame.
    void finishFrame();

    void showLoading();
    // A request ended for good: the next one starts with a full budget.
    void endRequest();
    // True when a failed request may be sent again, and counts the resend.
    // Once the budget is spent the request ends (endRequest) and the caller
    // shows the network error.
    bool takeRetry();

    void changeEvent(QEvent *event) override;
    // Sets the texts again after the language changed.
    virtual void retranslate();

    LoadingWd *m_loadingWd = nullptr;

private:
    Options m_options;
    int m_retryCount = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AccountDialog::Options)
