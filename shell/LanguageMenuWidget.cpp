#include "shell/LanguageMenuWidget.h"

#include "shell/LanguageSwitch.h"

namespace {

// In the order of LanguageSwitch::kLanguages.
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
    return kLanguageSlots[index];
}

void LanguageMenuWidget::onMenuLangEng() { LanguageSwitch::switchTo(LanguageSwitch::kLanguages[0]); }
void LanguageMenuWidget::onMenuLangIt() { LanguageSwitch::switchTo(LanguageSwitch::kLanguages[1]); }
void LanguageMenuWidget::onMenuLangDe() { LanguageSwitch::switchTo(LanguageSwitch::kLanguages[2]); }
void LanguageMenuWidget::onMenuLangFr() { LanguageSwitch::switchTo(LanguageSwitch::kLanguages[3]); }
void LanguageMenuWidget::onMenuLangPr() { LanguageSwitch::switchTo(LanguageSwitch::kLanguages[4]); }
void LanguageMenuWidget::onMenuLangPo() { LanguageSwitch::switchTo(LanguageSwitch::kLanguages[5]); }
void LanguageMenuWidget::onMenuLangSv() { LanguageSwitch::switchTo(LanguageSwitch::kLanguages[6]); }
void LanguageMenuWidget::onMenuLangNe() { LanguageSwitch::switchTo(LanguageSwitch::kLanguages[7]); }
void LanguageMenuWidget::onMenuLangEs() { LanguageSwitch::switchTo(LanguageSwitch::kLanguages[8]); }
void LanguageMenuWidget::onMenuLangJp() { LanguageSwitch::switchTo(LanguageSwitch::kLanguages[9]); }
void LanguageMenuWidget::onMenuLangKorean() { LanguageSwitch::switchTo(LanguageSwitch::kLanguages[10]); }
void LanguageMenuWidget::onMenuLangSimplifiedChina() { LanguageSwitch::switchTo(LanguageSwitch::kLanguages[11]); }
void LanguageMenuWidget::onMenuLangTraditionalChina() { LanguageSwitch::switchTo(LanguageSwitch::kLanguages[12]); }
