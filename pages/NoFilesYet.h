#pragma once

#include "app/LanguageNotify.h"

#include <QWidget>

class Pages;
class QLabel;
class QStackedWidget;
class StdLabel;

// The empty-list placeholder of the list pages: a picture, "No files yet"
// and one link line, to the home page or to the downloaded list. The owning
// page chooses the link once; a language change applies it again.
class NoFilesYet : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    explicit NoFilesYet(QWidget *parent = nullptr);
    ~NoFilesYet() override;

    void setHomeLink();
    void setDownloadedLink();

    void languageChanged() override;

private:
    void retranslateUi();
    // One connection from the line's click to the hub signal, whatever link
    // was chosen before.
    void linkTo(int mode, void (Pages::*signal)(), const QString &text);

    int m_linkMode = 0;
    QStackedWidget *m_stack = nullptr;
    QLabel *m_notFilesYetLabel = nullptr;
    StdLabel *m_toOtherPageLabel = nullptr;
};
