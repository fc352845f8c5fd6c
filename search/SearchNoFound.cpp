/*
 * Fills a ready-made panel with a title and a rich-text contact line whose click leads to the help
 * page. Both texts are rewritten by languageChanged().
 */
#include "search/SearchNoFound.h"

#include "app/AppColor.h"
#include "app/Pages.h"
#include "widgets/StdLabel.h"

#include <QEvent>
#include <QLabel>

SearchNoFound::SearchNoFound(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SearchNoFound"));
    // Creates the title and contact labels, so it must run before any text is set or connected.
    m_ui.setupUi(this, 18);
    retranslateUi();
    languageChanged();
    // A string-based connection is matched at run time, so renaming the slot would not fail at
    // compile time.
    connect(m_ui.contact, SIGNAL(sClicked()), this, SLOT(onContactUsClicked()));
    registerLanguageNotify();
}

void SearchNoFound::retranslateUi()
{
    m_ui.title->setText(tr("No results found"));
}

void SearchNoFound::languageChanged()
{
    retranslateUi();
    // The accent colour is built into the text, so it is refreshed only when this runs.
    m_ui.contact->setText(tr("<html><head/><body><p>Please try different keywords or <span style=\"color: "
                             "%1;\">contact us &gt;</span></p></body></html>")
                              .arg(AppColor::instance()->appAccentText()));
}

void SearchNoFound::onContactUsClicked()
{
    Pages::instance()->gotoHelp();
}

void SearchNoFound::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        return;
    }
    QWidget::changeEvent(event);
}
