#pragma once

// The account model's waits, in milliseconds. The program keeps the
// defaults; tests shorten them.
struct UserTimings
{
    int applyCacheMs = 1000;     // cached information applied after creation
    int noticeMs = 500;          // pending password notice at start-up
    int stateUpdateMs = 2000;    // state announced after the start-up log-in
    int loginRetryMs = 200;      // password log-in resend
    int tokenRetryMs = 500;      // token check resend
    int tokenWatchdogMs = 10000; // token check reply watchdog
    int loginSyncAbortMs = 5000; // synchronous log-in abort
    int webPushMs = 1000;        // page push retry while the page is not ready
};
