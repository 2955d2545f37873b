// The terminal editor "SorkapocsBox" on the open terminal store ("Sorkapoc"): the terminal names
// (level 1), the types under each name (level 2) with their TerminalTypeData (segment 3) and the
// codes under each type (level 3) with their article codes, cost records and item records. The
// name and type lists are untagged lists of 23-byte items, the code list is tagged
// ("Terminal_KOD_V9.10"); the selection is kept in the editor's state file.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include <hubrix/optical_terminals.h>
#include <windows.h>

#include "libs/masterdialogs/terminal_properties.h"
#include "libs/masterdialogs/terminal_records.h"

namespace datora {

// The store's list items and buffers, the selection record and the field offsets of the type
// record: libs/masterdialogs/terminal_records.h.

// The texts of the module's string table the catalogue shows: TerminalTexts of
// libs/masterdialogs/terminal_properties.h.

struct TerminalEditorState {
  int unit = 0;
  HWND dialog = nullptr;
  std::string dataFolder = "ZarvoWin32\\Data\\";
  TerminalTexts texts;
  // The six list buffers of the central library's AllocTerminalMakerLists while the editor runs;
  // the editor's name, type and code lists are three of them.
  TerminalMakerLists lists = {};
  TerminalNameList* names = nullptr;
  TerminalNameList* types = nullptr;
  TerminalCodeList* codes = nullptr;
  int nameCount = 0;
  int typeCount = 0;
  int codeCount = 0;
  TerminalSelection selection = {};
  uint8_t typeFlags[kTerminalItems + 1] = {0};  // byte 102 of each type's record
  uint8_t codeFlags[kTerminalCodes + 1] = {0};  // byte 117 of each code's item record
  HBRUSH scopeBrush = nullptr;
  bool versionChecked = false;
  std::string stateFile;
};
TerminalEditorState& TerminalEditor();

// The current type's record (the module's TerminalTypeData).
uint8_t* CurrentTerminalType();
float TerminalTypeFloat(int offset);
int16_t TerminalTypeInt16(int offset);

// The editor's list buffers allocated through the central library (false when an allocation
// failed: none is kept), and given back.
bool AllocTerminalEditorLists();
void FreeTerminalEditorLists();
// -1 in the three element numbers, "Nincs elnevezve..." for the name and the type, "Nincs...  "
// for the code, "?" for the current article code; empty lists.
void ResetTerminalSelection();
// The name list, then the current name's types, the type's record and codes and the code's
// article code, each taking the first of its list where the selection names none.
void LoadTerminalLists();
// Runs the editor on the open terminal store (the module's current unit). 0 when it could not open.
int OpenTerminalEditor(HWND parent);

// The cost description of a code: "Sorkapocs: " + name, then the type and the code each on a line
// of its own behind eleven blanks (at most 756 characters).
std::string TerminalCostDescription(const char* name, const char* type, const char* code);
// The tier combo's row of a stored tier byte, and the byte a row stores (-1 outside 0..3).
int TierRowOf(int tiers);
int TiersOfRow(int row);
// The typed value of a size edit is taken when it differs and lies in 0 < value <= 300; a text
// when it is not empty, does not start with "?" and differs.
bool TakesTerminalSize(float typed, float stored);
bool TakesTerminalText(const char* typed, const char* stored);

// The editor's steps, also run by its buttons.
int StoreTerminalTypeValues(HWND dialog);
int NewOrRenameTerminalName(HWND dialog, HWND anchor, bool isNew);
int NewOrRenameTerminalType(HWND dialog, HWND anchor, bool isNew);
int NewOrRenameTerminalCode(HWND dialog, HWND anchor, bool isNew);
int DeleteTerminalName(HWND dialog);
int DeleteTerminalType(HWND dialog);
int DeleteTerminalCode(HWND dialog);
int SetTerminalTiers(HWND dialog, int row);
int SaveTerminalNameList();
int SaveTerminalTypeList();
int SaveTerminalCodeList();

}  // namespace datora
