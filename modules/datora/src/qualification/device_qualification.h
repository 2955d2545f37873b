// Device qualification: the device types of the device store with their circuit symbol
// structures, the caches of frames, drawings and stored assignments their rows are drawn from, the
// state of each type (what the certified symbols can replace), and the replacement run over the
// device store and, in the project scope, over the devices placed in the facility's fields.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/symbol_records.h"
#include "qualification/assignment_records.h"

namespace datora {

// States of a device type.
constexpr int kTypeNotReplaceable = 0;
constexpr int kTypePartlyReplaceable = 1;
constexpr int kTypeReplaceable = 2;
constexpr int kTypeReplaced = 4;
constexpr int kCertifiedOffset = 2048;

struct TypeSymbolEntry {
  int16_t symbolNumber = 0;
  int16_t frameNumber = 0;
  char pointNames[16][9] = {};
  char label[32] = {};
  char name[36] = {};
  DeviceConnectPoint item = {};  // the list item as stored, carried unchanged
};

struct BoxTerminalEntry {
  char name[9] = {};
  char explanation[73] = {};  // empty when the stored one is "?" or empty
  BoxConnectPoint point = {};
};

struct DeviceTypeCandidate {
  int16_t mainGroup = 0, group = 0, deviceName = 0, deviceType = 0;
  std::string mainGroupName, groupName, deviceNameText, typeName;
  char designationCode[4] = "?";
  char attributeNames[3][21] = {"?", "?", "?"};
  int symbolCount = 0;
  int boxTerminalCount = 0;
  int state = kTypeNotReplaceable;
  std::vector<TypeSymbolEntry> symbols;
  std::vector<BoxTerminalEntry> boxTerminals;
};

struct SymbolDrawingEntry {
  int16_t symbolNumber = 0;
  int16_t frameNumber = 0;
  int16_t framePosition = -1;
  std::vector<uint8_t> drawing;
  int32_t length = 0;
};

struct FrameCacheEntry {
  int16_t number = 0;
  SymbolFrameRecord frame = {};
};

struct CircuitAssignment {
  int16_t certified = 0;
  bool lookedUp = false;
};
struct SingleLineAssignment {
  SymbolAssignment stored = {};
  bool lookedUp = false;
};

struct DeviceQualificationState {
  int deviceUnit = 2;
  int circuitUnit = 4;
  int singleLineUnit = 5;
  int certifiedUnit = 0;
  std::vector<DeviceTypeCandidate> candidates;
  std::vector<FrameCacheEntry> masterFrames, certifiedFrames;
  std::vector<SymbolDrawingEntry> masterDrawings, certifiedDrawings;
  int32_t drawingIndex[2 * kCertifiedOffset + 1];
  CircuitAssignment circuit[kCertifiedOffset + 1];
  SingleLineAssignment singleLine[kCertifiedOffset + 1];
  int filter = 0;        // 0 all, 1 replaceable now, 2 replaced, 3 not replaceable
  bool boxSwitch = true;  // box-only types listed too
  int replaceableCount = 0;
  int repeatCount = 0;   // set by the question: replaced types of a repeat run in the facility
  int currentRow = -1;
  bool listBuilt = false;
  // Counters of the store reads, for the tests of the caches.
  int drawingReads = 0;
  int assignmentReads = 0;
  DeviceQualificationState() { ClearCaches(); }
  void ClearCaches();
};
DeviceQualificationState& DeviceQualification();

// The settings of the command (User.ini [DeviceQualification]): the list dialog's place and the
// two switches of the progress dialogs.
struct DeviceQualificationSettings {
  int x = -16384, y = -16384, width = -16384, height = -16384;
  int messages = 1, graphics = 1;
};
struct DeviceQualificationSettingsState {
  DeviceQualificationSettings current, loaded;
  bool read = false;
};
DeviceQualificationSettingsState& DeviceQualificationPlace();
void LoadDeviceQualificationSettings();
void SaveDeviceQualificationSettings();

// The cache entry of own circuit symbol s holds its stored certified number when that symbol's
// frame fits the own frame: 0; 1 for bad arguments, an entry looked up before, a failed read or
// a frame that does not fit.
int ResolveSymbolAssignment(int unit, int kind, int symbol, const SymbolFrameRecord& frame, int certifiedUnit);
// 1 when the certified symbol's frame scores below the frame candidate score against the own frame.
int IsCertifiedFrameIncompatible(const SymbolFrameRecord& frame, int certifiedUnit, int certifiedSymbol);
// The drawings (and frames) of a symbol of a type's list: an own one once per command with its
// assignment, and the certified one it is assigned to; a certified number's own drawing.
void LoadSymbolDrawings(int symbol);
void CollectDeviceTypeSymbols(DeviceTypeCandidate& candidate);
void ClassifyDeviceType(DeviceTypeCandidate& candidate);
// Every device type of the store in tree order, while the run may go on.
void BuildDeviceTypeList(int unit);
DWORD WINAPI DeviceTypeListThreadMain(LPVOID);
// 1 when the type is replaced by this run (state 2, or in a repeat run state 4 with symbols).
int IsTypeBeingReplaced(int deviceType);

// The rows of the list: the filter and the box switch, and the five filter texts.
bool PassesDeviceFilter(const DeviceTypeCandidate& candidate, int filter, bool boxSwitch);
std::vector<std::string> DeviceFilterTexts(DeviceQualificationState& state);

// The run: the types in state 2 replaced in the device store; with the facility flag the
// devices of the fields after them. 0 done, 1 stopped or failed.
void ReplaceDeviceTypeSymbols(int unit, bool facility);
int UpdateFieldDeviceSymbols(int unit, int fieldIndex);
int UpdateDeviceSymbols(int unit, int device, const char* text);
void UpdateDevicePartSymbols(int device, int first, int end);
DWORD WINAPI DeviceQualificationThreadMain(LPVOID);

}  // namespace datora
