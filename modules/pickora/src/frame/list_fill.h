// The worker thread that fills a picker's list view while its dialog stays responsive. The run
// word of the application record (1 while rows may be read) is set here, on the dialog's thread,
// before the worker starts, so a stop that comes before the worker runs is never undone; a stop
// clears it and waits for the worker, so nothing of the dialog or of the rows is touched after
// the stop returns.
#pragma once

#include <windows.h>

namespace pickora {

constexpr int kThreadFailedMessage = 50;

struct ListFill {
  HANDLE thread = nullptr;
  volatile LONG busy = 0;  // 1 from the start until the stop: no second fill starts before the
                           // dialog's thread has taken the end of the first
  LPTHREAD_START_ROUTINE worker = nullptr;
  void* argument = nullptr;
  bool firstDrawing = false;  // the list waits for the first drawing of an item to start its fill
};

// Tests: a routine the worker runs before its fill (null for none), to hold a fill while a test
// acts on the dialog.
void SetListFillStartHook(void (*hook)());

// The run word: not cleared, the worker may read rows (always so without an application record).
bool ListFillRuns();

// Any running fill stopped, then the worker created suspended at below-normal priority and
// resumed with the run word set. False when the thread cannot be created (the caller shows
// message 50 and the list stays empty).
bool StartListFill(ListFill& fill, LPTHREAD_START_ROUTINE worker, void* argument);
// The run word cleared and the worker waited for; the thread handle released. Safe without a fill.
void StopListFill(ListFill& fill);
// A fill started and not yet stopped (its worker may still run or its end not yet be taken).
inline bool ListFillActive(const ListFill& fill) { return fill.busy != 0 || fill.thread != nullptr; }

}  // namespace pickora
