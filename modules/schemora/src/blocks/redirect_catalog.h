// The redirection catalogue: what every redirection of a block's device types, nominal data and
// circuit symbols works on, loaded once per module run from the master device store and the two
// circuit symbol stores (own and certified) and kept in memory, so that a look-up is by position
// (number - 1) and never a store read. Beside it the installation's remembered manual redirections
// ("BlocksDevices.Block" and "BlocksSymbols.Block" in the template folder), the rows of the device
// redirection list of a loaded block and the window placements of the three block dialogs.
#pragma once

#include <stdint.h>

#include <vector>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/symbol_records.h"

namespace schemora {

constexpr int kRedirectMinTypes = 8191;
constexpr int kRedirectOwnSymbols = 2048;
constexpr int kRedirectOwnFrames = 1024;
constexpr int kRedirectGeneralTableBytes = 77824;
constexpr int kMasterDeviceUnit = 2;

#pragma pack(push, 1)
struct RedirectTypeEntry {
  uint8_t valid;
  char name[37];
  int32_t target;
  int32_t loadedTarget;
  int16_t symbolPointCount;
  int16_t boxPointCount;
  int32_t firstSymbolPoint;
  int32_t firstBoxPoint;
};
struct RedirectDataEntry {
  uint8_t valid;
  int32_t owner;  // the device type it belongs to (0 none)
  char name[63];  // up to three nominal values separated by tabs
  int32_t target;
  int32_t loadedTarget;
};
struct RedirectSymbolEntry {
  uint8_t valid;
  char name[36];
  int16_t frame;  // -1 none; a certified symbol's frame is numbered from 1025
  int16_t target;
  int16_t loadedTarget;
};
struct RedirectFrameEntry {
  uint8_t used;
  char name[36];
  SymbolFrameRecord frame;
};
#pragma pack(pop)

// One row of the device redirection list.
struct BlockDeviceRow {
  int32_t device = 0;      // position in the block's device table
  int32_t contained = -1;  // -1 the device itself, 0..47 a device inside a box device
  char letters[4] = {};
  int16_t manualType = 0, manualTypeAtOpening = 0;
  int16_t manualData = 0, manualDataAtOpening = 0;
  int16_t automaticType = 0, automaticData = 0;
  uint8_t manualFlags = 0, manualFlagsAtOpening = 0, manualState = 0, automaticFlags = 0;
  uint8_t kind = 0;  // 0x80: the device keeps its own type and data
  int16_t storedType = 0, storedData = 0;
};

constexpr int kPlacementUnset = -16384;

struct RedirectCatalog {
  bool open = false;
  std::vector<uint8_t> generalTable;
  std::vector<RedirectTypeEntry> types;
  std::vector<RedirectDataEntry> datas;
  std::vector<RedirectSymbolEntry> symbols;
  std::vector<RedirectFrameEntry> frames;
  std::vector<DeviceConnectPoint> symbolPoints;
  std::vector<BoxConnectPoint> boxPoints;
  std::vector<BlockDeviceRow> rows;
  // The placements of the symbol ("S"), device ("D") and insert settings ("P") dialogs: left, top,
  // width, height; as read and as they are now.
  int32_t placements[3][4];
  int32_t placementsRead[3][4];
  bool placementsLoaded = false;
  RedirectCatalog();
};
RedirectCatalog& Catalog();

// Loads the catalogue once (nothing while it is open): 0, or the store's error when the circuit
// symbol store's general table cannot be read (the catalogue stays closed).
int OpenRedirectCatalog();
// Saves the remembered redirections that changed and the placements, and empties everything.
void CloseRedirectCatalog();

void LoadRedirectSymbolList();
void LoadSymbolFrameList();
// 0, or the error of opening the master device store (the lists stay empty).
int LoadDeviceTypeLists();

// The remembered redirections (a missing file is created empty).
void LoadRememberedDeviceRedirects();
int SaveRememberedDeviceRedirects();
void LoadRememberedSymbolRedirects();
int SaveRememberedSymbolRedirects();
const char* RememberedDevicesPath();
const char* RememberedSymbolsPath();

void LoadBlockDialogPlacements();
void SaveBlockDialogPlacements();

// The rows of the device redirection list of the loaded block's devices.
void BuildDeviceRedirectRows();

// The name of device type n or nominal data n into out (nothing for an unknown or invalid one).
void GetDeviceTypeName(int type, char* out);
void GetDeviceDataName(int data, char* out);
// The symbol or box connection points of device type n into the module's shared buffer (count 0
// for an unknown type).
void LoadSymbolConnectPointsOfType(int type);
void LoadBoxConnectPointsOfType(int type);

}  // namespace schemora
