#include "devices/type_copy.h"

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/device_name_data.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_graphics.h"
#include "devices/device_lists.h"
#include "devices/device_search.h"
#include "devices/device_tree.h"
#include "editors/editor_pattern.h"
#include "shell/datora_state.h"

namespace datora {
namespace {

constexpr int kNameChars = 36;
constexpr int kOwnPicture = 5000;
constexpr int kNominalOwnPicture = 10000;
constexpr int kArrangementRefSegment = 6;

void Box(HWND editor, int id, const char* text) { StrovanBoxQuestion(editor, Resources(), id, text, 16, 0); }

bool NameInTypeList(const std::string& name) {
  for (int row = 0; row < DeviceListCount(kDeviceTypes); ++row)
    if (EntryName(kDeviceTypes, row) == name) return true;
  return false;
}

// The box points, symbols, options, terminal property and single-line symbols of the old type,
// each written only when present.
void CopyTypeStructures(int unit, int from, int to) {
  ReadDeviceSymbolConnectPoints(unit, from);
  DeviceConnectPointList& symbols = common::DeviceConnectPoints();
  if (symbols.count < 0 || symbols.count > DEVICE_CONNECT_POINTS_MAX) symbols.count = 0;
  const bool hasSymbols = symbols.count > 0;
  if (hasSymbols) WriteDeviceSymbolConnectPoints(unit, to, 0);
  ReadDeviceBoxConnectPoints(unit, from);
  BoxConnectPointList& box = common::BoxConnectPoints();
  if (box.count < 0 || box.count > BOX_CONNECT_POINTS_MAX) box.count = 0;
  const bool hasBox = box.count > 0;
  if (hasBox) WriteDeviceBoxConnectPoints(unit, to, 0);
  if (hasSymbols && hasBox) {
    uint8_t options[DEVICE_TYPE_OPTIONS_BYTES] = {0};
    ReadDeviceTypeOptions(unit, kDeviceTypes, from, 12, options);
    if (options[6] & 1) WriteDeviceTypeOptions(unit, kDeviceTypes, to, 12, options);
  }
  if (const int property = GetDeviceTerminalProperty(unit, from))
    SetDeviceTerminalProperty(unit, to, static_cast<int16_t>(property));
  ReadDeviceSingleLineConnectPoints(unit, from);
  DeviceConnectPointList& lines = common::DeviceConnectPoints();
  if (lines.count < 0 || lines.count > DEVICE_CONNECT_POINTS_MAX) lines.count = 0;
  if (lines.count > 0) WriteDeviceSingleLineConnectPoints(unit, to, 0);
}

// The type's arrangement: its own picture (record segment 9, drawing 10) copied, a symbol or own
// picture reference written.
void CopyTypeArrangement(int unit, int from, int to) {
  int16_t reference = -1;
  ReadDeviceArrangementRef(unit, from, -1, &reference);
  if (reference == kOwnPicture) {
    CopyElementSegment(unit, kDeviceTypes, from, to, 10);
    CopyElementSegment(unit, kDeviceTypes, from, to, 9);
  }
  if ((reference >= 1 && reference <= 2048) || reference == kOwnPicture)
    WriteSegmentShortValue(unit, kDeviceTypes, to, kArrangementRefSegment, reference);
}

// One nominal datum of the old type as a new element of the new one: its name, a generated code,
// the cost record, the extended data and the arrangement. The new element, or -1 when it could not
// be made whole.
int CopyNominalDatum(int unit, int from, int type) {
  const int element = CreateDeviceElement(kNominals, type);
  if (element < 1) return -1;
  char name[kDeviceNominalTextBytes + 1] = {0};
  DataBaseNameRead(unit, kNominals, from, name, sizeof name - 1);
  if (DataBaseNameWrite(unit, kNominals, element, name) < 0) return -1;
  char code[ARTICLE_CODE_BYTES] = {0};
  MakeGeneratedArticleCode(code, "D", element, unit);
  if (AnyagSzamKI(unit, kNominals, element, code) < 0) return -1;
  if (ReadCostData(unit, kNominals, from, 3) >= 0) WriteCostData(unit, kNominals, element, 3);
  char extended[DEVICE_DATA_ROWS][DEVICE_DATA_VALUE_BYTES] = {};
  ReadExtendedNominalData(unit, from, extended);
  WriteExtendedNominalData(unit, element, extended);
  // The reference as stored: 10000 the datum's own picture, 5001..7048 a symbol; a symbol stored
  // in the older form 1..2048 reads as 10001..12048 and is copied in that form.
  int reference = ReadNominalArrangementRef(unit, from);
  if (reference > kNominalOwnPicture && reference <= kNominalOwnPicture + 2048) reference -= kNominalOwnPicture;
  if (reference == kNominalOwnPicture || (reference >= 5001 && reference <= 7048) || (reference >= 1 && reference <= 2048)) {
    if (EnsureElementSegments(unit, kNominals, element, 8)) return -1;
    if (reference == kNominalOwnPicture) {
      CopyElementSegment(unit, kNominals, from, element, 8);
      CopyElementSegment(unit, kNominals, from, element, 7);
    }
    if (WriteSegmentShortValue(unit, kNominals, element, kArrangementRefSegment, static_cast<int16_t>(reference)) < 0)
      return -1;
  }
  return element;
}

}  // namespace

int CopyElementSegment(int unit, int level, int from, int to, int segment) {
  int count = 0;
  std::vector<int> sizes(static_cast<size_t>(segment) + 1, 0);
  if (DataBaseGetSegmens(unit, level, from, &count, sizes.data(), segment) < 0 || count < segment) return 0;
  const int size = sizes[static_cast<size_t>(segment) - 1];
  if (size <= 0) return 0;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  int length = 0;
  if (DataBaseSegmensRead(unit, level, from, segment, bytes.data(), size, &length) < 0 || length <= 0) return 0;
  if (EnsureElementSegments(unit, level, to, segment)) return -1;
  return DataBaseSegmensWrite(unit, level, to, segment, bytes.data(), length);
}

// Each record-database call is a transaction of its own. The new type is listed last: its
// element, name, structures, arrangement and nominal data are written first, then the new type's
// nominal list, then the device name's type list. So an interrupted copy (a failed call, or the
// program stopped between two calls) leaves at most elements that no list reaches, never a listed
// type without its structures or a listed datum without its name and code; accepted, since the
// lists are what the editor and the check runs walk.
int CopyDeviceTypeInStore(HWND editor, const char* name) {
  DeviceTreeState& t = DeviceTree();
  const int old = t.selection.deviceType;
  if (old < 1 || !t.nominals || !name || !name[0]) return -1;
  const int unit = t.unit;
  const int type = CreateDeviceElement(kDeviceTypes, ListOwner(kDeviceTypes));
  if (type < 1 || DataBaseNameWrite(unit, kDeviceTypes, type, name) < 0) return -1;
  // The old type's nominal list, before the selection moves to the new type.
  static NominalList oldList;
  oldList = *t.nominals;
  const int nominalCount = std::clamp(DeviceListCount(kNominals), 0, kDeviceListEntries);
  AppendDeviceEntry(kDeviceTypes, type, name);
  SetCurrentDeviceElement(kDeviceTypes, type, name);
  t.selection.state = 1;

  CopyTypeStructures(unit, old, type);
  CopyTypeArrangement(unit, old, type);
  StampDeviceStore(editor);

  // Every nominal datum anew; a failure ends the copy and leaves the new type's list unwritten.
  bool whole = true;
  for (int row = 0; row < nominalCount && whole; ++row) {
    const int element = CopyNominalDatum(unit, oldList.entries[row].element, type);
    if (element < 1) {
      whole = false;
      break;
    }
    oldList.entries[row].element = static_cast<int16_t>(element);
    t.selection.nominal = static_cast<int16_t>(element);
  }
  StampDeviceStore(editor);
  if (whole) {
    *t.nominals = oldList;
    t.counts[kNominals] = nominalCount;
    WriteDeviceList(kNominals);
    StampDeviceStore(editor);
  }
  RefreshTypeListNames();
  return type;
}

void CopyDeviceTypeUnderNewName(HWND editor, int anchorId) {
  DeviceTreeState& t = DeviceTree();
  if (DeviceListCount(kDeviceTypes) >= kDeviceListEntries) {
    MessageBeep(0);
    return;
  }
  const int old = t.selection.deviceType;
  if (old < 1 || !t.nominals) return;
  char name[kDeviceNameBytes] = {0};
  common::CopyFieldText(name, kDeviceNameBytes, NameOf(t.selection.typeName, kDeviceNameBytes).c_str(), kNameChars);
  if (name[0]) name[0] = '?';
  if (AskElementName(editor, GetDlgItem(editor, anchorId), name, kDeviceNameBytes) != 1) return;
  name[kNameChars] = 0;
  if (!name[0]) return Box(editor, 210, "");
  if (NameInTypeList(name)) return Box(editor, 203, name);
  if (DeviceListCount(kDeviceTypes) >= kDeviceListEntries) return Box(editor, 133, name);

  if (t.selection.nominal >= 1) StoreArticleCodeFromDialog(editor, kNominals, t.selection.nominal);
  const int type = CopyDeviceTypeInStore(editor, name);
  if (type < 1) return;
  SelectDeviceTypeEntry(editor, RowOfElement(kDeviceTypes, type), true, true);
  ShowArticleCode(editor);
  RefreshDeviceSearchWindow();
  ApplyDeviceEnabling(editor);
}

}  // namespace datora
