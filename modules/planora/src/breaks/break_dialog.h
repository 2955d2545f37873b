// The volume breaks of the registry, "SetRegistryBreakBox" (32104 of "RajzTerjedelemBox"): the whole
// registry with its volumes in a list, where the user inserts and removes breaks before a field, a
// plan type or a plan. The breaks are edited in place in the registry engine's break list
// (libs/planregistry/registry_volumes); Cancel puts the list back as it was.
#pragma once

#include <vector>

#include <windows.h>

#include "libs/planregistry/registry_volume_list.h"

namespace planora {

constexpr int kBreakList = 32102;
constexpr int kBreakIcon = 10501;
constexpr int kBreakStatus = 10502;
constexpr int kInsertBreak = 1614;
constexpr int kRemoveBreak = 1615;
constexpr int kRemoveAllBreaks = 1616;
// The status icons: the volumes within the page limit, a volume above it, no volumes.
constexpr int kIconOk = 1, kIconStop = 3, kIconQuest = 4;

// What the dialog shows: the rows of the laid-out registry, the volumes and the largest volume's
// pages.
struct BreakDialogState {
  HWND list = nullptr;
  std::vector<planregistry::VolumeListRow> rows;
  int volumes = 0;
  int largestVolume = 0;
  int statusIcon = 0;
};
BreakDialogState& BreakDialog();

// The break a row stands for, and the outcome of a toggle on it.
enum class BreakToggle { Refused, Inserted, Removed, Merged, Nothing };
// Works on a row of the list: the title row and the first volume's start refuse; a user break row
// is removed (when removal is allowed); otherwise the break is worked out from the row (a plan:
// its field, plan type and sequence; a field row: the field; a plan-type row or an automatic
// break: the next plan below it, before its plan type, or the field row that follows an automatic
// break) and appended when insertion is allowed and no such break is there. A break before
// sequence 0 and one before its plan type's group are the same break: a group break asked for
// where the sequence-0 break stands turns it into the group's break (Merged, with a beep).
// Refused means the caller beeps and nothing changed.
BreakToggle ToggleRegistryBreak(const std::vector<planregistry::VolumeListRow>& rows, size_t row, bool insert,
                                bool remove);

// What the pop-up menu of a row allows: insert on a plan, field, plan-type or automatic break row;
// delete on a user break row; neither on the title, the first volume's start or without a row;
// delete-all while there is a break.
struct BreakMenuState {
  bool insert = false;
  bool remove = false;
  bool removeAll = false;
};
BreakMenuState RegistryBreakMenuState(const std::vector<planregistry::VolumeListRow>& rows, int selected, int breaks);

// The registry laid out again (counted, rows, the largest volume) and the list filled.
void RefreshBreakRows(HWND dialog);

// Runs the dialog over the module's break list: on Cancel the list as it was before is put back.
void SetRegistryBreaks(HWND owner);
INT_PTR CALLBACK SetBreak(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace planora
