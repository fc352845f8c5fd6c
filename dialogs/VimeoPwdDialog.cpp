/*
 * Runs a cycle of asking, waiting and refusal around one password field. onOkClicked() locks the
 * inputs and emits the trimmed password; they stay locked until setRefused() opens them for
 * another try. The close button is not part of the lock and works while waiting.
 */
#include "dialogs/VimeoPwdDialog.h"

#include "ui_VimeoPwdDialog.h"

#include "dialogs/DialogForms.h"

VimeoPwdDialog::VimeoPwdDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::VimeoPwdDialog())
{
    DialogForms::build(this, m_ui, 365, 16);

    m_ui->msgLabel->clear();
    // The spinner turns from the start; showing it is all the waiting
    // state needs.
    m_ui->spinner->hide();
    m_ui->spinner->start();
    m_ui->spinner->setMaxDotDiameter(6.0f);
    m_ui->spinner->setMinDotDiameter(1.0f);
    setWindowTitle(tr("Vimeo Password"));
    m_ui->lineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);

    connect(m_ui->closeBtn, &QPushButton::clicked, this, &VimeoPwdDialog::onCloseClicked);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &VimeoPwdDialog::onOkClicked);
    connect(m_ui->lineEdit, &QLineEdit::textChanged, this, &VimeoPwdDialog::onLineEditChanged);
    // textChanged does not fire for a field that starts empty, so the first style is set by a
    // direct call.
    onLineEditChanged(QString());
}

VimeoPwdDialog::~VimeoPwdDialog()
{
    delete m_ui;
}

void VimeoPwdDialog::onLineEditChanged(const QString &)
{
    // Only the text colour differs: grey for the placeholder, black once
    // anything (spaces too) is typed.
    const bool empty = m_ui->lineEdit->text().isEmpty();
    m_ui->lineEdit->setStyleSheet(
        QStringLiteral("QLineEdit{padding: 0 0 0 21px;border: 1px solid #9C9C9C;border-radius: 8px;"
                       "font-size: 16px;color: %1;}")
            .arg(empty ? QLatin1String("#6B6B6B") : QLatin1String("#000000")));
}

void VimeoPwdDialog::setWaiting(bool waiting)
{
    // With OK disabled, a second click cannot emit again while the first password is still being
    // tried.
    m_ui->okBtn->setEnabled(!waiting);
    m_ui->lineEdit->setEnabled(!waiting);
    m_ui->spinner->setVisible(waiting);
    if (waiting)
        m_ui->spinner->raise();
}

void VimeoPwdDialog::onOkClicked()
{
    setWaiting(true);
    m_ui->msgLabel->clear();
    // " abc " goes out as "abc"; three spaces trim to nothing, so the message appears, the inputs
    // come back and no signal is sent.
    const QString entered = m_ui->lineEdit->text().trimmed();
    if (entered.isEmpty()) {
        m_ui->msgLabel->setText(tr("Please enter a password."));
        setWaiting(false);
        return;
    }
    // Stored before the signal, so a slot called directly by the emit can already read it through
    // password().
    m_password = entered;
    emit sPasswordEntered(m_password);
}

void VimeoPwdDialog::setRefused()
{
    m_password.clear();
    m_ui->msgLabel->setText(tr("The password you entered is incorrect. Please try again."));
    // Unlocking comes before setFocus(), since a disabled field cannot take the focus. The
    // selected text is then replaced by whatever is typed next.
    setWaiting(false);
    m_ui->lineEdit->selectAll();
    m_ui->lineEdit->setFocus();
}

void VimeoPwdDialog::onCloseClicked()
{
    close();
}
