#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;

// The prompt shown in the result area when the searched site wants the
// user's log-in (login page) or the content cannot be reached at all
// (no-access page). It only shows texts and reports the button; the search
// page decides when, on which page, and what a click starts.
class RequestLoginWd : public QWidget
{
    Q_OBJECT
public:
    explicit RequestLoginWd(QWidget *parent = nullptr);

    // Delay after which the Wexalo build's texts replace the general ones.
    static constexpr int kBrandTextsDelayMs = 2000;

    void setPage(bool login);
    void setTitle(const QString &text);
    void setTexts(const QString &first, const QString &second);
    void setMixcloudVisible(bool visible);
    void updateBrandTexts();

    QStackedWidget *stack() const { return m_stack; }
    QLabel *label(const char *objectName) const;
    QPushButton *loginButton() const { return m_loginBtn; }

signals:
    void sLogin();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();

    QStackedWidget *m_stack = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_label3 = nullptr;
    QLabel *m_mixcloud = nullptr;
    QPushButton *m_loginBtn = nullptr;
    QLabel *m_label7 = nullptr;
    QLabel *m_label5 = nullptr;
    QLabel *m_label6 = nullptr;
};
