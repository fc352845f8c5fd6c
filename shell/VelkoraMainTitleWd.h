#pragma once

#include "app/LanguageNotify.h"
#include "shell/LanguageMenuWidget.h"

#include <QPoint>
#include <QWidget>

class QMenu;

namespace Ui {
class VelkoraMainTitleWd;
}

// The 48-pixel title bar of the frameless product window: logo, product
// name above the version, and help, option, minimise, maximise/restore and
// close buttons. A press anywhere on the bar outside the buttons, with any
// mouse button, drags the window. The bar acts on the window (its parent's
// parent) directly.
class VelkoraMainTitleWd : public LanguageMenuWidget, public LanguageNotify
{
    Q_OBJECT
public:
    explicit VelkoraMainTitleWd(QWidget *parent = nullptr);
    ~VelkoraMainTitleWd() override;

    void setVersionText(const QString &text);
    void languageChanged() override;

signals:
    void sShowSettingPage();

public slots:
    void onMaxBtnClicked();
    void onMinBtnClicked();
    void onResBtnClicked();
    void onCloseBtnClicked();
    void onOptBtnClicked();
    void onHelpClicked();
    void onOptCheckUpdate();
    void onOptAbout();
    // Applies an interface language (empty: English).
    void onUseLang(const QString &language);
    void onOpenSettingPage();
    void onOpenHelpCenter();

public:
    QMenu *optionMenu() const { return m_optionMenu; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onWindowShowState(bool maximized);

private:
    // From the window buttons' right edge to the bar's.
    static constexpr int kButtonsRightGap = 10;
    void toggleMaximized();
    // The option button keeps no hover picture after the menu took the
    // mouse.
    void clearOptionButtonHover();

    Ui::VelkoraMainTitleWd *ui;
    QWidget *m_parentWindow = nullptr;
    QMenu *m_optionMenu = nullptr;
    QPoint m_dragPos;
    bool m_bPressed = false;
};
