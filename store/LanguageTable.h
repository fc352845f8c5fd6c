#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>

// One language choice: the English display name shown in pickers, the code
// kept in the settings, and Qt's QLocale::Language value as decimal text
// ("0" where the row carries none).
struct LanguageEntry
{
    QString name;
    QString code;
    QString number;
};

// A fixed table of 185 language choices; row 0 stands for no choice. A
// picker's index is the row index; settings hold the code. Never modified
// after start-up, so any thread may read it.
class LanguageTable
{
public:
    enum Kind { AudioTrack, Subtitle };
    explicit LanguageTable(Kind kind);

    int size() const { return m_rows.size(); }
    // The row at index; an index outside the table gives an empty entry.
    LanguageEntry at(int index) const;
    // The names the lists show, the first row's in the interface language.
    QStringList displayNames() const;

    // First row whose code equals code exactly; -1 when none.
    int indexOfCode(const QString &code) const;
    // Display name of the row with that code; empty when none.
    QString nameOfCode(const QString &code) const;
    // Code of the first row whose non-zero number is language; found tells
    // whether one matched, else the result is "en".
    QString codeForLanguage(QLocale::Language language, bool *found = nullptr) const;

private:
    QVector<LanguageEntry> m_rows;
};

extern const LanguageTable audioTrackLanguages;
extern const LanguageTable subtitleLanguages;
