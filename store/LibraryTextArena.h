#pragma once

#include <QString>

#include <cstddef>

// Room for the texts of the whole-library read. That read makes a dozen
// texts per row, thousands of rows at once, and as heap blocks most of them
// would land on pages touched for the first time, a fault each. The arena
// writes each text's UTF-16 after a header of the kind QStringLiteral makes
// (a static string: no reference count, never freed), into storage the
// process maps once and advises for huge pages, so a record's fields point
// there without a heap block. A copy of such a text shares it without
// touching a count; a change to it detaches to the heap as any shared text
// does.
//
// A copy may be taken anywhere in the program and outlive its record, so
// the storage is never given back while the process runs: the texts of a
// record that has gone stay until exit. That is why only the whole-library
// read uses it (the program makes that read once per start) and why all
// arenas together hold at most kMostBytes; past that, texts go to the heap
// as any other read's do. One arena is used by the thread that reads; the
// texts it makes may be read on any thread.
class LibraryTextArena
{
public:
    LibraryTextArena() = default;
    ~LibraryTextArena();
    Q_DISABLE_COPY(LibraryTextArena)

    // The text of size UTF-8 bytes, as utf8Text() makes it.
    QString fromUtf8(const char *bytes, int size);
    // The text held in the arena; the same text where it is empty or has
    // no room.
    QString copy(const QString &text);
    // location and relativepath joined by the rule of
    // LibraryRowReader::joinPath().
    QString joinPath(const QString &location, const QString &relativepath);

    // The bytes taken by all arenas so far, and the most they may take.
    static qint64 heldBytes();
    static constexpr qint64 kMostBytes = qint64(64) << 20;
    // Texts longer than this (in UTF-16 units) go to the heap.
    static constexpr int kLongestText = 16384;

    // Whether the text lies in arena storage.
    static bool holds(const QString &text);

private:
    // A text of units UTF-16 units with room after its header, or null when
    // there is none; its terminating zero is written.
    QStringData *allocate(int units);
    // Gives back what the last allocation took beyond units.
    void shrinkLast(QStringData *text, int units);

    char *m_next = nullptr;
    char *m_end = nullptr;
};
