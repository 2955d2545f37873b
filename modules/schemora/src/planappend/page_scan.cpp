/*
 * Marks in the shared append state what the selected source pages use, gathers their cable marks
 * and fills the scan counters. ScanSelectedPages drives the work: it opens the source's store when
 * the source is not the open field, brings the pages one after another into the module's single
 * page grid, and lets ScanPageUsage and MarkPageWireTypes read that grid. Devices are first marked
 * in a local table and counted after the last page, so one drawn on several pages counts once. The
 * loaded page, the page-number offsets and the current device are module-wide, so the scan puts
 * them back.
 */
#include "planappend/page_scan.h"

#include <stdio.h>
#include <string.h>

#include <memory>

#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_host.h"
#include "planappend/append_cable_copy.h"
#include "planappend/append_source.h"
#include "planappend/append_state.h"
#include "planappend/redirect_rows.h"
#include "planappend/source_choice.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "wires/wire_lines.h"

namespace schemora {

namespace {

constexpr uint32_t kScanSourcePageFlag = 0x10;  // host system flag while a source page loads
constexpr int kScanDifferencePage = 0x80;
constexpr int kScanProgressControl = 1851;
constexpr int kScanProgressText = 1203;
constexpr int kFacilitySymbols = 2048;
constexpr uint32_t kScanKiegBusWire = 2u | 16u;

// Without a settings record the answer is false, so the scan then goes through the source's own
// store instead of the page in memory.
bool ScanSourceIsOpenField() {
  const PlanAppendState& s = PlanAppend();
  const ProjectSettingsRecord* settings = common::Module().settings;
  return !s.otherFacility && settings && s.sourceField == settings->current_field;
}

const char* ScanProgressText() {
  static char text[17] = "lapon keres.....";
  static bool loaded = false;
  return LoadAppendTextOnce(kScanProgressText, text, sizeof text, &loaded);
}

// A device of another facility read from the source store: not copyable, unchanged, or typeless.
void ClassifyScanDevice(int device) {
  AppendScanCounters& counters = AppendScan();
  // The read overwrites the module's current device and parts, so the caller must hold copies of
  // both. A device that cannot be read enters neither count.
  if (ReadDeviceWorkRecord(PlanAppend().sourceFieldUnit, device, 1, 0) < 0) return;
  const DeviceWorkRecord& work = common::CurrentDevice();
  bool notCopyable = false;
  // One sub-device with a type reference but an empty source rules out the whole device, even when
  // its main type has a source.
  for (int j = 0; j < DEVICE_SUB_DEVICES && !notCopyable; ++j)
    notCopyable = work.subTypeReferences[j] > 0 && work.subTypeSources[j][0] == 0;
  if (!notCopyable && work.typeSource[0] != 0) return;  // copied unchanged
  if (!notCopyable) {
    // Symbol numbers 1 to 2048 belong to the facility's own symbol database: a device drawn with
    // symbol 2048 is not copyable, one with 2049 passes this test.
    notCopyable = work.singleLineSymbol >= 1 && work.singleLineSymbol <= kFacilitySymbols;
    for (int p = 0; p < DEVICE_SYMBOL_PARTS && !notCopyable; ++p) {
      const int symbol = common::CurrentParts().parts[p].symbolNumber;
      notCopyable = symbol >= 1 && symbol <= kFacilitySymbols;
    }
  }
  if (notCopyable) {
    ++counters.notCopyable;
    counters.notCopyableTypeExists = 1;
  } else if (work.typeReference > 0) {
    ++counters.losingType;
  }
}

}  // namespace

void LoadScanSourcePage(int page) {
  ApplDllVezMu* host = common::Module().host;
  // Neither local is read again. They matter by their lifetime, which has to span LoadPlanPage
  // below.
  AppendSourceNames names;
  std::unique_ptr<AppendSourceStore> store;
  if (PlanAppend().sourceFieldUnit) store.reset(new AppendSourceStore(PlanAppend().sourceFieldUnit));
  if (host) host->system_flags |= kScanSourcePageFlag;
  // Asked once and kept, so that setting and clearing the flag stay paired around the load.
  const bool difference = host && IsDiffrent(4);
  if (difference) host->page_state_flags |= kScanDifferencePage;
  LoadPlanPage(page);
  if (difference) host->page_state_flags &= ~kScanDifferencePage;
  if (host) host->system_flags &= ~kScanSourcePageFlag;
}


// A field whose first page is 21 gives 20, so its page 3 is shown as 23. With no source field, or
// no first page on record, the offset is 0.
int AppendSourcePageOffset() {
  const PlanAppendState& s = PlanAppend();
  if (s.sourceField < 1) return 0;
  // The tables keep each field's first page number (1 for a field that starts at page 1).
  const int first = s.otherFacility && s.sourcePageOffsets ? s.sourcePageOffsets[s.sourceField - 1]
                                                           : common::Stores().pageOffsets.first_page[s.sourceField - 1];
  return first > 0 ? first - 1 : 0;
}

AppendScanCounters& AppendScan() {
  static AppendScanCounters counters;
  return counters;
}

void ScanPageUsage(uint8_t* deviceUsed) {
  PlanAppendState& s = PlanAppend();
  common::PlanDataState& plan = common::PlanData();
  AppendScanCounters& counters = AppendScan();
  const int keptCount = plan.placeCount;
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      // The source's place count is in force for this one call and is taken back at once, so
      // nothing else in the loop sees it.
      plan.placeCount = s.sourcePlaceCount;
      const int place = sheet::GetCellPlaceNumber(r * kGridColumns, c, nullptr, nullptr);
      plan.placeCount = keptCount;
      if (place >= 1 && place <= kAppendPlaces) s.placeUsed[place - 1] = 1;
      const uint32_t halo = HaloOf(c, r), kieg = KiegOf(c, r), leir = LeirOf(c, r);
      if ((kieg & kScanKiegBusWire) == kScanKiegBusWire) {
        // The byte holds the wire number plus one: 1 marks entry 0, while 0 gives -1 and is
        // dropped.
        const int wire = static_cast<int>((kieg >> 8) & 0xFF) - 1;
        if (wire >= 0 && wire < kAppendBusWires) s.busWireUsed[wire] = 1;
      }
      if ((halo & (kHaloConnectPoint | kHaloElement)) == kHaloConnectPoint) {
        // Strip entries begin at type 2, which marks entry 0; types 0 and 1 mark nothing.
        const int type = static_cast<int>((leir >> 3) & 0x1F);
        if (sheet::GetCellConnectDrawType(c, r) > 1 && type > 1 && type - 2 < kAppendStripEntries)
          s.stripUsed[type - 2] = 1;
      }
      // An element goes on from its origin cell alone, so a symbol covering several cells is
      // handled once per page.
      if ((halo & (kHaloElement | kHaloOrigin)) != (kHaloElement | kHaloOrigin)) continue;
      const int part = static_cast<int>((leir >> 1) & 0xFF);
      const int number = static_cast<int>((leir >> 9) & 0xFFF);
      // The mask covers the same eight bits as `part`, so 504 means part value 252 (252 * 2),
      // which stands for a cable mark and not for a symbol part.
      if ((leir & 0x1FEu) == 504u) {
        CollectPageCable(c, r);
      } else if (part >= 1 && part <= DEVICE_SYMBOL_PARTS) {
        if (number >= 1 && number <= kAppendScanDevices && deviceUsed) deviceUsed[number - 1] = 1;
      } else if (part == 0 && s.otherFacility && number > 0) {
        ++counters.unidentifiedSymbols;
        if (number <= kFacilitySymbols) ++counters.facilitySymbols;
      }
    }
}

void MarkPageWireTypes() {
  PlanAppendState& s = PlanAppend();
  ForEachWireLineOnce([&](char*) {
    const int type = CurrentWireLineType();
    if (type >= 0 && type < kAppendWireTypes) s.wireTypeUsed[type] = 1;
    return false;
  });
}

void ScanSelectedPages(HWND dialog) {
  PlanAppendState& s = PlanAppend();
  HCURSOR cursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  memset(s.placeUsed, 0, sizeof s.placeUsed);
  memset(s.busWireUsed, 0, sizeof s.busWireUsed);
  std::unique_ptr<uint8_t[]> deviceUsed(new uint8_t[kAppendScanDevices]());
  FreeCableCopyList();
  const bool inMemory = ScanSourceIsOpenField() && s.currentPageOnly;
  const int keptPage = common::CurrentPlanPage();
  // Loading source pages replaces the page in memory, so its edits must be stored first.
  if (!inMemory && keptPage >= 1) SaveCurrentPlanPage(keptPage);
  AppendScan() = AppendScanCounters();
  const bool ownStore = s.otherFacility || !ScanSourceIsOpenField();
  if (ownStore) {
    AppendSourceNames names;
    // No source page has been loaded yet at this point, so the edited page is still in memory and
    // the cursor is all that needs putting back. The counters are already zero.
    if (OpenSourceFieldStore(nullptr, s.sourceField) != 0) {
      SetCursor(cursor);
      return;
    }
  }
  AllocCableCopyList();
  FieldPageNumberOffsets& offsets = common::Stores().pageOffsets;
  const FieldPageNumberOffsets keptOffsets = offsets;
  const int offset = AppendSourcePageOffset();
  // `offsets` refers to the module's own table, so this changes it for the length of the page
  // loop. The source's array must hold a full table, as its whole size is copied.
  if (s.otherFacility && s.sourcePageOffsets) memcpy(offsets.first_page, s.sourcePageOffsets, sizeof offsets.first_page);
  for (int n = 1; n <= kAppendPages; ++n) {
    if (!s.pageSelected[n - 1]) continue;
    if (dialog) {
      char text[48];
      snprintf(text, sizeof text, "%i.%s", offset + n, ScanProgressText());
      SetDlgItemTextA(dialog, kScanProgressControl, text);
    }
    if (!inMemory) LoadScanSourcePage(n);
    ScanPageUsage(deviceUsed.get());
    MarkPageWireTypes();
  }
  offsets = keptOffsets;
  TrimCableCopyList();
  AppendScanCounters& counters = AppendScan();
  for (int d = 0; d < kAppendScanDevices; ++d) counters.usedDevices += deviceUsed[d] ? 1 : 0;
  // This has to run before the source store is closed, because the device records are read through
  // its unit.
  if (s.otherFacility && s.sourceFieldUnit) {
    // The module's current device is the reader's buffer: it is put back afterwards.
    std::unique_ptr<DeviceWorkRecord> work(new DeviceWorkRecord(common::CurrentDevice()));
    std::unique_ptr<DevicePartTable> parts(new DevicePartTable(common::CurrentParts()));
    for (int d = 1; d <= kAppendScanDevices; ++d)
      if (deviceUsed[d - 1]) ClassifyScanDevice(d);
    common::CurrentDevice() = *work;
    common::CurrentParts() = *parts;
  }
  CloseSourceFieldStore();
  // Comes after the source store is closed and outside LoadScanSourcePage, so the page is loaded
  // with the open field current again.
  if (!inMemory && keptPage >= 1) LoadPlanPage(keptPage);
  SetCursor(cursor);
}

}  // namespace schemora
