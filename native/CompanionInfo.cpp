/*
 * Hands out one function-local static by reference, so callers share writes.
 */
#include "native/CompanionInfo.h"

CompanionInfo &companionInfo()
{
    static CompanionInfo info;
    return info;
}
