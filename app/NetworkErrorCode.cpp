/*
 * Turns a numeric transfer error into text, through two constant tables searched from top to
 * bottom. One table gives a short name for each code, the other gives one sentence to a whole
 * group of codes, and a code may stand in either, both or neither. The tables hold only the
 * English source texts; translation happens inside errorName and userMessage, which look a row up
 * and pass its text to tr(). The two lookups are independent, so a new code has to be entered in
 * each table where it should be recognised.
 */
#include "app/NetworkErrorCode.h"

#include <algorithm>
#include <initializer_list>

namespace {

// One row of the name table. The rows need no particular order because errorName tests them one
// after another, and indeed 3008 stands before 400. A code should occur only once, since a second
// row with the same code would never be reached.
struct ErrorName
{
    // Libcurl results, the engine's codes and HTTP statuses share this one number space without a
    // mark of their kind. That works because their values do not overlap in the table: 1 to 96,
    // then 98 and 3006 to 3008, then 400 to 503.
    int code;
    // The untranslated English literal, which is also the key tr() looks up. QT_TRANSLATE_NOOP
    // leaves the string as it is and only lets lupdate collect it under the context
    // NetworkErrorCode, which must stay equal to the class name because tr() searches in that
    // context. Changing even one letter makes a new key, and the English text shows until the
    // translations have it too.
    const char *name;
};

// libcurl's result codes 1 to 96 (a few spelled as the translations know
// them), then the engine's own codes and the HTTP statuses it reports.
const ErrorName kErrorNames[] = {
    {1, QT_TRANSLATE_NOOP("NetworkErrorCode", "UNSUPPORTED PROTOCOL")},
    {2, QT_TRANSLATE_NOOP("NetworkErrorCode", "FAILED INIT")},
    {3, QT_TRANSLATE_NOOP("NetworkErrorCode", "URL MALFORMAT")},
    {4, QT_TRANSLATE_NOOP("NetworkErrorCode", "NOT BUILT IN")},
    {5, QT_TRANSLATE_NOOP("NetworkErrorCode", "COULDNT RESOLVE PROXY")},
    {6, QT_TRANSLATE_NOOP("NetworkErrorCode", "COULDNT RESOLVE HOST")},
    {7, QT_TRANSLATE_NOOP("NetworkErrorCode", "COULDNT CONNECT")},
    {8, QT_TRANSLATE_NOOP("NetworkErrorCode", "WEIRD SERVER REPLY")},
    {9, QT_TRANSLATE_NOOP("NetworkErrorCode", "REMOTE ACCESS DENIED")},
    {10, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP ACCEPT FAILED")},
    {11, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP WEIRD PASS REPLY")},
    {12, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP ACCEPT TIMEOUT")},
    {13, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP WEIRD PASV REPLY")},
    {14, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP WEIRD 227 FORMAT")},
    {15, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP CANT GET HOST")},
    {16, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP2 PROBLEM")},
    {17, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP COULDNT SET TYPE")},
    {18, QT_TRANSLATE_NOOP("NetworkErrorCode", "PARTIAL FILE")},
    {19, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP COULDNT RETR FILE")},
    {20, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE20")},
    {21, QT_TRANSLATE_NOOP("NetworkErrorCode", "QUOTE ERROR")},
    {22, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP RETURNED ERROR")},
    {23, QT_TRANSLATE_NOOP("NetworkErrorCode", "WRITE ERROR")},
    {24, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE24")},
    {25, QT_TRANSLATE_NOOP("NetworkErrorCode", "UPLOAD FAILED")},
    {26, QT_TRANSLATE_NOOP("NetworkErrorCode", "READ ERROR")},
    {27, QT_TRANSLATE_NOOP("NetworkErrorCode", "OUT OF MEMORY")},
    {28, QT_TRANSLATE_NOOP("NetworkErrorCode", "OPERATION TIMEDOUT")},
    {29, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE29")},
    {30, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP PORT FAILED")},
    {31, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP COULDNT USE REST")},
    {32, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE32")},
    {33, QT_TRANSLATE_NOOP("NetworkErrorCode", "RANGE ERROR")},
    {34, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP POST ERROR")},
    {35, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CONNECT ERROR")},
    {36, QT_TRANSLATE_NOOP("NetworkErrorCode", "BAD DOWNLOAD RESUME")},
    {37, QT_TRANSLATE_NOOP("NetworkErrorCode", "FILE COULDNT READ FILE")},
    {38, QT_TRANSLATE_NOOP("NetworkErrorCode", "LDAP CANNOT BIND")},
    {39, QT_TRANSLATE_NOOP("NetworkErrorCode", "LDAP SEARCH FAILED")},
    {40, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE40")},
    {41, QT_TRANSLATE_NOOP("NetworkErrorCode", "FUNCTION NOT FOUND")},
    {42, QT_TRANSLATE_NOOP("NetworkErrorCode", "ABORTED BY CALLBACK")},
    {43, QT_TRANSLATE_NOOP("NetworkErrorCode", "BAD FUNCTION ARGUMENT")},
    {44, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE44")},
    {45, QT_TRANSLATE_NOOP("NetworkErrorCode", "INTERFACE FAILED")},
    {46, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE46")},
    {47, QT_TRANSLATE_NOOP("NetworkErrorCode", "TOO MANY REDIRECTS")},
    {48, QT_TRANSLATE_NOOP("NetworkErrorCode", "UNKNOWN OPTION")},
    {49, QT_TRANSLATE_NOOP("NetworkErrorCode", "TELNET OPTION SYNTAX")},
    {50, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE50")},
    {51, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE51")},
    {52, QT_TRANSLATE_NOOP("NetworkErrorCode", "GOT NOTHING")},
    {53, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL ENGINE NOTFOUND")},
    {54, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL ENGINE SETFAILED")},
    {55, QT_TRANSLATE_NOOP("NetworkErrorCode", "SEND ERROR")},
    {56, QT_TRANSLATE_NOOP("NetworkErrorCode", "RECV ERROR")},
    {57, QT_TRANSLATE_NOOP("NetworkErrorCode", "OBSOLETE57")},
    {58, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CERTPROBLEM")},
    {59, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CIPHER")},
    {60, QT_TRANSLATE_NOOP("NetworkErrorCode", "PEER FAILED VERIFICATION")},
    {61, QT_TRANSLATE_NOOP("NetworkErrorCode", "BAD CONTENT ENCODING")},
    {62, QT_TRANSLATE_NOOP("NetworkErrorCode", "LDAP INVALID URL")},
    {63, QT_TRANSLATE_NOOP("NetworkErrorCode", "FILESIZE EXCEEDED")},
    {64, QT_TRANSLATE_NOOP("NetworkErrorCode", "USE SSL FAILED")},
    {65, QT_TRANSLATE_NOOP("NetworkErrorCode", "SEND FAIL REWIND")},
    {66, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL ENGINE INITFAILED")},
    {67, QT_TRANSLATE_NOOP("NetworkErrorCode", "LOGIN DENIED")},
    {68, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP NOTFOUND")},
    {69, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP PERM")},
    {70, QT_TRANSLATE_NOOP("NetworkErrorCode", "REMOTE DISK FULL")},
    {71, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP ILLEGAL")},
    {72, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP UNKNOWNID")},
    {73, QT_TRANSLATE_NOOP("NetworkErrorCode", "REMOTE FILE EXISTS")},
    {74, QT_TRANSLATE_NOOP("NetworkErrorCode", "TFTP NOSUCHUSER")},
    {75, QT_TRANSLATE_NOOP("NetworkErrorCode", "CONV FAILED")},
    {76, QT_TRANSLATE_NOOP("NetworkErrorCode", "CONV REQD")},
    {77, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CACERT BADFILE")},
    {78, QT_TRANSLATE_NOOP("NetworkErrorCode", "REMOTE FILE NOT FOUND")},
    {79, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSH ERROR")},
    {80, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL SHUTDOWN FAILED")},
    {81, QT_TRANSLATE_NOOP("NetworkErrorCode", "SOCKET NOT READY")},
    {82, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL CRL BADFILE")},
    {83, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL ISSUER ERROR")},
    {84, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP PRET FAILED")},
    {85, QT_TRANSLATE_NOOP("NetworkErrorCode", "RTSP CSEQ ERROR")},
    {86, QT_TRANSLATE_NOOP("NetworkErrorCode", "RTSP SESSION ERROR")},
    {87, QT_TRANSLATE_NOOP("NetworkErrorCode", "FTP BAD FILE LIST")},
    {88, QT_TRANSLATE_NOOP("NetworkErrorCode", "CHUNK FAILED")},
    {89, QT_TRANSLATE_NOOP("NetworkErrorCode", "NO CONNECTION AVAILABLE")},
    {90, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL PINNED PUBKEY NOT MATCH")},
    {91, QT_TRANSLATE_NOOP("NetworkErrorCode", "SSL INVALIDCERTSTATUS")},
    {92, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP2 STREAM ERROY")},
    {93, QT_TRANSLATE_NOOP("NetworkErrorCode", "RECURSIVE API CALL")},
    {94, QT_TRANSLATE_NOOP("NetworkErrorCode", "AUTH ERROR")},
    {95, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP3 PROBLEM")},
    {96, QT_TRANSLATE_NOOP("NetworkErrorCode", "QUIC CONNECT ERROR")},
    {98, QT_TRANSLATE_NOOP("NetworkErrorCode", "OPEN FILE ERROR")},
    {3006, QT_TRANSLATE_NOOP("NetworkErrorCode", "INTENEL ERROR")},
    {3007, QT_TRANSLATE_NOOP("NetworkErrorCode", "DOWNLOAD ERROR")},
    {3008, QT_TRANSLATE_NOOP("NetworkErrorCode", "PARSE URL ERROR")},
    {400, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP INVALID REQUEST")},
    {401, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP UNAUTHORIZED")},
    {403, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP ACCESS FORBIDDEN")},
    {404, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP FILE NOT FOUND")},
    {405, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP RESOURCE FORBIDDEN")},
    {406, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP UNACCEPTABLE")},
    {407, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP PROXY AUTHENTICATION REQUIRED")},
    {410, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP NEVER AVAILABLE")},
    {412, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP PREREQUISITE FAILURE")},
    {414, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP REQUEST URI TOO LONG")},
    {500, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP INTERNAL SERVER ERROR")},
    {501, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP SERVER DOES NOT SUPPORT THE REQUEST")},
    {502, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP GATEWAY ERROR")},
    {503, QT_TRANSLATE_NOOP("NetworkErrorCode", "HTTP CANNOT GET SERVICE")},
};

// One row of the sentence table: several codes that read the same to a user. Each code stands in
// one row only, so the order of the rows does not affect the result. To move a code to another
// sentence, take it out of its old row as well, or the earlier of the two rows wins.
struct ErrorSentence
{
    // An initializer_list does not own its elements, it refers to an array behind it. Here that
    // array lives as long as the table, because the rows are brace-initialised in place at
    // namespace scope. A row built from braces inside a function must not outlive that function's
    // own array.
    std::initializer_list<int> codes;
    // Source text and translation key, as in ErrorName. It must not contain a place marker such as
    // %1: userMessage inserts the sentence first and the code second, so a marker inside it would
    // be taken for the code's place.
    const char *sentence;
};

// Codes grouped by what a user can make of them; any other code gets the
// plain sentence below the table.
const ErrorSentence kErrorSentences[] = {
    {{5, 6}, QT_TRANSLATE_NOOP("NetworkErrorCode", "The server could not be found. Check your network connection.")},
    {{7}, QT_TRANSLATE_NOOP("NetworkErrorCode", "Could not connect to the server. Check your network connection.")},
    {{28}, QT_TRANSLATE_NOOP("NetworkErrorCode", "The server did not answer in time.")},
    {{35, 53, 54, 58, 59, 60, 64, 66, 77, 80, 82, 83, 90, 91},
     QT_TRANSLATE_NOOP("NetworkErrorCode", "A secure connection to the server could not be made.")},
    {{8, 16, 18, 52, 55, 56, 88, 92, 95, 96},
     QT_TRANSLATE_NOOP("NetworkErrorCode", "The connection to the server broke off.")},
    {{23, 98},
     QT_TRANSLATE_NOOP("NetworkErrorCode",
                       "The file could not be saved. Check the download folder and its free space.")},
    {{9, 67, 401, 403, 405, 407}, QT_TRANSLATE_NOOP("NetworkErrorCode", "The server refused access to this file.")},
    {{78, 404, 410}, QT_TRANSLATE_NOOP("NetworkErrorCode", "The file is no longer on the server.")},
    {{500, 501, 502, 503},
     QT_TRANSLATE_NOOP("NetworkErrorCode", "The server has a problem. Please try again later.")},
    // The engine's answer for an address that leads to a picture.
    {{3009}, QT_TRANSLATE_NOOP("NetworkErrorCode", "This address is a picture, not a page with video or music.")},
    // The engine's answer for a video asked of a page with only sound.
    {{3011}, QT_TRANSLATE_NOOP("NetworkErrorCode", "This page has only sound, no video.")},
    // The engine's answer for an MP3 asked of a video without sound.
    {{3010}, QT_TRANSLATE_NOOP("NetworkErrorCode", "This video has no sound, so it cannot be saved as MP3.")},
};

} // namespace

// Creates the object on the first call and hands out the same pointer afterwards; callers must not
// delete it. The private constructor leaves this as the way for other code to get one.
NetworkErrorCode *NetworkErrorCode::instance()
{
    // Initialisation of a local static runs once even when several threads make the first call
    // together. Only the pointer is static, so no destructor runs at exit and the object stays
    // usable while other statics are torn down. As a QObject it belongs to the thread that made
    // the first call.
    static NetworkErrorCode *const names = new NetworkErrorCode;
    return names;
}

// Scans the name table and translates the first match: 404 gives "HTTP FILE NOT FOUND". Codes
// known only to the sentence table, such as 3009, have no name here.
QString NetworkErrorCode::errorName(int code) const
{
    for (const ErrorName &row : kErrorNames) {
        if (row.code == code)
            return tr(row.name);
    }
    // Reached by any code without a row, for example 0, 97 or 3010.
    return tr("UNKNOWN");
}

// Picks the sentence of the code's group and appends the number, so 403 gives "The server refused
// access to this file. (code 403)" in English. The number keeps codes that share a sentence apart.
// The frame around both is translated too, so a language can place them in its own order.
QString NetworkErrorCode::userMessage(int code) const
{
    // Stays in place when no group lists the code. Code 22, for instance, has a name but no group
    // and gives "The download failed. (code 22)".
    QString sentence = tr("The download failed.");
    for (const ErrorSentence &row : kErrorSentences) {
        // std::find returns the end of the list when the code is not in it, so anything else means
        // this row covers the code.
        if (std::find(row.codes.begin(), row.codes.end(), code) != row.codes.end()) {
            sentence = tr(row.sentence);
            break;
        }
    }
    //: %1 is a sentence on a failed download, %2 its error code.
    return tr("%1 (code %2)").arg(sentence).arg(code);
}
