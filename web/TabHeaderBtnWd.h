#pragma once

#include "app/LanguageNotify.h"

#include <QIcon>
#include <QString>
#include <QWidget>

namespace Ui {
class TabHeaderBtnWd;
}

// One head of the browser pane's tab strip: page icon, title and a close
// button. The strip lays the heads out and paints their tab shapes.
class TabHeaderBtnWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    explicit TabHeaderBtnWd(QWidget *parent = nullptr);
    ~TabHeaderBtnWd() override;

    // The title last given to setTitle ("Title" stored as "All Sites").
    QString title() const { return m_title; }

    void languageChanged() override;

signals:
    void hover();
    void leave();
    // The close button was clicked; the head has already hidden itself.
    void close();
    // A left press on the head was released, wherever the release was.
    void clicked();

public slots:
    void setTitle(const QString &title);
    void setIcon(const QIcon &icon);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showTitleText();

    Ui::TabHeaderBtnWd *m_ui;
    bool m_pressed = false;
    QString m_title;
    // The page was titled "Title": the head reads "All Sites" in the
    // interface language.
    bool m_allSites = false;
};
