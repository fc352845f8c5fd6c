/*
 * Fills a Designer form with texts that name the application, and opens a prepared mail on
 * request. The constructor builds the form first, because the texts, colours and connections that
 * follow need its widgets. The slots keep no state, so each press puts the mail together afresh
 * from AppInfo and AppUrl.
 */
#include "dialogs/TranslateHelpDialog.h"

#include "ui_TranslateHelpDialog.h"

#include "app/AppColor.h"
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/FileHelpers.h"
#include "dialogs/DialogForms.h"

TranslateHelpDialog::TranslateHelpDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::TranslateHelpDialog())
{
    DialogForms::build(this, m_ui, 365, 16);

    const QString name = AppInfo::instance()->appName();
    // The name goes in after tr(), so the text looked up for translation is the same whatever the
    // application is called.
    m_ui->label_2->setText(tr("Can you help us translate %1?").arg(name));
    m_ui->clickHereLabel_3->setText(
        tr("Thank you for your interest in %1. It has been our goal to make our software as accessible as possible "
           "so that people who don't speak English can use it.")
            .arg(name));
    m_ui->clickHereLabel->setText(tr("It's an honor to have a community of translators that enjoy helping others to "
                                     "understand it. We would be happy to see %1 in your language.")
                                      .arg(name));

    const AppColor *colors = AppColor::instance();
    // Markers are numbered by argument, not by place: the text colour %3 takes appButtonText() and
    // the hover background %2 takes appButtonHover(). The id selector keeps this sheet from
    // styling other buttons inside widget_2.
    m_ui->widget_2->setStyleSheet(
        m_ui->widget_2->styleSheet()
        + QStringLiteral("QPushButton#sendEmailBtn { border: 0; background: %1; border-radius: 8px; font-size: 14px;  "
                         "color: %3; }QPushButton#sendEmailBtn:hover { background: %2; }")
              .arg(colors->appButton(), colors->appButtonHover(), colors->appButtonText()));

    connect(m_ui->closeBtn, &QPushButton::clicked, this, &TranslateHelpDialog::onCloseClicked);
    connect(m_ui->sendEmailBtn, &QPushButton::clicked, this, &TranslateHelpDialog::onSendEmailClicked);
}

TranslateHelpDialog::~TranslateHelpDialog()
{
    // Frees only the form object; the widgets it points to belong to their Qt parents.
    delete m_ui;
}

void TranslateHelpDialog::onCloseClicked()
{
    close();
}

void TranslateHelpDialog::onSendEmailClicked()
{
    // The braces stay in the body for the user to replace with a language.
    const QString name = AppInfo::instance()->appName();
    // Subject and body do not pass through tr(), so the mail is in English whatever the interface
    // language.
    openMailTo(AppUrl::instance()->supportEmail(), QStringLiteral("Help to translate ") + name,
               QStringLiteral("I would like to translate ") + name
                   + QStringLiteral(" in { REPLACE THIS WITH LANGUAGE YOU WANT TO TRANLATE }"));
}
