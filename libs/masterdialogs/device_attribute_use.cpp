/*
 * Walks a device name's types and their nominal data to count which labels and extended rows are
 * in use, and separately reads, lists and writes the device name's equipment class. The counting
 * goes down two levels of tagged child lists, and a list that cannot be read adds nothing. The
 * class is stored as a tagged code in segment 6, while callers handle a position from 1 to 29,
 * with 0 for none. One table links code, position and combo line, so reading, display and writing
 * agree only while they share it.
 */
#include "libs/masterdialogs/device_attribute_use.h"

#include <stdio.h>
#include <string.h>

#include <memory>
#include <new>
#include <string>

#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/name_lists.h"
#include "libs/masterdialogs/device_records.h"

namespace datora {
namespace {

// The equipment class codes (IEC 61850 conducting-equipment types) in their stored order: a
// device name's class is kept as its code, and the combo's position is the index below, so the
// order is part of what every stored record and every caller relies on.
struct IecClass {
  const char* code;
  const char* text;
};
// Positions are one higher than the index: "LTC" at index 6 is position 7. A new class needs
// kIecTypeCodes raised with it, and belongs at the end so that existing positions keep their
// meaning.
const IecClass kIecClasses[kIecTypeCodes] = {
    {"CBR", "Circuit Breaker"},
    {"DIS", "Disconnector or earthing switch"},
    {"VTR", "Voltage Transformer"},
    {"CTR", "Current Transformer"},
    {"PTW", "Power Transformer Winding"},
    {"PTR", "Power Transformer Implicits"},
    {"LTC", "Load Tap Changer Part of winding"},
    {"GEN", "Generator"},
    {"CAP", "Capacitor bank"},
    {"REA", "Reactor"},
    {"CON", "Converter"},
    {"MOT", "Motor"},
    {"FAN", "Fan"},
    {"EFN", "Earth Fault Neutralizer"},
    {"PSH", "Power Shunt"},
    {"AXN", "Auxiliary Network"},
    {"BAT", "Battery"},
    {"BSH", "Bushing "},
    {"CAB", "Power cable"},
    {"GIL", "Gas Insulated Line"},
    {"LIN", "Power overhead line"},
    {"RES", "Neutral resistor"},
    {"RRC", "Rotating reactive component"},
    {"SAR", "Surge arrestor"},
    {"SCR", "Semiconductor controlled rectifier"},
    {"SMC", "Synchronous Machine"},
    {"TCF", "Thyristor controlled frequency converter"},
    {"TCR", "Thyristor controlled reactive component"},
    {"IFL", "Infeeding line"},
};

// An empty value or one starting with a question mark counts as not filled in.
bool LabelValueSet(const char* value) { return value[0] && value[0] != '?'; }

// The entries of an element's tagged child list; 0 when it has none or cannot be read.
int ReadTaggedList(int unit, int level, int owner, void* buffer, int bytes, int entry, const char* tag, int tagBytes) {
  // The buffer is cleared before the owner is checked, so an early return leaves zeros rather than
  // the previous owner's entries.
  memset(buffer, 0, static_cast<size_t>(bytes));
  int count = 0;
  if (owner < 1 || DataNameListBE_Version(unit, level, bytes, entry, kDeviceListEntries, buffer, owner, &count, tag,
                                          tagBytes) < 0 || count < 0)
    return 0;
  // The count is cut to the 128 real entries; the 129th is the scratch slot and is not walked.
  return count > kDeviceListEntries ? kDeviceListEntries : count;
}

}  // namespace

// Only a failed allocation gives -1, with the counts already cleared. Uses are counted per
// listing, so a nominal datum listed under two types counts twice.
int CountAttributeUse(int unit, int deviceName, uint8_t labelUse[3], int16_t rowUse[DEVICE_DATA_ROWS]) {
  memset(labelUse, 0, 3);
  memset(rowUse, 0, sizeof(int16_t) * DEVICE_DATA_ROWS);
  // The buffers take several kilobytes each, 8919 bytes for the nominal list, so they are kept off
  // the stack; nothrow turns a shortage into a null that is tested below.
  std::unique_ptr<DeviceTypeList> types(new (std::nothrow) DeviceTypeList);
  std::unique_ptr<NominalList> nominals(new (std::nothrow) NominalList);
  std::unique_ptr<char[][DEVICE_DATA_VALUE_BYTES]> rows(new (std::nothrow) char[DEVICE_DATA_ROWS][DEVICE_DATA_VALUE_BYTES]);
  if (!types || !nominals || !rows) return -1;
  const int typeCount = ReadTaggedList(unit, kDeviceNames, deviceName, types.get(), sizeof *types,
                                       sizeof(DeviceTypeEntry), kTypeListTag, sizeof kTypeListTag);
  for (int type = 0; type < typeCount; ++type) {
    const int count = ReadTaggedList(unit, kDeviceTypes, types->entries[type].element, nominals.get(), sizeof *nominals,
                                     sizeof(NominalEntry), kNominalListTag, sizeof kNominalListTag);
    for (int i = 0; i < count; ++i) {
      const int element = nominals->entries[i].element;
      char text[kDeviceNominalTextBytes + 1] = {0};
      // An element number below 1 or a failed read skips this datum only, and the count goes on
      // with the next.
      if (element < 1 || DataBaseNameRead(unit, kNominals, element, text, kDeviceNominalTextBytes) < 0) continue;
      char v[3][kDeviceValueBytes] = {};
      SplitNominalValues(text, v[0], v[1], v[2]);
      // The count stops at 255, because one more would wrap the byte to 0 and show a much used
      // label as unused.
      for (int k = 0; k < 3; ++k)
        if (LabelValueSet(v[k]) && labelUse[k] < 255) ++labelUse[k];
      ReadExtendedNominalData(unit, element, rows.get());
      // Rows stop at 32767 for the same reason, the limit of int16_t.
      for (int r = 0; r < DEVICE_DATA_ROWS; ++r)
        if (rows[r][0] && rowUse[r] < 32767) ++rowUse[r];
    }
  }
  return 0;
}

const char* IecTypeCode(int position) {
  return position >= 1 && position <= kIecTypeCodes ? kIecClasses[position - 1].code : "";
}

int ReadNameIecType(int unit, int deviceName) {
  if (deviceName < 1) return 0;
  // One byte fewer than the buffer is offered to the read, so the text stays terminated.
  char text[64] = {0};
  int length = 0;
  if (DataBaseSegmensRead(unit, kDeviceNames, deviceName, 6, text, sizeof text - 1, &length) < 0 || length <= 0) return 0;
  for (int i = 0; i < kIecTypeCodes; ++i) {
    const std::string tagged = std::string("<Type>") + kIecClasses[i].code + "</Type>";
    // Length and bytes must both match: "<Type>CBR</Type>" is 16 bytes, and a 17th byte or lower
    // case letters give 0.
    if (static_cast<size_t>(length) == tagged.size() && memcmp(text, tagged.data(), tagged.size()) == 0) return i + 1;
  }
  return 0;
}

std::string IecTypeEntry(int position) {
  if (position < 1 || position > kIecTypeCodes) return std::string();
  return std::string(kIecClasses[position - 1].code) + "  -" + kIecClasses[position - 1].text;
}

int FillNameIecTypeCombo(HWND dialog, int combo, int unit, int deviceName, int enable) {
  SendDlgItemMessageA(dialog, combo, CB_RESETCONTENT, 0, 0);
  // The dash takes index 0, so a combo index equals the class position and 0 means none. This
  // holds only while the combo does not sort its lines.
  SendDlgItemMessageA(dialog, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("-"));
  for (int i = 0; i < kIecTypeCodes; ++i) {
    const std::string line = IecTypeEntry(i + 1);
    SendDlgItemMessageA(dialog, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  }
  const int position = ReadNameIecType(unit, deviceName);
  SendDlgItemMessageA(dialog, combo, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
  if (HWND control = GetDlgItem(dialog, combo)) EnableWindow(control, enable != 0);
  return position;
}

int WriteNameIecType(int unit, int deviceName, int position) {
  if (deviceName < 1) return -1;
  constexpr int kClassSegment = 6;
  int segments = 0;
  // Segment 6 must exist before it is written. Device names are created with 4 segments, so the
  // first class written to one raises it to 6.
  if (DataBaseGetSegmens(unit, kDeviceNames, deviceName, &segments, nullptr, 0) < 0 || segments < kClassSegment)
    DataBaseSetSegmens(unit, kDeviceNames, deviceName, kClassSegment);
  // Position 0, the combo's dash, ends here: the segment is emptied, and ReadNameIecType then
  // returns 0.
  if (position < 1 || position > kIecTypeCodes) return DataBaseSegmensWrite(unit, kDeviceNames, deviceName, 6, "", 0);
  char text[32] = {0};
  // The text must stay byte for byte what ReadNameIecType builds for its comparison, or a class
  // just written would read back as none.
  const int length = snprintf(text, sizeof text, "<%s>%s</%s>", "Type", kIecClasses[position - 1].code, "Type");
  return DataBaseSegmensWrite(unit, kDeviceNames, deviceName, 6, text, length);
}

}  // namespace datora
