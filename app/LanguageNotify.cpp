/*
 * Puts the object on LinkTranslatorManage's listener list and takes it off on destruction.
 */
#include "app/LanguageNotify.h"

#include "app/LinkTranslatorManage.h"

LanguageNotify::~LanguageNotify()
{
    LinkTranslatorManage::instance()->removeListener(this);
}

void LanguageNotify::registerLanguageNotify()
{
    LinkTranslatorManage::instance()->addListener(this);
}
