#pragma once

#include <QTranslator>

// The program's translator: its Japanese and Chinese texts come with the
// marks that keep words and the last characters of a paragraph on one line
// (guardCjkLineBreaks), so every label, check box and text box that wraps
// them breaks where a reader expects.
class LineBreakTranslator : public QTranslator
{
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
};
