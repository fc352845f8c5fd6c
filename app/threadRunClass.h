#pragma once

// The body of a background thread run by a Stdthread. The owner implements
// it, embeds a Stdthread and hands itself over with setRunObject.
class threadRunClass
{
public:
    // The thread body, on the Stdthread's thread. A body that loops must
    // return once the Stdthread's isStopRequested() is true, and should
    // sleep in waitForWakeUp() so a stop reaches it at once.
    virtual void run() = 0;
    // Called by the Stdthread's destructor once the body has returned, on
    // the destroying thread.
    virtual void stopped() = 0;
};
