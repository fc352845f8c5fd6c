#pragma once

#include "widgets/BaseDialog.h"

#include <QUrl>

class QPushButton;

namespace Ui {
class MessageDialog;
}

// Rounded message pop-up: page 0 asks with "Cancel" and "Try again"
// (application-modal), page 1 informs with one "OK".
class MessageDialog : public BaseDialog
{
    Q_OBJECT
public:
    MessageDialog(const QString &text, QWidget *parent = nullptr, int page = 1, bool stayOnTop = true);
    ~MessageDialog() override;

    // A click on the message opens url in the browser.
    void setUrl(const QUrl &url);
    void setMessage(int page, const QString &text);
    void setCancelText(const QString &text);
    QPushButton *tryButton() const;

    static void showMessage(const QString &text, QWidget *parent = nullptr);
    static bool showMessage(const QString &text, const QString &buttonText, QWidget *parent = nullptr);
    static QWidget *showLinkMessage(const QString &text, const QUrl &url, QWidget *parent = nullptr, int page = 1);
    // Modal question centred on parent; true only when the user accepted.
    static bool question(const QString &text, const QString &okText, QWidget *parent, int page,
                         const QString &objectName, const QString &cancelText, bool stayOnTop);

private:
    void onMessageClicked();
    void onLinkActivated(const QString &link);

    QUrl m_url;
    Ui::MessageDialog *m_ui;
};
