// Step 9 of the analysis: the device reference list "Aparat.Inf" (unit 14) of the current field.
// For every connection of every placed device part it records what the wires leaving that
// connection reach (up to two results), one element per device number: segment 1 the entries of
// the symbol parts (16 per part, tag "V8.50"), segment 2 those of the terminal points of a box
// device (tag "V8.00"). The list is made anew at the reset and closed at the end step, also after
// a stop; the end step checks the terminal names of every device of the field, as the check run
// does on its own (CheckDeviceTerminalNames).
#pragma once

#include <stddef.h>
#include <stdint.h>

namespace analyra {

#pragma pack(push, 1)
// What one connection reaches: each field twice, for result slot 1 and slot 2. A slot without a
// result has code 255, A, B and connectionIndex -1 and empty texts.
struct DeviceConnectionEntry {
  uint8_t code[2];             // a ResolveWireEnd result code; 255 none
  uint8_t c[2];
  uint8_t linkValue[2];
  uint8_t wireLineType[2];     // 0 along a grid direction, else the drawn wire line's type
  int16_t a[2];
  int16_t b[2];
  int16_t connectionIndex[2];
  char name[2][17];
  char text[2][9];
};
#pragma pack(pop)
static_assert(sizeof(DeviceConnectionEntry) == 72);
static_assert(offsetof(DeviceConnectionEntry, wireLineType) == 6);
static_assert(offsetof(DeviceConnectionEntry, a) == 8);
static_assert(offsetof(DeviceConnectionEntry, b) == 12);
static_assert(offsetof(DeviceConnectionEntry, connectionIndex) == 16);
static_assert(offsetof(DeviceConnectionEntry, name) == 20);
static_assert(offsetof(DeviceConnectionEntry, text) == 54);

constexpr char kAparatSignature[] = "Aparat points for Brinvexo STROVAN V6.3";
// The unit's level 3 holds one element per device number 1..4090.
constexpr int kAparatDevices = 4090;

// The run's hooks: the reset before the page pass, the pass over a loaded page, the end step.
void ResetDeviceReferences();
void AnalysePageDeviceReferences(int page);
void FinishDeviceReferences();

// The terminal-name checks of every device of the field on the open device reference list:
// names cut by their sub-device prefix (810) and duplicate names (811), each with its lines.
void CheckDeviceTerminalNames();

// One cell of the loaded page: a symbol part's origin cell is resolved and stored.
void AnalyseDevicePart(int page, int rowTimes80, int column, int row);
// The wires at one connection point (page units) into the two result slots.
void ResolveDeviceConnectionPoint(int page, double x, double y);
// One wire result into the next slot; 1 ends the collection at this connection.
int AddDeviceConnectionResult(int code, int* count, int column, int row, int a, int b, const char* name,
                              const char* text, int page, int c, int wireLineType);
// 1 when the device being resolved may take cables.
int IsDeviceCablable();
// Writes the loaded entries of the device: segment 1 with the part flag, segment 2 with the box flag.
void SaveDeviceConnectionTable(int device, int partFlag, int boxFlag);
// The two slots of the connection resolved last and their count.
const DeviceConnectionEntry& LastDeviceConnection(int* count);
// Whether a part's table (the part table, or the box table of a box part) is copied aside before
// its connections are resolved and back after each, as a pass that reads the connection offsets
// from it at every connection must do; by default the offsets are taken once first. The entries
// are the same either way.
bool& DevicePartTablesCopied();

// The error marker drawn at a device connection off a connection point while the run shows its
// pages. It is drawn with the marker symbol block of the project settings record, whose place in
// the record is not known here: no drawing is set until it is, and the connection is reported all
// the same (650).
struct DeviceReferenceDrawingHooks {
  void (*errorMarker)(double x, double y) = nullptr;
};
DeviceReferenceDrawingHooks& DeviceReferenceDrawings();

}  // namespace analyra
