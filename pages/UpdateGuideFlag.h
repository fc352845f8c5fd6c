#pragma once

// The update check's guide flag as the help overlays see it: while it is
// set, a finished update-description download is dropped unread. The
// update service keeps the flag; until it is wired in, the flag is kept
// here.
void setUpdateGuideShowing(bool showing);
bool isUpdateGuideShowing();
