// What Printel keeps of one call of its entry: the caller's page data as the words came (pointers
// stay the caller's), the two tables it copies, the placeholder texts the page output shows, and
// the three copies of the one-page print settings. Nothing of it survives a call: the entry puts
// the state back to a fresh one before it installs the caller's data.
#pragma once

#include <stdint.h>

#include <windows.h>

#include <drawcore.h>

struct ApplDllVezMu;
struct Ond;
struct ProjectSettingsRecord;
struct PlanStateRecord;
struct MountingPlaceRecord;
struct ProjectFieldTable;
struct TerminalStripList;
struct BusWireTable;

namespace printel {

constexpr int kTitleBlockTextPointers = 105;   // system texts 660000 .. 660104, 420 bytes
constexpr int kFieldPageOffsets = 255;         // int16 first page numbers, 510 bytes

// The plan kinds the entry tells apart.
enum PlanKind { kCoverPages = 1, kCircuitSheets = 2, kSingleLinePages = 6, kTechnicalPlans = 12 };
constexpr int kCommonPlansField = 255;

// The six values of the one-page print settings, in the order of their keys.
struct OnePrintValues {
  int32_t copies = 1;
  int32_t paperX = 0, paperY = 0;
  double rateX = 1, rateY = 1;
  int32_t blackText = 0;
};

struct PageData {
  int32_t textStyleMode = 0;
  DrawingSizeBlock* textStyle = nullptr;
  DrawingSizeBlock* drawingSize = nullptr;
  DrawingStoreDescriptor emblem{};
  ProjectSettingsRecord* settings = nullptr;
  PlanStateRecord* planState = nullptr;
  void* halo = nullptr;
  void* kieg = nullptr;
  void* leir = nullptr;
  void* wire = nullptr;
  void* term = nullptr;
  MountingPlaceRecord* places = nullptr;
  ProjectFieldTable* fieldTable = nullptr;
  const void* fieldGroups = nullptr;
  TerminalStripList* strips = nullptr;
  BusWireTable* busWires = nullptr;
  void* symbolGraphics = nullptr;
  int32_t pageOffset = 0;
  int32_t placeCount = 0;
  int32_t mode = 0;
  int32_t printOption = 0;
  const char* titleBlockTexts[kTitleBlockTextPointers] = {};
  int16_t fieldPageOffsets[kFieldPageOffsets] = {};
};

// The placeholders of the page output, each keeping its built-in text while its string is missing.
struct PlaceholderTexts {
  char fieldWord[7] = "mez\xf5..";             // plan text 124
  char none[11] = "Nincs...  ";                // shared string 121
  char unnamed[19] = "Nincs elnevezve...";     // shared string 122
};

struct PrintelState {
  PageData page;
  PlaceholderTexts texts;
  // The one-page print settings: as the record had them at entry, as the settings dialog works on
  // them.
  OnePrintValues entryValues;
  OnePrintValues workingValues;
  bool oneSettingsLoaded = false;  // LoadOnePrintSettings ran in this call
};
PrintelState& State();

// The host's main window (+21), and its drawing window: the handle the command-window slot (+133)
// points to, the main window while there is none.
HWND MainWindow();
HWND DrawingWindow();

// The plan kind of the caller's current page, read as a signed byte (0 without a plan state).
int PlanKindOfPage();
// A one-page print: plan kind 12, or plan kind 6 in the common plans while the first int32 of the
// host's page drawing descriptor (+9822) is positive.
bool IsOnePagePrint();

}  // namespace printel
