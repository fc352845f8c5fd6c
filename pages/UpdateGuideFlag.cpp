/*
 * Holds one process-wide flag, atomic so that threads can set and read it.
 */
#include "pages/UpdateGuideFlag.h"

#include <atomic>

namespace {

std::atomic<bool> g_guideShowing{false};

} // namespace

void setUpdateGuideShowing(bool showing)
{
    g_guideShowing = showing;
}

bool isUpdateGuideShowing()
{
    return g_guideShowing;
}
