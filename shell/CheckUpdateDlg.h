#pragma once

#include "app/LanguageNotify.h"

#include <QDialog>
#include <QPoint>

namespace Ui {
class checkupdatedlg;
}

// The small frameless dialog through which the update service shows a
// check: a checking page with progress and Cancel, and a result page with a
// tip. The service decides when it shows, which page and what progress; the
// dialog only displays, follows a left-button drag and reports a cancel.
class CheckUpdateDlg : public QDialog, public LanguageNotify
{
    Q_OBJECT
public:
    enum SHOW_STATE { SHOW_CHECKING = 1, SHOW_RESULT = 2 };
    Q_ENUM(SHOW_STATE)

    explicit CheckUpdateDlg(QWidget *parent = nullptr);
    ~CheckUpdateDlg() override;

    void languageChanged() override;

    // The value the progress bar shows now.
    int progress() const;

signals:
    void cancelCheckUpdate();

public slots:
    // 1 shows the checking page, 2 the result page, anything else neither.
    void setShowState(CheckUpdateDlg::SHOW_STATE state);
    // Values outside 0..100 leave the bar as it is.
    void setProgress(int progress);
    void setShowTip(const QString &tip);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // The heading as wide as the room left of the close button, the tip's
    // line under as many lines as the heading takes.
    void arrangeTip();

    Ui::checkupdatedlg *ui;
    bool m_bPressed = false;
    QPoint m_dragPos;
};

// Centres the widget on the whole desktop (every screen together).
void moveToDesktopCenter(QWidget *widget);
