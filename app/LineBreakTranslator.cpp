#include "app/LineBreakTranslator.h"

#include "app/TextHelpers.h"

QString LineBreakTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                       int n) const
{
    const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
    // Empty means "no translation here": the next translator is asked.
    return text.isEmpty() ? text : guardCjkLineBreaks(text);
}
