// The element echo of the grid point input: what the cell under the cursor holds, as the status
// line shows it while a grid command asks for a point. The text is built from left to right: the
// place part (field, mounting place, panel), the bus wire, then the connection point or the
// symbol element, and the wire and potential endings.
#include <string.h>

#include <string>

#include "common/project/designation_tools.h"
#include "common/project/plan_data_records.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "grid_point_input.h"
#include "libs/sheet/grid_references.h"
#include "libs/sheet/logical_page.h"
#include "records/project_settings_record.h"

namespace schemora {

// The module works on the logical grid of its loaded sheet.
using namespace sheet;

namespace {

constexpr size_t kEchoBytes = 256;
constexpr size_t kShortTextEnd = 60;  // slot texts at the start of an element stop here

// The prefix character of settings byte 7..11: the sign when it is above a blank, else a blank
// (the panel separator: '/').
char Prefix(const ProjectSettingsRecord* s, int byte) {
  const signed char c = s ? static_cast<signed char>(reinterpret_cast<const char*>(s)[byte]) : 0;
  if (c > 32) return static_cast<char>(c);
  return byte == 11 ? '/' : ' ';
}

// A fixed-width text of the settings record (the missing-value texts), up to its NUL.
std::string SettingsText(const ProjectSettingsRecord* s, size_t offset, size_t width) {
  if (!s) return std::string();
  const char* p = reinterpret_cast<const char*>(s) + offset;
  return std::string(p, strnlen(p, width));
}

std::string Bounded(const char* text, size_t chars) { return text ? std::string(text, strnlen(text, chars)) : ""; }

std::string FieldId(int index) {
  if (index < 0 || index > 254) return std::string();
  return Bounded(common::Stores().fieldTable.field_ids[index], 16);
}

std::string Printf(const char* format, ...) {
  char buffer[128];
  va_list args;
  va_start(args, format);
  wvsprintfA(buffer, format, args);
  va_end(args);
  return buffer;
}

// A wire runs from or into the cell: its own directions, or a neighbour's direction towards it.
bool TouchesWire(int c, int r) {
  if ((CellWord(Plane::Kieg, c, r) & 0xFu) != 0) return true;
  return (CellWord(Plane::Kieg, c, r - 1) & kWireDown) || (CellWord(Plane::Kieg, c - 1, r) & kWireRight) ||
         (CellWord(Plane::Kieg, c - 1, r - 1) & kWireDownRight) || (CellWord(Plane::Kieg, c - 1, r + 1) & kWireUpRight);
}

std::string BusWireName(uint32_t kiegWord, int place) {
  const int index = GetCellBusWireIndex(kiegWord);
  if (index < 0 || place - 1 >= 255) return "[]";
  return "[" + Bounded(common::PlanData().busWires.wire_names[index], 10) + "]";
}

void ConnectionPointPart(std::string& out, int c, int r, const MountingPlaceRecord* place,
                         const ProjectSettingsRecord* s) {
  const int type = GetCellConnectPointType(c, r);
  if (type == 0 || type == 1) {
    out += " -";
    out += ModuleText(type == 0 ? 178 : 179);
    out += " -";
    return;
  }
  const uint32_t leir = CellWord(Plane::Leir, c, r);
  const int n = static_cast<int>((leir >> 8) & 0x3FF);
  const int k = GetCellPanelNumber(c, r);
  const bool railOk = place && k >= 1 && k <= kMountingPlaceRails;
  const int base = railOk ? place->strip_number_offsets[k - 1] : 0;
  std::string strip(1, Prefix(s, 9));
  if (railOk) strip += Bounded(place->rail_signs[k - 1], 16);
  out += (leir & 4u) ? strip : "(" + strip + ")";
  out += Prefix(s, 10);
  char label[5] = {0};
  int16_t number = 0;
  GetCellTerminalText(c, r, label, &number);
  const bool labelled = label[0] != 0 || number != 0;
  if (label[0]) {
    out += std::string(label) + "[";
  } else if (number != 0) {
    out += Printf("%-4i", number) + "[";
  }
  // A labelled terminal shows its own number; a plain one counts on from its rail's base.
  const int shown = labelled ? n : base + n;
  out += n != 0 ? Printf("%-4i", shown) : SettingsText(s, offsetof(ProjectSettingsRecord, default_terminal_text), 3);
  if (labelled) out += "]";
  if (GetCellWireNumberB(c, r) > 0) out += "R1";
  if (GetCellWireNumberD(c, r) > 0) out += "R2";
  if (GetCellWireNumberA(c, r) > 0) out += "S1";
  if (GetCellWireNumberC(c, r) > 0) out += "S2";
}

void PageConnectionPart(std::string& out, uint32_t kieg, uint32_t wire, int d, const ProjectSettingsRecord* s) {
  const int fieldNo = static_cast<int>(wire & 0x7F) + ((kieg & 0x80000000u) ? 128 : 0);
  const int page = static_cast<int>((wire >> 7) & 0x1FF);
  const int zoneColumn = static_cast<int>((wire >> 16) & 0xFF);
  const int zoneRow = static_cast<int>((wire >> 24) & 0xFF);
  const int currentField = s ? s->current_field : 0;
  const bool fieldConnection = (kieg & (1u << 29)) != 0;
  char reference[64] = {0};
  if (page == 0 && zoneColumn == 0 && fieldNo == 0) {
    out += std::string(ModuleText(16)) + "??" + "/" + "??";
  } else if (fieldConnection) {
    out += Printf("---> %s(%2i.): =", ModuleText(19), fieldNo);
    if (fieldNo >= 1 && fieldNo <= 254) out += FieldId(fieldNo - 1);
  } else if (fieldNo != 0 && fieldNo != currentField) {
    out += Printf("---> %s(%2i.): =", ModuleText(19), fieldNo);
    int offset = 0;
    if (fieldNo < 255) {
      out += FieldId(fieldNo - 1) + " :";
      offset = common::Stores().pageOffsets.first_page[fieldNo - 1];
    }
    FormatCrossReference(page + offset, zoneColumn, zoneRow, reference);
    out += reference;
  } else {
    const int offset = currentField >= 1 && currentField <= 255 ? common::Stores().pageOffsets.first_page[currentField - 1] : 0;
    FormatCrossReference(page + offset, zoneColumn, zoneRow, reference);
    out += std::string(ModuleText(16)) + reference;
  }
  out += ")";
  if (fieldConnection) {
    out += (kieg & (1u << 30)) ? Printf(" [%i->%s]", d, ModuleText(37)) : Printf(" [%i]", d);
  } else {
    out += Printf(" [%i->%i]", d, static_cast<int>((kieg >> 17) & 0xFFF));
  }
}

void CableMarkPart(std::string& out, int c, int r, int b, int d, uint32_t kieg, uint32_t wire,
                   const ProjectSettingsRecord* s) {
  out += ModuleText(15);
  if (out.size() > kShortTextEnd) out.resize(kShortTextEnd);
  const int cable = GetCableNumberBits(wire);
  const int core = static_cast<int>((wire >> 9) & 0x3F) + ((kieg & (1u << 16)) ? 64 : 0);
  const int field = GetCellCableField(c, r) - 1;
  if (field != Loaded().currentPlaceFieldIndex) out += "[" + std::string(1, Prefix(s, 7)) + FieldId(field) + "]";
  const bool small = (wire & 2u) != 0;
  const int letterNumber = static_cast<int>((wire >> 3) & 0x3F) - 1;
  char letters[8] = {0};
  if (cable == 0) {
    if (small) {
      NumberToLetterCode(letterNumber, 0, letters, sizeof letters);
      out += letters;
    } else {
      out += SettingsText(s, offsetof(ProjectSettingsRecord, default_cable_text), 3);
    }
  } else {
    NumberToLetterCode(letterNumber, small ? 0 : 1, letters, sizeof letters);
    const int fieldNumber = field >= 0 && field <= 254 ? common::Stores().fieldTable.field_numbers[field] : 0;
    out += "(" + std::string(letters) + ")" + Printf(" %i", fieldNumber + cable - 1);
  }
  out += "/";
  out += core != 0 ? Printf("%-2i", core) : SettingsText(s, offsetof(ProjectSettingsRecord, default_core_text), 2);
  if (b == kPartDeviceCableMark) {
    out += Printf(" -%s", ModuleText(38));
    if (d - 1 >= 0 && d - 1 <= 254 && d - 1 != field) out += "[" + std::string(1, Prefix(s, 7)) + FieldId(d - 1) + "]";
  }
  out += ")";
}

void SymbolPart(std::string& out, int b, int d, uint32_t halo, uint32_t leir) {
  if (b != 0) {
    out += ModuleText(14);
    if (out.size() > kShortTextEnd) out.resize(kShortTextEnd);
    std::string device = Printf("%-4i", d);
    while (!device.empty() && device.back() == ' ') device.pop_back();
    out += device + Printf("/%-2i", b);
  } else if (d != 0) {
    out += Printf("[%s=%i]", ModuleText(234), d);
  } else {
    out += "[" + std::string(ModuleText(233)) + "]";
  }
  if (halo & (1u << 16)) out += ModuleText(235);
  if (halo & (1u << 17)) out += ModuleText(236);
  if (leir & (1u << 23)) out += "|";
  out += ")";
}

}  // namespace

void FormatCellElementEcho(double x, double y, char* text) {
  if (!text || !Frame().sideBarInstalled) return;
  text[0] = 0;
  const ProjectSettingsRecord* s = Settings();
  int c = 0, r = 0;
  PointToCell(x, y, &c, &r);
  int area = 0, panel = 0;
  const int placeNumber = GetCellPlaceNumber(CellIndex(c, r) - c, c, &area, &panel);
  const MountingPlaceRecord* place = PlaceRecordOfNumber(placeNumber);
  std::string out;

  if (place) {
    const signed char placeSign = s ? static_cast<signed char>(s->place_sign) : 0;
    if (placeSign > 32 && place->field_number - 1 != Loaded().currentPlaceFieldIndex)
      out += std::string(1, Prefix(s, 7)) + FieldId(place->field_number - 1);
    out += std::string(1, Prefix(s, 8)) + Bounded(place->designation, 16);
    if (panel > 0 && panel <= kMountingPlaceRails)
      out += std::string(1, Prefix(s, 11)) + Bounded(place->panel_names[panel - 1], 16);
  }
  if (area) out += "(|)";

  const uint32_t kieg = CellWord(Plane::Kieg, c, r);
  bool wireEnding = false;
  if (kieg & 16u) {
    out += BusWireName(kieg, placeNumber);
  } else if (c > 0 && (CellWord(Plane::Kieg, c - 1, r) & 16u) && !(CellWord(Plane::Kieg, c - 1, r) & 128u)) {
    out += BusWireName(CellWord(Plane::Kieg, c - 1, r), placeNumber);
  } else if (r > 0 && (CellWord(Plane::Kieg, c, r - 1) & 16u) && (CellWord(Plane::Kieg, c, r - 1) & 128u)) {
    out += BusWireName(CellWord(Plane::Kieg, c, r - 1), placeNumber);
  } else {
    wireEnding = TouchesWire(c, r);
  }

  const uint32_t halo = CellWord(Plane::Halo, c, r);
  const uint32_t leir = CellWord(Plane::Leir, c, r);
  if ((halo & (1u << 16)) && !(halo & 1u)) {
    ConnectionPointPart(out, c, r, place, s);
  } else if (halo & 1u) {
    const int b = static_cast<int>((leir >> 1) & 0xFF);
    const int d = static_cast<int>((leir >> 9) & 0xFFF);
    const uint32_t wire = CellWord(Plane::Wire, c, r);
    if (b == kPartPlaceSign || b == kPartBusWireLabel) {
      out += ModuleText(b == kPartPlaceSign ? 12 : 13);
      if (out.size() > kShortTextEnd) out.resize(kShortTextEnd);
    } else if (b == kPartPageConnection) {
      PageConnectionPart(out, kieg, wire, d, s);
    } else if (b == kPartDeviceCableMark || b == kPartCableMark) {
      CableMarkPart(out, c, r, b, d, kieg, wire, s);
    } else {
      SymbolPart(out, b, d, halo, leir);
    }
  }

  if (wireEnding) out += " (___)";
  if (TestProjectModeFlags(0) != 0 && (kieg & 32u)) out += " {-potencial-}";
  lstrcpynA(text, out.c_str(), static_cast<int>(kEchoBytes));
}

}  // namespace schemora
