// The scan of the source pages chosen for a plan append: each selected page loaded from the source
// and examined for the places, bus wires, strips, wire types, devices and cables it uses, which
// the redirection lists show and the copy takes; for a source in another facility also which of
// its devices cannot be copied or will lose their type.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace schemora {

constexpr int kAppendScanDevices = 4090;

// What the scan counted (the pre-copy summary shows it).
struct AppendScanCounters {
  int32_t usedDevices = 0;          // source devices on the selected pages, each once
  int32_t notCopyable = 0;          // another facility: devices that cannot be copied
  int32_t losingType = 0;           // another facility: typed devices that arrive typeless
  int32_t unidentifiedSymbols = 0;  // another facility: symbols without device
  int32_t facilitySymbols = 0;      // among them, symbols of the facility's own symbol database
  int32_t notCopyableTypeExists = 0;
};
AppendScanCounters& AppendScan();

// What the source field's page numbers are shown with: its first page number in its facility - 1
// (a page's display number is the offset + its number).
int AppendSourcePageOffset();

// The loaded page's places, bus wires, strips and devices marked used (the device of each symbol
// part in `deviceUsed`, 4090 bytes), its cable marks collected into the copy list and, for another
// facility, its symbols without device counted. The cells' places are read against the source's
// place count.
void ScanPageUsage(uint8_t* deviceUsed);
// The loaded page's wire lines mark their wire types used.
void MarkPageWireTypes();

// Source page `page` loaded with the source current (its facility's name and field, its store's
// unit when one is open), the host told that a source page loads.
void LoadScanSourcePage(int page);

// Every selected page of the source scanned in order (progress in control 1851 of `dialog` when
// given); the current page saved before and loaded again after, unless the only page is the open
// field's current page, which is scanned as it is. The devices of another facility classified
// from the source store. Nothing is scanned when the source store does not open.
void ScanSelectedPages(HWND dialog);

}  // namespace schemora
