#pragma once

#include "app/LanguageNotify.h"
#include "search/NoFoundPanelForm.h"

#include <QWidget>

// Shown in place of the result list when a keyword search found nothing.
// Its contact line opens the product's help pages.
class SearchNoFound : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    explicit SearchNoFound(QWidget *parent = nullptr);

    void languageChanged() override;

    QLabel *titleLabel() const { return m_ui.title; }
    StdLabel *contactLabel() const { return m_ui.contact; }

public slots:
    void onContactUsClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    NoFoundPanelForm m_ui;
};
