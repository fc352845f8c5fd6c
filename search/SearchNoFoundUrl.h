#pragma once

#include "app/LanguageNotify.h"
#include "search/NoFoundPanelForm.h"

#include <QString>
#include <QWidget>

// Shown in place of the result list when an address search gave nothing or
// a channel or account list came back empty. The title follows the search
// type; the contact line opens the product's help pages.
class SearchNoFoundUrl : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    explicit SearchNoFoundUrl(QWidget *parent = nullptr);

    void languageChanged() override;

    void setSearchType(const QString &type);
    QString searchType() const { return m_searchType; }
    void setContactVisible(bool visible);
    void setText(const QString &text);
    // Chooses the title for the stored search type; the channel and
    // published-videos titles also hide the contact line.
    void emptyTextFor();

    QLabel *titleLabel() const { return m_ui.title; }
    StdLabel *contactLabel() const { return m_ui.contact; }

public slots:
    void onContactUsClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void updateContactText();

    NoFoundPanelForm m_ui;
    QString m_searchType;
};
