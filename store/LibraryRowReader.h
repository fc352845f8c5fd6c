#pragma once

#include "store/LibraryItem.h"

#include <QSqlRecord>
#include <QString>
#include <QVector>

class LibraryTextArena;
class QSqlQuery;
struct sqlite3_stmt;

// Turns rows of the library selection into LibraryItem records. The column
// positions are looked up once per statement, not once per row.
class LibraryRowReader
{
public:
    enum class Mode {
        // The stored download address as it is; playlist_head left empty.
        Stored,
        // The download address decrypted; playlist_head filled.
        Decrypted,
    };

    // The columns every record statement starts with; ends with a blank, so
    // "AND ..." conditions follow directly.
    static QString selection();
    // The visible library rows, newest first: in the order they joined the
    // Downloaded list (the filing order), rows of equal order newest first.
    static QString wholeLibrary();
    // The rows of wholeLibrary() in the table's own order, each followed by
    // the two numbers that order them (filed_order, fileId).
    static QString wholeLibraryUnordered();

    // Where a row of wholeLibraryUnordered() goes: its filing order and id,
    // and its place in the read. whole is false when the stored filing
    // order is not a whole number.
    struct OrderKey
    {
        qint64 filed;
        qint64 id;
        int row;
        bool whole;
    };
    // Puts records read with their keys in wholeLibrary()'s order: filing
    // order, then id, both descending. The ids are unique, so the order is
    // the statement's own.
    static QVector<LibraryItemPtr> ordered(QVector<LibraryItemPtr> items, QVector<OrderKey> keys);

    LibraryRowReader(const QSqlRecord &record, Mode mode);
    // The same for a statement stepped directly on SQLite.
    LibraryRowReader(sqlite3_stmt *statement, Mode mode);

    // Fills item (a new record when null) from the query's current row.
    LibraryItemPtr read(const QSqlQuery &query, LibraryItemPtr item = LibraryItemPtr()) const;
    // The same from the statement's current row; the values are those the
    // Qt driver would give.
    LibraryItemPtr read(sqlite3_stmt *statement, LibraryItemPtr item = LibraryItemPtr()) const;
    // Steps the statement to its end and reads a record per row, as read()
    // does; the last result of sqlite3_step goes to lastStep. Addresses are
    // decrypted a batch of rows at a time: a cipher call spends more on its
    // set-up than on a row's few blocks.
    // With order, each row's OrderKey is appended to it. With texts, the
    // records' texts are made there, not on the heap.
    QVector<LibraryItemPtr> readAll(sqlite3_stmt *statement, int *lastStep = nullptr,
                                    QVector<OrderKey> *order = nullptr, LibraryTextArena *texts = nullptr) const;

    // The one rule that joins a location folder and a relative path: a "/"
    // goes between them when the folder does not end in one.
    static QString joinPath(const QString &location, const QString &relativepath);
    // The full path of a library row's file; not yet archived files
    // (medialocation bit 0x10) live below the storage folder.
    static QString filePath(const QString &location, const QString &relativepath, int medialocation);
    // The address of a stored download address: plain when it starts with
    // "http", else decrypted; empty when neither key gives an address.
    static QString decryptStoredUrl(const QString &stored);
    // The same over the stored text's size UTF-8 bytes, read where they are.
    static QString decryptStoredUtf8(const char *stored, int size);
    // The address in a stored text's whole cipher blocks: under the store's
    // hashed key (when tryHashedKey), else under the passphrase as it is;
    // empty when neither gives an address.
    static QString addressOfCipher(const QByteArray &cipher, bool tryHashedKey);

    // The last text made from a column and the bytes it came from. Rows
    // repeat many columns (the folder, the format, the site's icon, the
    // minute a batch was added): a repeat shares the text made for the row
    // before instead of allocating its own.
    struct Repeat
    {
        bool matches(const char *data, int size) const;
        void keep(const char *data, int size, const QString &made);

        QByteArray bytes;
        QString text;
        bool kept = false;
    };

private:
    template<typename IndexOf>
    void locate(IndexOf indexOf);
    template<typename Row>
    LibraryItemPtr fill(const Row &row, LibraryItemPtr item, bool withAddress = true) const;

    Mode m_mode;
    mutable Repeat m_locationRepeat;
    mutable Repeat m_formatRepeat;
    mutable Repeat m_durationRepeat;
    mutable Repeat m_createtmRepeat;
    mutable Repeat m_faviconRepeat;
    mutable Repeat m_metaRepeat;
    int m_insertTime;
    int m_title;
    int m_filesize;
    int m_downloadUrl;
    int m_sourceUrl;
    int m_format;
    int m_medialocation;
    int m_locationId;
    int m_duration;
    int m_createtm;
    int m_relativepath;
    int m_location;
    int m_state;
    int m_snapshot;
    int m_favicon;
    int m_quality;
    int m_hasCc;
    int m_showSnapshot;
    int m_isBatch;
    int m_specQuality;
    int m_meta;
    int m_playlistHead;
    int m_errorCode;
    int m_errorText;
    int m_filedOrder;
    int m_fileId;
    int m_downloadedSize;
};
