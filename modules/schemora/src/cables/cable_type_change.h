// The cable type change of the cable edit dialog (its button 1640): the current cable's type, and
// the type of every listed cable of the same maker, type and construction, changed to a target
// type in one step. The target is proposed from the project's mapping file "CableTypeChange.Csv"
// (one line per source type, the target chosen the last time) or picked in the master data; a
// marked cable takes it when the core-count rule and the optical kind allow.
//
// The mapping file, in the project folder ("<projects folder><project>.All\"), Windows-1250 with
// CR LF line ends and ";" between fields:
//   FromManufacturer;FromType;FromConstruct;FromTypeId;FromConstructId;FromCore;ToManufacturer;...
//   <maker>;<type>;<construction>;<type id 1..128>;<construction id 1..8192>;<cores 1..126>;<the same six of the target>
// A line that does not parse is skipped and kept as it is when the file is written again.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

#include "common/fieldfiles/cable_records.h"
#include <hubrix/qualified.h>

namespace schemora {

constexpr int kChangeCores = 126;

struct CableTypeChangeRecord {
  int16_t typeId = 0;
  int16_t constructionId = 0;
  char typeName[25] = {};
  char constructionName[28] = {};
  char maker[33] = {};        // empty: the cable database of the data folder
  int32_t cores = 0;
  uint8_t flags = 0;          // the source's cable flags, bit 0 optical
  CableTypeData data{};       // what the optical test reads
  char coreNames[kChangeCores][32] = {};  // of the target
};

struct CableChangeEntry {
  uint8_t marked = 1;
  uint8_t changeable = 0;
  int16_t usedCores = 0;     // cores in use plus the cable's spare cores
  int16_t highestCore = 0;   // the highest position of a core in use (1-based, 0 none)
  int16_t index = 0;         // the row of the cable edit table
};

// The run of one dialog: the two records, the rows, the settings and the state of the check.
struct CableTypeChangeRun {
  CableTypeChangeRecord source;
  CableTypeChangeRecord target;
  std::vector<CableChangeEntry> entries;
  int current = -1;          // the row of the current cable
  int32_t projectSelect = 0; // [AllCableType] ProjectSelect 0..1
  int32_t partNumber = 1;    // [AllCableType] PartNumber 0..2
  int state = 2;             // 1 all marked changeable, 2 none, 3 some
  HWND dialog = nullptr;
};
CableTypeChangeRun& CableTypeChange();

// One line of the mapping file: parsed, or kept as it was read.
struct CableMappingLine {
  bool parsed = false;
  CableTypeChangeRecord from;
  CableTypeChangeRecord to;
  std::string raw;  // a line that did not parse, without its line end
};
struct CableMapping {
  bool headerWhole = false;  // false: the file ended inside its header line (nothing is stored)
  std::vector<CableMappingLine> lines;
};

// The mapping file's path in the current project; empty without a project.
std::string CableTypeChangeFilePath();
// 0 read, 1 not opened.
int ReadCableTypeChangeFile(const char* path, CableMapping& mapping);
// Header and lines written whole through a temporary file beside it; false leaves the old file.
bool WriteCableTypeChangeFile(const char* path, const CableMapping& mapping);
// The line of the source's type id and construction id given the target, or one appended.
void SetCableMappingTarget(CableMapping& mapping, const CableTypeChangeRecord& from, const CableTypeChangeRecord& to);

// The steps of the change.
void SuggestCableTypeChangeTarget(HWND owner);
// The target of the mapping file's line for the source, with its cable data and core names from
// the master data; false (the target cleared) when there is none or its master data cannot be read.
bool LoadCableTypeChangeTarget(HWND owner);
void CollectCableTypeChangeCandidates();
// The changeable flags and the state; with messages the stop box names the cables left out.
int CheckCableTypeChange(HWND owner, int showMessages);
// The stop box text of a check that left some marked cables out (at most 520 bytes).
std::string CableTypeChangeRefusal(bool someChangeable);
void PickTargetCableType(HWND owner);
// The target onto every marked and changeable cable; the count changed.
int ApplyCableTypeChange();
void StoreCableTypeChangeMapping();

// The selection library's cable picker: 1 when a type was chosen.
int PickCableType(HWND owner, int mode, char* maker, int16_t* typeId, int16_t* constructionId, int32_t* cores,
                  char* typeName, char* constructionName, char* coreNames, CableTypeData* data);

// The dialog's controls of the source and the target type, and of the largest used-core count.
void ShowSourceCableType(HWND dialog);
void ShowTargetCableType(HWND dialog);
void ShowMaxUsedCores(HWND dialog);

// The entry of the cable edit dialog: 2 without a list or a valid index, else the dialog's result
// (1 the change made, 2 nothing changed).
int ShowAllCableTypeModificBox(HWND owner, int current);
INT_PTR CALLBACK AllCableTypeModificDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK CableCoreDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace schemora
