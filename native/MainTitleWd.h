#pragma once

#include "app/LanguageNotify.h"
#include "shell/LanguageMenuWidget.h"

#include <QMenu>
#include <QPointer>
#include <QString>
#include <QWidget>

class BaseDialog;
class FocusLineEdit;
class UcNormal;
class Ui_TitleWd;

// The 48-pixel title bar of the native downloader window: logo, product
// name and version; the search-or-paste edit that widens while focused and
// asks the engine for suggestions; the "Paste URL" button, whose red dot
// tells that the clipboard holds supported addresses not yet handled; the
// account block ("Login" or the account button); the option menu and the
// window buttons. It talks to its window through signals and acts on its
// window() for the window buttons.
class MainTitleWd : public LanguageMenuWidget, public LanguageNotify
{
    Q_OBJECT
public:
    explicit MainTitleWd(QWidget *parent = nullptr);
    ~MainTitleWd() override;

    // The clipboard watch; the window calls it from its 500 ms timer. It
    // looks at the text the clipboard watch read last, so it never waits.
    void checkClipboard();
    void setVersionText(const QString &text);
    FocusLineEdit *searchEdit() const;
    // The menu built by the last press of the option button; null before.
    QMenu *optionMenu() const { return m_optionMenu; }

    void languageChanged() override;

signals:
    void searchKeyword(QString keyword);
    void showAssociate(bool show);
    void sLoginBtnClicked();
    void sUserBtnClicked();
    void prePageClicked();
    void backPageCkciked();
    void sKillSearchText();
    void sShowSettingPage();
    void sChangePwd();

private slots:
    void onWindowShowState(bool showmax);

public slots:
    void onOtherSearchTextChanged(QString txt);
    void onMaxBtnClicked();
    void onMinBtnClicked();
    void onResBtnClicked();
    void onCloseBtnClicked();
    void onSearchEditReturnPressed();
    void onSearchKeyword(QString txt);
    void onOptBtnClicked();
    void onPreBtnEnable(bool enable);
    void onBackBtnEnable(bool enable);
    void onReadClipboard();
    void onPasteAndQuery();
    void onSearchEditFocused();
    void onSearchEditUnfocused();
    void onShowCurrentPageHistory(int nPageId, bool bShow);
    void onPageActionChanged(int pageId, int action);
    void onClearSearchEdit();
    void onHelpClicked();
    void onUserInfoUpdate(int type);
    void onHelpTranslateDialog();
    // Applies an interface language (empty: English) and keeps it for the
    // next start.
    void onUseLang(QString lan);
    void onOpenHelpCenter();
    void onOpenSettingPage();
    void onOptCheckUpdate();
    void onOptAbout();
    void onUserBtnClicked();
    void onSearchPlaylistUrl(QString url);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The window the window buttons act on: the bar's window(), watched for
    // its reported state when it is a dialog-base window.
    void resolveParentWindow();
    void setButtonStyleSheets();
    void rememberClipboard();
    void onFirstClipboardAnswer();
    void setRedPointVisible(bool visible);
    void setSearchText(const QString &text);
    void setSearchExpanded(bool expanded);
    // The paste button as wide as its icon and text need, in the language
    // shown.
    void keepPasteTextWhole();

    QPointer<QWidget> m_parentWindow;
    Ui_TitleWd *ui;
    QPointer<QMenu> m_optionMenu;
    QString m_lastClipboardUrls;
    // Built before the clipboard's text was known: its first answer is
    // remembered, not offered.
    bool m_rememberFirstAnswer = false;
    quint64 m_rememberChange = 0;
    QPointer<BaseDialog> m_stateSource;
    QPointer<UcNormal> m_userPopup;
};
