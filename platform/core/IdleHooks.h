#pragma once
// Work done once the program has nothing else to do: the application's
// message loop runs the hooks each time it goes idle, so a library below
// the window system (data access) can let go of what it keeps only while
// the user is busy, such as a read transaction. The hooks run on the
// thread that added them, in the order they were added.

#include <functional>

namespace platform {

// Adds Hook for this thread; the number names it for RemoveIdleHook.
int AddIdleHook(std::function<void()> Hook);
void RemoveIdleHook(int Id);
// Runs this thread's hooks (the message loop, when it goes idle). A hook
// may add or remove hooks; one removed meanwhile is not run.
void RunIdleHooks();

} // namespace platform
