/*
 * Turns a position in the language list into a parameterless slot that a menu entry can connect
 * to, and turns that slot back into the same list entry when it fires. Each slot passes its entry
 * to LanguageSwitch::switchTo, which applies the language and then sends the analytics event.
 */
#include "shell/LanguageMenuWidget.h"

#include "shell/LanguageSwitch.h"

namespace {

// In the order of InterfaceLanguages::kAll.
const LanguageMenuWidget::LanguageSlot kLanguageSlots[13] = {
    &LanguageMenuWidget::onMenuLangEng,     &LanguageMenuWidget::onMenuLangIt,
    &LanguageMenuWidget::onMenuLangDe,      &LanguageMenuWidget::onMenuLangFr,
    &LanguageMenuWidget::onMenuLangPr,      &LanguageMenuWidget::onMenuLangPo,
    &LanguageMenuWidget::onMenuLangSv,      &LanguageMenuWidget::onMenuLangNe,
    &LanguageMenuWidget::onMenuLangEs,      &LanguageMenuWidget::onMenuLangJp,
    &LanguageMenuWidget::onMenuLangKorean,  &LanguageMenuWidget::onMenuLangSimplifiedChina,
    &LanguageMenuWidget::onMenuLangTraditionalChina,
};

} // namespace

LanguageMenuWidget::LanguageSlot LanguageMenuWidget::languageSlot(int index)
{
    // No bounds check: index must be 0 to 12, otherwise the read runs past the table. Index 9, for
    // example, gives onMenuLangJp, which switches to kAll[9].
    return kLanguageSlots[index];
}

// The positions are written out by hand, so reordering kAll without changing these numbers makes a
// slot switch to another language.
void LanguageMenuWidget::onMenuLangEng() { LanguageSwitch::switchTo(InterfaceLanguages::kAll[0]); }
void LanguageMenuWidget::onMenuLangIt() { LanguageSwitch::switchTo(InterfaceLanguages::kAll[1]); }
void LanguageMenuWidget::onMenuLangDe() { LanguageSwitch::switchTo(InterfaceLanguages::kAll[2]); }
void LanguageMenuWidget::onMenuLangFr() { LanguageSwitch::switchTo(InterfaceLanguages::kAll[3]); }
void LanguageMenuWidget::onMenuLangPr() { LanguageSwitch::switchTo(InterfaceLanguages::kAll[4]); }
void LanguageMenuWidget::onMenuLangPo() { LanguageSwitch::switchTo(InterfaceLanguages::kAll[5]); }
void LanguageMenuWidget::onMenuLangSv() { LanguageSwitch::switchTo(InterfaceLanguages::kAll[6]); }
void LanguageMenuWidget::onMenuLangNe() { LanguageSwitch::switchTo(InterfaceLanguages::kAll[7]); }
void LanguageMenuWidget::onMenuLangEs() { LanguageSwitch::switchTo(InterfaceLanguages::kAll[8]); }
void LanguageMenuWidget::onMenuLangJp() { LanguageSwitch::switchTo(InterfaceLanguages::kAll[9]); }
void LanguageMenuWidget::onMenuLangKorean() { LanguageSwitch::switchTo(InterfaceLanguages::kAll[10]); }
void LanguageMenuWidget::onMenuLangSimplifiedChina() { LanguageSwitch::switchTo(InterfaceLanguages::kAll[11]); }
// A further language needs its own slot, a table entry and a larger table size.
void LanguageMenuWidget::onMenuLangTraditionalChina() { LanguageSwitch::switchTo(InterfaceLanguages::kAll[12]); }
