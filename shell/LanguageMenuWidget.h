#pragma once

#include <QWidget>

// A widget with the language switches of the title bars: one slot for each
// language of InterfaceLanguages::kAll, in that order, under the names the
// option menus connect and callers invoke. Both title bars derive from it,
// so the switches are written once.
class LanguageMenuWidget : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    using LanguageSlot = void (LanguageMenuWidget::*)();
    // The slot of InterfaceLanguages::kAll[index].
    static LanguageSlot languageSlot(int index);

public slots:
    void onMenuLangEng();
    void onMenuLangIt();
    void onMenuLangDe();
    void onMenuLangFr();
    void onMenuLangPr();
    void onMenuLangPo();
    void onMenuLangSv();
    void onMenuLangNe();
    void onMenuLangEs();
    void onMenuLangJp();
    void onMenuLangKorean();
    void onMenuLangSimplifiedChina();
    void onMenuLangTraditionalChina();
};
