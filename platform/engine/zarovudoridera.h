/*
 * Declares, with C linkage, the functions and callback types through which a host program drives
 * downloads, address parsing, searches and media conversion. The host registers a function for
 * each kind of answer, then starts work; pause, resume and cancel calls name a download by its int
 * id. No callback type has a user-data argument, so a receiver must find its own state through the
 * id or through globals.
 */
#pragma once

// The download engine's C interface. Every call returns at once; the
// answers come through the registered callbacks, always from the engine's
// own threads. Texts are NUL-terminated UTF-8 (paths in the local code
// page, which is UTF-8 on this platform) and are copied before a call or a
// callback returns.

#include <stdbool.h>
#include <stdint.h>

#if defined(ZAROVUDORIDERA_BUILD)
// Default visibility keeps these symbols exported even when the library is compiled with hidden
// visibility; without ZAROVUDORIDERA_BUILD the macro expands to nothing.
#define ZV_EXPORT __attribute__((visibility("default")))
#else
#define ZV_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Size of the save-path buffer that downloadFile reads (NUL included).
#define ZV_SAVE_PATH_BUFFER 2160
// Size of the answer buffer of rsaEncrypt and rsaDecrypt.
#define ZV_RSA_BUFFER 4096

// The sizes are 64-bit because a total such as 3221225472 would not fit in an int.
typedef void (*ZvDownloadingCallback)(int id, int threadIdx, int64_t totalSize, int64_t threadBlockSize,
                                      int64_t downloadedSize, int speed);
typedef void (*ZvDownloadBeginCallback)(int id, int code, int64_t totalSize);
typedef void (*ZvDownloadDoneCallback)(int id, int threadIdx);
typedef void (*ZvDownloadOperateStateCallback)(int id, int operateCode);
// Four setters share this signature, so a function registered with the wrong one of them still
// compiles.
typedef void (*ZvCodeTextCallback)(int id, int httpCode, const char *text);
typedef void (*ZvTextCallback)(int id, const char *text);
typedef void (*ZvConvertProgressCallback)(int id, int fileType, int progress);
// Unlike the other callback types this one has no id, so its receiver cannot tie the text to a
// particular call.
typedef void (*ZvSitesLoginUrlInfoCallback)(const char *text);

// savePath is not const: pass a writable array of ZV_SAVE_PATH_BUFFER bytes, not a literal. With
// the NUL counted, the path has at most 2159 bytes.
ZV_EXPORT int downloadFile(const char *url, char *savePath, bool speedUp, int flags, int quality, const char *extra);
ZV_EXPORT void pauseDownload(int id);
ZV_EXPORT void goonDownload(int id);
// Under C linkage this exact spelling is the exported symbol; renaming it breaks programs that
// link to it or look it up by name.
ZV_EXPORT void cancelDownoad(int id);
ZV_EXPORT int stopDownload(int id);
ZV_EXPORT void setHightSpeedDownload(int id, bool on);
ZV_EXPORT void terminationAll(void);
ZV_EXPORT void unzipfile(const char *path);
ZV_EXPORT void checkUpdateYoutbueDl(const char *text);
ZV_EXPORT int parseUtubedlUrl(const char *url, const char *cookies);
ZV_EXPORT int requestFromRemoteWwebServer(const char *text, const char *cookies);
ZV_EXPORT void setProxyServer(const char *proxy, const char *credentials);
ZV_EXPORT int search(const char *url, const char *cookies);
ZV_EXPORT int associate(const char *text);
ZV_EXPORT int associateHistory(void);
ZV_EXPORT void saveAssociateHistory(const char *keyword);
ZV_EXPORT void eraseAssociateHistory(const char *keyword);
ZV_EXPORT void setDownloadTask(int count);
// Four text arguments stand side by side here, so the compiler accepts them in any order.
ZV_EXPORT int parseUrl(int mediaKind, const char *url, int quality, const char *subtitleFormat,
                       const char *subtitleLanguage, const char *saveFolder, const char *cookies, bool flag,
                       const char *itemTag);
// No length is passed, so out must have room for ZV_RSA_BUFFER bytes.
ZV_EXPORT int rsaEncrypt(const char *text, char *out);
ZV_EXPORT int rsaDecrypt(const char *text, char *out);
ZV_EXPORT int performRemoteUrl(const char *url, const char *body, bool post);
ZV_EXPORT int getMediaDuration(const char *path);
ZV_EXPORT bool isSearchlistUrl(const char *url);
ZV_EXPORT bool isSearchMixedUlr(const char *url);
ZV_EXPORT bool isUrlInSupportedSites(const char *url);
ZV_EXPORT int convertSubtitleToLyrics(const char *path);
ZV_EXPORT int convertVideoToMp3(int b, const char *path, int a);
ZV_EXPORT bool isLoginCookiesTagMatched(const char *site, const char *cookieName);
ZV_EXPORT bool setMediaMetadatas(const char *path, const char *json);
// Register receivers before starting work: an answer comes on another thread and may arrive before
// the caller has stored the starting call's return value.
ZV_EXPORT void setDownloadingCallback(ZvDownloadingCallback cb);
ZV_EXPORT void setDownloadBeginCallback(ZvDownloadBeginCallback cb);
ZV_EXPORT void setDownloadDoneCallback(ZvDownloadDoneCallback cb);
ZV_EXPORT void setDownloadOperateStateCallback(ZvDownloadOperateStateCallback cb);
ZV_EXPORT void setParseUtubedlUrlCallback(ZvCodeTextCallback cb);
ZV_EXPORT void setRequestFromRemoteWwebServerCallback(ZvCodeTextCallback cb);
ZV_EXPORT void setSearchResultCallback(ZvCodeTextCallback cb);
ZV_EXPORT void setAssociateCallback(ZvTextCallback cb);
ZV_EXPORT void setAssociateHistoryCallback(ZvTextCallback cb);
ZV_EXPORT void setPerformRemoteUrlCallback(ZvCodeTextCallback cb);
ZV_EXPORT void setConvertProgressCallback(ZvConvertProgressCallback cb);
ZV_EXPORT void setConvertSubtitleToLyricsCallback(ZvTextCallback cb);
ZV_EXPORT void setConvertVideoToMp3Callback(ZvTextCallback cb);
ZV_EXPORT void setSitesLoginUrlInfoCallback(ZvSitesLoginUrlInfoCallback cb);
ZV_EXPORT void clearBatchParse(void);

#ifdef __cplusplus
}
#endif
