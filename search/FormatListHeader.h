#pragma once

class QLabel;
class QString;
class QWidget;

// The 30 px header line of a format list: a 16 px picture and a word.
// Returns the word's label.
QLabel *buildFormatListHeader(QWidget *header, const char *picture, int width, const QString &textStyle);
