#pragma once

#include <QLabel>
#include <QString>
#include <QTextDocument>

// What a rich-text label or tool tip shows a person, as plain text without
// the whitespace around it.
inline QString plainText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().trimmed();
}

// What a label shows: its text as it is, or read as markup where the label
// takes it for rich text.
inline QString shownText(const QLabel *label)
{
    const Qt::TextFormat format = label->textFormat();
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return rich ? plainText(label->text()) : label->text();
}
