/*
 * Three C exports each pack their arguments into a DeviceTypeCall and hand it to
 * RunDeviceTypePicker, which does the setting up, the dialogs and the clearing away. Data passes
 * through the shared DevicePicker() state: the run resets it, fills in the caller's keys, and
 * reads the selection from it once the view loop ends. Host values are saved before anything else
 * and put back after the buffers are freed, with or without a choice. The state is not kept per
 * call, so one run must end before the next begins.
 */
#include "devices/device_type_picker.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/base/memory_blocks.h"
#include "devices/device_picker_state.h"
#include "frame/library_state.h"
#include "frame/picker_frame.h"
#include "frame/picker_kinds.h"
#include "frame/scope_preparation.h"
#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "common/masterdata/pickora_exports.h"

namespace pickora {
namespace {

// The seven work buffers: main groups, groups, device names, types, nominal data, the symbol and
// the box connection points.
constexpr DWORD kWorkBufferBytes[7] = {5046, 5046, 5046, 5562, 8919, 86510, 62861};
constexpr int kKeptSettingsBytes = 32;       // at drawing settings +11385, kept around the initialisation
constexpr size_t kKeptSettingsOffset = 11385;

// What the picker changes of the host and gives back on every path.
struct SavedHost {
  // command keeps plan_writable and permission keeps edit_permission. Save sets the first to 0 but
  // only notes the second, so Restore also undoes a change made to it during the run.
  int32_t command = 0, permission = 0;
  double drawingScale = 0;
  HostPageRedrawCallback pageRedraw = nullptr, redrawHook = nullptr;
  void Save() {
    if (ApplDllVezMu* h = Host()) {
      command = h->plan_writable;
      h->plan_writable = 0;
      pageRedraw = h->page_redraw_callback;
      redrawHook = h->redraw_hook;
      h->page_redraw_callback = nullptr;
      h->redraw_hook = nullptr;
      if (h->drawing_size) drawingScale = h->drawing_size->drawingScale;
    }
    if (Application()) permission = Application()->edit_permission;
  }
  void Restore() const {
    if (ApplDllVezMu* h = Host()) {
      h->plan_writable = command;
      h->page_redraw_callback = pageRedraw;
      h->redraw_hook = redrawHook;
      if (h->drawing_size) h->drawing_size->drawingScale = drawingScale;
    }
    if (Application()) Application()->edit_permission = permission;
  }
};

// The host's drawing settings set back to their start values for the pictures, the 32 bytes of
// the view window kept.
void PrepareHostDrawing() {
  ApplDllVezMu* h = Host();
  uint8_t kept[kKeptSettingsBytes] = {0};
  uint8_t* settings = h ? reinterpret_cast<uint8_t*>(h->drawing_settings) : nullptr;
  if (settings) memcpy(kept, settings + kKeptSettingsOffset, sizeof kept);
  DrawSystemInit();
  if (settings) memcpy(settings + kKeptSettingsOffset, kept, sizeof kept);
  // The host's own scale is lost here, so SavedHost::Save must have run before this function.
  if (h && h->drawing_size) h->drawing_size->drawingScale = 1.0;
}

// Goes over all seven entries, null ones included, so the caller need not count how many locks
// succeeded.
void FreeWorkBuffers(void** buffers) {
  for (int i = 0; i < 7; ++i) ZarvoMemFree(&buffers[i]);
}

// The maker reference of the database the chosen type came from; zeros for a local store.
void FillOutputRecord(uint8_t* record) {
  // Cleared first, so the early return below leaves zeros behind the property byte.
  memset(record, 0, kDeviceOutputRecordBytes);
  record[0] = static_cast<uint8_t>(DevicePicker().terminalProperty);
  const QualifiedKindState* k = KindState(kDeviceMakerKind);
  if (!k || k->qualified != 1) return;
  ManufacturerRef ref = {};
  memcpy(ref.name, Scope().currentMaker, strnlen(Scope().currentMaker, sizeof ref.name));
  ref.version = -1;
  const Ond* ond = Application();
  // The version stays -1 unless the selected slot is in range. The table holds
  // QUALIFIED_MAKER_SLOTS entries per kind, counted from kind 3, after the first
  // QUALIFIED_SYMBOL_KINDS entries; selected 2 is thus two past the start of this kind's block.
  if (ond && ond->qualified_databases && k->selected >= 0 && k->selected < QUALIFIED_MAKER_SLOTS)
    ref.version = ond->qualified_databases->slots[QUALIFIED_SYMBOL_KINDS + (kDeviceMakerKind - 3) * QUALIFIED_MAKER_SLOTS + k->selected].version;
  memcpy(record + 1, &ref, sizeof ref);
}

// Lets RunViewLoop open either face with the caller's scope flags. The two empty overrides are
// deliberate no-ops here, since RunDeviceTypePicker sets and copies the outputs itself around the
// loop.
class DeviceFaces : public PickerDialogs {
 public:
  explicit DeviceFaces(int flags) : flags_(flags) {}
  void ClearOutputs() override {}
  int TreeFace(HWND owner) override { return PickDeviceTypeFromTree(owner, flags_); }
  int ListFace(HWND owner) override { return PickDeviceTypeFromList(owner, flags_); }
  void CopyResults() override {}

 private:
  int flags_;
};

}  // namespace

int RunDeviceTypePicker(HWND owner, const DeviceTypeCall& call) {
  SavedHost saved;
  saved.Save();
  Library().masterDataKind = kKindDevices;
  void* buffers[7] = {};
  int result = 0;
  bool taken = true;
  // Stops at the first failed lock; the entries after it stay null.
  for (int i = 0; i < 7 && taken; ++i) taken = ZarvoMemLock(&buffers[i], kWorkBufferBytes[i]) != 0;
  if (call.record) memset(call.record, 0, kDeviceOutputRecordBytes);
  // When a buffer is missing the whole dialog part is skipped and only the common clean-up runs.
  // The caller's type and nominal then keep their values, while the record is already zeroed.
  if (taken && datora::CreateSymbolDrawBuffers()) {
    PrepareHostDrawing();
    GetQualifiedDataBaseStateType_Manufacturer(owner, kDeviceMakerKind);
    ResetDevicePicker();
    DevicePickerState& s = DevicePicker();
    s.buffers = buffers;
    // type and nominal are input and output at once, so they must be read here before they are set
    // to -1 below. A cancelled run leaves -1 in both.
    s.givenType = call.type ? *call.type : -1;
    s.givenNominal = call.nominal ? *call.nominal : -1;
    s.symbolNumber = call.symbolNumber;
    if (call.signCode) memcpy(s.signCode, call.signCode, strnlen(call.signCode, 3));
    s.takeOver = call.takeOver;
    if (call.typeChange) {
      s.typeChange = true;
      s.filter = *call.typeChange;
    }
    int storedSymbolFilter = 0, storedSignFilter = 0;
    // A filter is loaded and saved only when there is something to filter by: a symbol number from
    // 0 up outside a type change, or a non-empty sign code. KeszulekTipusKiv gives neither, so it
    // leaves the stored filter settings alone.
    const bool symbolKey = call.symbolNumber >= 0 && !call.typeChange;
    const bool signKey = s.signCode[0] != 0;
    if (symbolKey) s.symbolFilter = storedSymbolFilter = LoadQualifiedDataBaseState_Property_State(owner, kDeviceMakerKind, "SymbolFilter") == 1;
    if (signKey) s.signFilter = storedSignFilter = LoadQualifiedDataBaseState_Property_State(owner, kDeviceMakerKind, "SignFilter") == 1;
    char maker[25] = {0};
    // At most 24 characters go into the 25 zeroed bytes, so the text stays terminated.
    if (call.maker) memcpy(maker, call.maker, strnlen(call.maker, 24));
    PresetPickerManufacturer(call.scopeFlags, maker, kDeviceMakerKind, s.givenType);
    if (call.type) *call.type = -1;
    if (call.nominal) *call.nominal = -1;

    QualifiedKindState* k = KindState(kDeviceMakerKind);
    const int callersFace = k ? k->select : 0;
    // A type change starts with select at 1 whatever the caller had; the old value goes back after
    // the loop, so the forced face does not outlive the call.
    if (call.typeChange && k) k->select = 1;
    DeviceFaces faces(call.scopeFlags);
    // Both conditions must hold: a successful loop with no type of at least 1 in the selection
    // still counts as no choice.
    result = RunViewLoop(owner, kDeviceMakerKind, faces) && s.selection.deviceType >= 1 ? 1 : 0;
    if (call.typeChange && (k = KindState(kDeviceMakerKind))) k->select = callersFace;
    datora::FreeSymbolDrawBuffers();
    if (result) {
      if (call.type) *call.type = s.selection.deviceType;
      if (call.nominal) *call.nominal = s.selection.nominal;
      if (call.record) FillOutputRecord(call.record);
    }
    // The filters are saved after a cancel too, as they are settings and not part of the result.
    if (symbolKey) SaveQualifiedDataBaseState_Property_State(owner, kDeviceMakerKind, "SymbolFilter", &storedSymbolFilter, s.symbolFilter);
    if (signKey) SaveQualifiedDataBaseState_Property_State(owner, kDeviceMakerKind, "SignFilter", &storedSignFilter, s.signFilter);
    // The array lives in this stack frame, so the shared state must drop its pointer before the
    // return.
    s.buffers = nullptr;
  }
  FreeWorkBuffers(buffers);
  saved.Restore();
  FreeResourceLibrary();
  return result;
}

}  // namespace pickora

extern "C" ZARVO_EXPORT int SetKeszulekTipus(HWND owner, const char* signCode, int symbolNumber, int32_t* type,
                                             int32_t* nominal, uint8_t* record, int scopeFlags, const char* maker) {
  pickora::DeviceTypeCall call;
  call.signCode = signCode;
  call.symbolNumber = symbolNumber;
  call.type = type;
  call.nominal = nominal;
  call.record = record;
  call.scopeFlags = scopeFlags;
  call.maker = maker;
  return pickora::RunDeviceTypePicker(owner, call);
}

extern "C" ZARVO_EXPORT int KeszulekTipusKiv(HWND owner, int32_t* type, char* typeName, int32_t* nominal, char* value1,
                                             char* value2, char* value3, int scopeFlags, const char* maker) {
  pickora::DeviceTypeCall call;
  call.type = type;
  call.nominal = nominal;
  call.scopeFlags = scopeFlags;
  call.maker = maker;
  call.takeOver = true;
  const int chosen = pickora::RunDeviceTypePicker(owner, call);
  // The selection is still in the shared state after the run, but it is copied only when chosen is
  // 1; otherwise the caller's texts come back empty.
  const datora::DeviceSelectionRecord& r = pickora::DevicePicker().selection;
  char* texts[4] = {typeName, value1, value2, value3};
  const char* chosenTexts[4] = {r.typeName, r.values[0], r.values[1], r.values[2]};
  for (int i = 0; i < 4; ++i) {
    if (!texts[i]) continue;
    // The whole field is zeroed, so the caller's buffers must have these full sizes, not just room
    // for the text.
    const size_t size = i == 0 ? datora::kDeviceNameBytes : datora::kDeviceValueBytes;
    memset(texts[i], 0, size);
    if (chosen) memcpy(texts[i], chosenTexts[i], strnlen(chosenTexts[i], size - 1));
  }
  return chosen;
}

extern "C" ZARVO_EXPORT int SetDeviceType(HWND owner, int scopeFlags, const char* maker, int32_t* type, int32_t* nominal,
                                          TypeChangeRequest request) {
  // The caller's record, read as this library's filter: the same 1254 bytes.
  pickora::DeviceTypeChangeFilter filter;
  memcpy(&filter, &request, sizeof filter);
  // An alternative list with a negative symbol among the first entries is not trusted at all.
  const int entries = filter.entryCount < 0 ? 0 : filter.entryCount > pickora::kDeviceTypeChangeEntries
                                                      ? pickora::kDeviceTypeChangeEntries : filter.entryCount;
  // Only the entries within the clamped count are looked at. A count of -4 becomes 0, so nothing
  // is checked and the alternatives stay; one negative symbol inside the count clears the whole
  // list.
  for (int i = 0; i < entries; ++i)
    if (filter.symbols[i] < 0) {
      memset(filter.alternatives, 0, sizeof filter.alternatives);
      break;
    }
  pickora::DeviceTypeCall call;
  call.type = type;
  call.nominal = nominal;
  call.scopeFlags = scopeFlags;
  call.maker = maker;
  call.typeChange = &filter;
  return pickora::RunDeviceTypePicker(owner, call);
}
