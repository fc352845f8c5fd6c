#pragma once

// Waits until the window system has answered every request the test
// process sent it so far (window moves, activations, maps) and the events
// those answers brought have been handled: a marker window shown now is
// exposed only after the events of the earlier requests arrived. For a
// check that something did not happen, or a picture of the screen after
// windows moved, in place of a fixed wait.
bool windowSystemCaughtUp(int timeoutMs = 15000);
