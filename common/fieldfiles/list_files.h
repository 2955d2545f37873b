// The facility list files of the current field that the plan analysis writes and the modules read
// back: the connection wires ("ConectPoint.Inf", unit 10), the terminal connections of the strips
// ("Conection.Inf", unit 13), the device references ("Aparat.Inf", unit 14) and the placed devices
// of the mounting places ("PlaceAparat.Inf", unit 15). The openers check the signatures and bring
// superseded units up to date; the per-place operations load and save one strip or one place at a
// time in module-wide buffers, converting older record layouts; the display rules derive the
// target texts, link flags and colour marks the terminal-strip code shows. Places are passed by
// their 1-based index; strips by their number (the segment).
#pragma once

#include <windows.h>

#include "common/fieldfiles/list_file_records.h"

WIN32_BEGIN_DECLS

// Openers: -1 when the unit is open and usable, else the message id (shown with the show flag),
// the unit closed and the list-use flag cleared.
// Opens or creates with the current signature; a failure is written into the error report (305).
int OpenConectPointFile(void);
// 303 missing, 304 unrecognised, 313 a "V6.0" unit (used as it is with the accept-old flag, its
// strips then read in the oldest layout).
int OpenConectionFile(int showMessage, int acceptOld);
// 306 missing, 312 a "V9.1" or "V6.0" unit, 307 anything else.
int OpenAparatFile(int showMessage);
// 301 missing, 302 unrecognised or not upgraded.
int OpenPlaceAparatFile(int showMessage);

// Terminal strips (unit 13 for the strips, the unit given for the loads).
void LoadTerminalStrip(int unit, int place, int strip);
// Writes the loaded strip: room for its terminals (exact, or rounded up to the next 64, 1022 from
// 960 on); nothing for an empty strip or when the segment cannot be made.
void SaveTerminalStrip(int place, int strip, int exact);
void ClearTerminalStripSegment(int place, int strip);
// The four 32-bit flag masks of a place (16 bytes); bit (strip AND 31) of mask i is flag i.
void ReadTerminalStripFlagWords(int place, void* out16);
void ReadTerminalStripFlags(int place, int strip, int* flag0, int* flag1, int* flag2, int* flag3);
// Sets the bit of each non-zero flag; set bits are never cleared here.
void WriteTerminalStripFlags(int place, int strip, int flag0, int flag1, int flag2, int flag3);

// Connection wires of a strip (unit 10). With the rebuild flag the items are completed up to the
// loaded strip's terminal count from the strip settings.
void LoadTerminalStripWires(int unit, int place, int strip, int rebuild);
void SaveTerminalStripWires(int place, int strip);
// Deletes the place's element of unit 10.
void DeletePlaceStripWires(int place);

// Placed devices of a place (unit 15).
void LoadPlacedDevices(int place, int reset, int segment);
void SavePlacedDevices(int place, int segment);

// Device references of a device number (unit 14): the groups of segment 1 and the items of
// segment 2, each when its flag is set.
void LoadDeviceReferenceLists(int deviceNumber, int firstList, int secondList);

// Terminal strip settings of a place: project, field and place sources in that order.
void LoadPlaceTerminalStripSettings(int place);
void ResetTerminalStripSettings(TerminalStripSettings* settings);

// The target text of terminal `terminal` (0-based) of the loaded strip: the bus-wire names and
// free texts of its connections joined by commas. 1 when a text was built (see the definition for
// the colour and the append form).
int BuildTerminalTargetText(int strip, int terminal, char* text, COLORREF busColour, COLORREF textColour,
                            COLORREF* colour, int sideFlag, int appendFlag);
// Recomputes the link words, levels, copied style bytes and conflict bytes of the loaded strip
// from its wire items.
void MarkTerminalLinkFlags(void);

WIN32_END_DECLS

namespace common {

// The module-wide list buffers: one strip, its wire items, one place's placed devices, one
// device's references and the strip settings of one place at a time.
struct ListFilesState {
  ListFilesState() = default;
  ListFilesState(const ListFilesState&) = delete;
  ListFilesState& operator=(const ListFilesState&) = delete;
  // The buffers go with the library that holds them (a module loaded again makes them anew).
  ~ListFilesState();

  bool conectionAcceptsOld = false;  // the terminal unit was accepted with the "V6.0" signature
  TerminalStripBuffer* strip = nullptr;
  TerminalWireBuffer* wires = nullptr;
  uint8_t wiresHandEntered[2] = {0, 0};  // the place's attribute record in unit 10
  PlacedDeviceBuffer* placed = nullptr;
  bool placedChanged = false;
  DeviceReferenceGroups* referenceGroups = nullptr;
  DeviceReferenceList* references = nullptr;
  // How many groups and items the current device expects (its record sets them): 1..248, 1..510.
  int referenceGroupCount = kDeviceReferenceGroups;
  int referenceItemCount = kDeviceReferenceItems;
  TerminalStripSettings settings;
};
ListFilesState& ListFiles();

// The buffers, allocated on first use.
TerminalStripBuffer& StripBuffer();
TerminalWireBuffer& WireBuffer();
PlacedDeviceBuffer& PlacedDevices();

// The bytes SaveTerminalStrip writes of `buffer` (its header and room), 0 for an empty strip,
// which it does not write.
int TerminalStripSaveLength(const TerminalStripBuffer& buffer, int exact);

// A view that keeps the terminal units (13 and 10) open for its whole life names the routine
// that closes it, and with it both units. Any later open of either unit lets the view go first,
// so no other work opens, and at its end closes, a unit under an open view. The view ends its
// hold itself when it closes.
typedef void (*ListUnitRelease)();
void HoldListUnits(ListUnitRelease release);
void EndListUnitHold(ListUnitRelease release);
void LetListUnitHoldGo();

// The mixed colour of a target text that names both bus wires and free texts.
constexpr COLORREF kMixedTargetColour = 0x00802080;

}  // namespace common
