// Hub button 15002: the graphic settings of each master-data scope ("SetDataGrafBox"): how the
// devices of the scope are drawn (frames, fills, arrangement surfaces, wires, designations, number
// texts and offsets, the plate cut-out view), stored in the scope's "Tabulon.Ini", and the scope
// choice "Tabulon.Sta" that the master-database module starts in.
#pragma once

#include <string>

#include <windows.h>

#include "common/masterdata/data_system_state.h"
#include "records/data_scope_choice.h"
#include "records/style_records.h"

namespace setvane {

// What the entry keeps while the dialog runs.
struct ScopeGraphicsState {
  DataScopeChoice choice = {255, 3, 1, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};
  DataSystemStateRecord record{};
  std::string folder;        // the scope's folder
  std::string prefix;        // the folder, for the qualified scope with "Zarvo-Standard-"
  int centreAllowed = 1;     // "IsCenter" of section "DataHandle"
  bool samplesEnabled = false;
  bool chooserOpen = false;
  int sampleDepth = 0;
  // The host's attribute slots as they were before the dialog, and which of them a chooser used.
  bool touchedLine = false, touchedText = false, touchedFill = false, touchedSymbol = false;
  LineStyleData hostLine{};
  TextStyleData hostText{};
  FillStyleData hostFill{};
  SymbolStyleData hostSymbol{};
  // The terminal line of the project's settings (the user default with the project's copy over
  // it), which the device sample draws with.
  LineStyleData terminalLine{};
};
ScopeGraphicsState& ScopeGraphics();

// The hub's entry: the scope worked out, its settings read, the dialog run, and on OK the scope's
// "Tabulon.Ini" (when changed) and "Tabulon.Sta" written.
void OpenDataScopeSettings(HWND owner);
// The record written to the scope's "Tabulon.Ini" (only when marked changed; beside and renamed).
void WriteScopeGraphics();
// The scope's folder and file prefix into the state (scope 0..3).
void SetScopeFolder(int scope);
// The record's texts and offsets into the controls.
void FillDataGrafControls(HWND dialog);
// One sample: 15201 frame, 15211 arrangement surface, 15221 wire, 15235 device.
void DrawDataGrafSample(HWND dialog, int control);
// An offset as stored: limited to -10..10.
double LimitNumberOffset(double value);

}  // namespace setvane

WIN32_API INT_PTR CALLBACK SetDataGrafDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
