// The project folder cleanup dialog "ProjectClearBox" (command 32104 of the main dialog): the
// inventory in an owner-drawn list, the views, the marks, the kinds deleted automatically, the
// confirmation box "QuestionForBarBox" and the result after the run. The settings live in
// [ProjectClear] of User.ini and are written only when the user confirms or keeps them.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace docuvane {

constexpr int kProjectCleanupButton = 32104;  // of the main dialog

// The settings word read from [ProjectClear] (a fresh section reads as the built-in default).
int32_t LoadProjectClearSettings();
// Writes the word's keys back.
void SaveProjectClearSettings(int32_t settings);

// The placement of the dialog: each of "Point.X", "Point.Y", "Size.X" and "Size.Y" (-16384: none
// stored, the template's place kept).
struct ProjectClearPlacement {
  int32_t left = -16384, top = -16384, width = -16384, height = -16384;
  bool Stored() const { return left != -16384 && top != -16384 && width != -16384 && height != -16384; }
};
ProjectClearPlacement LoadProjectClearPlacement();
void SaveProjectClearPlacement(const ProjectClearPlacement& placement);

// Marking, as the list's keys, double click, menu and buttons do it; each beeps and changes
// nothing once a run has ended.
void ToggleProjectFileMark(size_t index);
void MarkAllDeletable(bool mark);
void SetProjectFileMarks(const size_t* indexes, size_t count, bool mark);
// The rows the view shows, in inventory order.
bool ProjectFileShownInView(size_t index, int32_t settings);
// Recounts the totals and enables OK, "mark all" and "unmark all" by them.
void UpdateCleanupTotals();

// Runs the dialog modally over the owner (the main dialog).
INT_PTR OpenProjectClear(HWND owner);

}  // namespace docuvane
