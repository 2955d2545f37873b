// The designation-code list and the device list rows of the device dialogs (see designation_rows.h).
#include "libs/devicedialogs/designation_rows.h"

#include <string.h>

#include <memory>
#include <string>

#include <commctrl.h>
#include <hubrix/qualified.h>

#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/masterdata/element_records.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/device_record_ops.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/dialog_host.h"

namespace schemora {

namespace {

constexpr int kTypeCodeList = 10401;
constexpr int kMaxTypeCodes = 12;  // 2 + 12 x 4 bytes of the 50-byte record

// Indexed by flags[3] of the device record. Entry 0 only keeps the indexes in step, because the
// caller takes states 1 to 4 alone.
const char* const kStates[5] = {"", "Megl\xe9v\xf5.......", "Felhaszn\xe1lt.......", "Bontand\xf3........",
                                "Cser\xe9lend\xf5........"};

// Fixed-width record fields may be filled to the last byte without a terminator, so the length is
// cut at the field size.
std::string Bounded(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// LoadStringA gives 0 for an absent string, so the fallback covers both a module without resources
// and a string it does not hold. Longer captions are cut at 63 characters.
std::string Caption(int id, const char* fallback) {
  char text[64] = {};
  if (!DialogResources() || LoadStringA(DialogResources(), id, text, sizeof text) <= 0) return fallback;
  return text;
}

// The message changes a cell of a row that exists already and inserts nothing, so the caller must
// have added the row first. It only reads the text, which is why the const can be cast away.
void SetCell(HWND list, int row, int column, const std::string& text) {
  LVITEMA sub{};
  sub.iSubItem = column;
  sub.pszText = const_cast<char*>(text.c_str());
  SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&sub));
}

}  // namespace

void FillTypeSignCodeList(HWND dialog, int fill) { FillTypeSignCodeList(dialog, fill, DeviceDialog().entry.symbolCodes); }

// The record comes as a reference to the whole array, so sizeof gives 50 here and a repair is
// written back into the caller's record.
void FillTypeSignCodeList(HWND dialog, int fill, uint8_t (&codes)[50]) {
  DeviceDialogState& d = DeviceDialog();
  int16_t count = 0;
  memcpy(&count, codes, sizeof count);
  if (fill) {
    // A larger count would read behind the record: 13 codes would need 2 + 13 x 4 = 54 bytes. The
    // rebuilt record is valid for the loop below and for later calls.
    if (count < 1 || count > kMaxTypeCodes) {
      memset(codes, 0, sizeof codes);
      count = 1;
      memcpy(codes, &count, sizeof count);
      codes[2] = '?';
    }
    // The fifth byte stays zero, so a code that fills all four bytes still ends. The current code
    // takes at most three of them.
    char first[5] = {};
    memcpy(first, codes + 2, 4);
    const common::DeviceModelState& m = common::Devices();
    memset(d.designationCode, 0, sizeof d.designationCode);
    // With the record "?" and a plan whose first code is "K", "K" becomes current while the list
    // shows "?", so the search below selects nothing.
    if (strcmp(first, "?") == 0 && m.codeCount > 0) memcpy(d.designationCode, m.codes[0].code, 3);
    else memcpy(d.designationCode, first, strnlen(first, 3));
    SendDlgItemMessageA(dialog, kTypeCodeList, LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < count; ++i) {
      char code[5] = {};
      memcpy(code, codes + 2 + 4 * i, 4);
      SendDlgItemMessageA(dialog, kTypeCodeList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(code));
    }
  }
  // Tested only after the fill, so a call without a dialog or list box still sets the current
  // code.
  if (!dialog || !GetDlgItem(dialog, kTypeCodeList)) return;
  // Exact match: a list box search by prefix would take "K" for "KA".
  const int items = static_cast<int>(SendDlgItemMessageA(dialog, kTypeCodeList, LB_GETCOUNT, 0, 0));
  int selected = -1;
  for (int i = 0; i < items && selected < 0; ++i) {
    char text[8] = {};
    // The length excludes the terminator: 7 characters just fit the 8-byte buffer, and longer
    // items are skipped because LB_GETTEXT does not check the buffer's size.
    if (SendDlgItemMessageA(dialog, kTypeCodeList, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) >= 8) continue;
    SendDlgItemMessageA(dialog, kTypeCodeList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    if (strncmp(text, d.designationCode, sizeof d.designationCode) == 0) selected = i;
  }
  // An index of -1 takes the selection away in a single-selection list box.
  SendDlgItemMessageA(dialog, kTypeCodeList, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void DesignationRowTexts(const DesignationGroupItem& e, bool recordShown, const char* noRecordMaker,
                         std::string (&texts)[kDesignationRowTexts]) {
  // The array may be reused from row to row; columns that get no text below must not keep the
  // previous row's.
  for (std::string& t : texts) t.clear();
  char field[260] = {}, place[260] = {}, sign[64] = {};
  // The stored place number is passed one lower to both designation calls, so place 3 goes in as
  // 2.
  AppendFieldDesignation(field, e.place - 1, 1);
  AppendPlaceDesignation(place, e.place - 1, e.panel, 1);
  AppendDeviceSign(sign);
  texts[0] = field;
  texts[1] = place;
  texts[2] = sign + Bounded(e.designation, sizeof e.designation);
  const DeviceWorkRecord& w = common::CurrentDevice();
  if (recordShown || !noRecordMaker) {
    // Without a record the maker is that of a record of no type.
    ManufacturerRef maker{};
    if (recordShown) memcpy(&maker, w.typeSource, sizeof maker);
    char makerText[256] = {};
    GetManufacturerNameText(maker, recordShown ? w.typeReference : 0, makerText, sizeof makerText);
    texts[3] = makerText;
  } else {
    texts[3] = noRecordMaker;
  }
  if (recordShown) {
    char typeName[sizeof w.typeName + 1] = {}, name[sizeof w.deviceName + 1] = {};
    char values[3][NOMINAL_VALUE_BYTES] = {};
    // The call returns the nominal values before the device name, while the row shows the name in
    // column 5 and the values in columns 6 to 8.
    GetDeviceTypeTexts(typeName, w.typeReference, values[0], values[1], values[2], name);
    texts[4] = typeName;
    texts[5] = name;
    for (int i = 0; i < 3; ++i) texts[6 + i] = Bounded(values[i], sizeof values[i]);
    if (w.flags[3] >= 1 && w.flags[3] <= 4) texts[9] = kStates[w.flags[3]];
    // The literal is split after \xe1 because a hex escape takes in each hex digit that follows,
    // and "b" is one.
    if (w.flags[0]) texts[10] = Caption(20211, "K\xe1" "belezhet\xf5....");
    if (w.flags[1]) texts[11] = Caption(20212, "Sorkapocs t\xedpus\xfa....");
  } else if (e.device == kDeviceBeingEntered) {
    texts[4] = "-\xdaj k\xe9sz\xfcl\xe9k.......";
  }
}

void SetDesignationRowTexts(HWND list, int row, const DesignationGroupItem& e, bool recordShown,
                            const char* noRecordMaker) {
  if (!list || row < 0) return;
  std::string texts[kDesignationRowTexts];
  DesignationRowTexts(e, recordShown, noRecordMaker, texts);
  // Empty texts are written too, so a row that showed a full record before does not keep its old
  // cells.
  for (int c = 0; c < kDesignationRowTexts; ++c) SetCell(list, row, c, texts[c]);
}

void RefreshDevicePlanRow(HWND list, int row, int entry, int device) {
  DeviceDialogState& d = DeviceDialog();
  // The row is the line in the list control and the entry is the index in the device list; the two
  // need not agree. The entry is held against both the used count and the array size.
  if (!list || row < 0 || entry < 0 || entry >= d.deviceListCount || entry >= DESIGNATION_GROUP_ITEMS) return;
  DeviceWorkRecord& w = common::CurrentDevice();
  // The current work record serves as scratch space below, so it is copied before either branch
  // writes to it. A return added between here and the end would leave another device's data
  // current.
  std::unique_ptr<DeviceWorkRecord> kept(new DeviceWorkRecord(w));
  bool shown = false;
  if (device > 0 && device == d.device) {
    // The device in hand: its nominal choice may not be taken into the record yet.
    w.nominalReference = static_cast<int16_t>(d.nominalNumber);
    // The smaller of the two sizes is copied, so neither field is overrun.
    memcpy(w.nominalText, d.nominalText, sizeof w.nominalText < sizeof d.nominalText ? sizeof w.nominalText : sizeof d.nominalText);
    shown = true;
  } else if (device > 0) {
    // A negative result means that no record was read. The row then shows only field, place and
    // designation.
    shown = ReadDeviceWorkRecord(common::Stores().fieldUnit, device, 0, 0) >= 0;
  }
  // A copy, so that marking the device as being entered does not change the device list itself.
  DesignationGroupItem e = d.deviceList[entry];
  if (device == kDeviceBeingEntered) e.device = kDeviceBeingEntered;
  SetDesignationRowTexts(list, row, e, shown, "");
  w = *kept;
}

}  // namespace schemora
