#pragma once
// The window system as a whole.

namespace platform {

// Returns the system to its start: destroys every window (each gets its
// destroy messages), forgets the application's window classes (the system
// classes stay), empties the queue, kills the timers, goes back to the real
// clock and the 1024 by 768 screen, and clears focus, capture, caret, key
// state, hooks, scripts and logs. Handles given out before stay dead.
void ResetWindowSystem();

} // namespace platform
