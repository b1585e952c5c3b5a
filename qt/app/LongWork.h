#pragma once
// An open or a save run off the window's thread, so that the window keeps repainting
// while a long file is read or written: a wait cursor, and once the work has taken half
// a second, a progress dialog with the bytes done and a Cancel button. Meanwhile no
// window but that dialog takes input, so nothing edits the lines being written or
// replaced.
#include <QString>

#include <functional>

#include "document/Progress.h"

class QWidget;

namespace tavrin {

// Runs work(progress) on a thread of its own and returns once it has ended. label says
// what is being done; the dialog is modal over window (none: centred on the screen).
// The work must not throw.
void RunLongWork(QWidget* window, const QString& label, const std::function<void(const ProgressCallback&)>& work);

// For tests: the wait before the dialog shows, and a pause at every report of progress
// that makes the work slow enough to cancel (0 for none).
void SetLongWorkPaceForTesting(int dialogDelayMs, int pausePerReportMs);

}  // namespace tavrin
