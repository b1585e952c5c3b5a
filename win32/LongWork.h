#pragma once
// An open or a save run off the window's thread, so that the windows keep repainting
// while a long file is read or written: a wait cursor, and once the work has taken half
// a second, the progress dialog IDD_PROGRESS with the bytes done and Cancel. The owner
// is disabled meanwhile, so nothing edits the lines being written or replaced.
#include <windows.h>

#include <functional>
#include <string>

#include "document/Progress.h"

namespace tavrin {

// Runs work(progress) on a thread of its own and returns once it has ended, handling
// this thread's messages meanwhile. label says what is being done; owner may be null
// (the dialog then stands on its own). The work must not throw.
void RunLongWork(HWND owner, const std::wstring& label, const std::function<void(const ProgressCallback&)>& work);

// Whether a RunLongWork is under way: the windows show the wait cursor.
bool LongWorkRunning();

// For tests: the wait before the dialog shows, and a pause at every report of progress
// that makes the work slow enough to cancel (0 for none).
void SetLongWorkPaceForTesting(int dialogDelayMs, int pausePerReportMs);

}  // namespace tavrin
