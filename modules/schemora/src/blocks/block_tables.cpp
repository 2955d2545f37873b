// The block's plan-table sections and its redirection state (see block_tables.h).
#include "block_tables.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "blocks/block_data.h"
#include "blocks/block_state.h"
#include "common/masterdata/masterdata_files.h"
#include "common/project/plan_data_segments.h"
#include "common/xml/xml_file.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "records/project_settings_record.h"
#include "wires/plan_wire_table.h"

namespace schemora {
namespace {

const char kDefaultPlaceName[] = "Nincs elnevezve...";
constexpr int kPanels = kMountingPlaceRails;
constexpr int kWireHeadBytes = 7;
constexpr int kTerminalUnit = 9, kTerminalMakerKind = 7, kTerminalTypeLevel = 2, kTerminalPartLevel = 3;
// The terminal type's record (segment 3 of its element): the optical jack code (12 bytes) and the
// level data (the level count and 8 bytes) that a strip entry of the type carries.
constexpr int kTerminalTypeRecordSegment = 3, kTypeJackCodeAt = 47, kTypeLevelDataAt = 59;

// ---- Shared pieces of the readers and writers ----

int CurrentField() {
  const ProjectSettingsRecord* s = Settings();
  return s ? s->current_field : 0;
}

void AppendInt(char* attributes, const char* name, int value) {
  char number[16];
  snprintf(number, sizeof number, "%i", value);
  xml::AddAttrib(attributes, name, number, xml::kRawSize);
}
void AppendReal(char* attributes, const char* name, double value) {
  char number[32];
  snprintf(number, sizeof number, "%.2f", value);
  xml::AddAttrib(attributes, name, number, xml::kRawSize);
}
void AppendFlag(char* attributes, const char* name, bool on) {
  if (on) xml::AddAttrib(attributes, name, "y", xml::kRawSize);
}

// A text of at most `size` - 1 characters of a fixed slot.
void CopySlot(char* out, const char* slot, size_t size) {
  const size_t n = strnlen(slot, size - 1);
  memcpy(out, slot, n);
  out[n] = 0;
}

int WriteTextElement(const char* element, const char* attributes, const char* slot, size_t size) {
  char text[64];
  CopySlot(text, slot, size < sizeof text ? size : sizeof text);
  if (xml::Begin(element, attributes) != 0 || xml::WriteStatment(text, 0) != 0) return 1;
  return xml::End(element, 0);
}

// The text content of the element just opened, into a slot of `size` bytes (zero-filled).
void ReadSlot(char* slot, size_t size) {
  char text[xml::kRawSize];
  int present = 0;
  xml::ReadXmlText(text, &present, sizeof text);
  memset(slot, 0, size);
  if (present) CopySlot(slot, text, size);
}

// An attribute kept only when present and within its range.
bool KeepInt(const char* attributes, const char* name, int lowest, int highest, int32_t* out) {
  int32_t v = 0;
  if (!xml::GetXmlIntAttribute(attributes, name, &v, 0, INT32_MIN, INT32_MAX) || v < lowest || v > highest) return false;
  *out = v;
  return true;
}
bool FlagOf(const char* attributes, const char* name, char wanted) {
  char text[4];
  xml::GetXmlStringAttribute(attributes, name, text, sizeof text, "");
  return text[0] == wanted;
}

// Reads the elements of a section up to its closing tag, handing every other element on.
template <class Handle>
int ReadSection(const char* section, Handle handle) {
  char name[32], attributes[xml::kRawSize];
  int closing = 0, empty = 0;
  while (NextBlockElement(name, sizeof name, attributes, sizeof attributes, &closing, &empty) == 0) {
    if (closing && strcmp(name, section) == 0) return 0;
    handle(name, attributes, closing != 0, empty != 0);
  }
  return 0;
}

// Whether any cell of the block rectangle answers the test.
template <class Test>
bool AnyCell(int lastColumn, int lastRow, Test test) {
  for (int r = 0; r <= lastRow && r < kGridRows; ++r)
    for (int c = 0; c <= lastColumn && c < kGridColumns; ++c)
      if (test(c, r)) return true;
  return false;
}

// ---- Places ----

void DefaultPlace(MountingPlaceRecord& p, int sequence) {
  memset(&p, 0, sizeof p);
  p.list_element = -1;
  p.field_number = static_cast<uint8_t>(CurrentField());
  p.planned_flag = 1;  // planned
  p.place_number = sequence;
  strcpy(p.name, kDefaultPlaceName);
  for (int j = 0; j < kPanels; ++j) {
    snprintf(p.rail_signs[j], sizeof p.rail_signs[j], "X%i", j + 1);
    if (j < 26) snprintf(p.panel_names[j], sizeof p.panel_names[j], "./%c", 'A' + j);
    else snprintf(p.panel_names[j], sizeof p.panel_names[j], "./%c%c", 'A' + (j - 26) / 26, 'A' + (j - 26) % 26);
  }
}

const char* FieldName(int field) {
  const ProjectSettingsRecord* s = Settings();
  return s && field >= 1 && field <= 255 ? s->cable_identifiers[field - 1] : "";
}

int WritePlace(int position, const MountingPlaceRecord& p) {
  const BlockSelection& s = Blocks().selection;
  const bool current = position == s.placeNumber;
  char a[xml::kRawSize] = "";
  AppendInt(a, "I", position);
  if (p.planned_flag == 0) xml::AddAttrib(a, "D", "N", sizeof a);
  if (p.panel_kind == 2 || p.panel_kind == 3) xml::AddAttrib(a, "P", "Y", sizeof a);
  if (p.panel_kind == 4 || p.panel_kind == 5) xml::AddAttrib(a, "P", "y", sizeof a);
  AppendFlag(a, "B", current);
  if (xml::Begin("Place", a) != 0 || WriteTextElement("Indent", "", p.designation, 17) != 0) return 1;
  if (p.name[0] && strncmp(p.name, kDefaultPlaceName, sizeof p.name) != 0 &&
      WriteTextElement("Name", "", p.name, 33) != 0)
    return 1;
  if (p.field_number != 0 && p.field_number != CurrentField()) {
    a[0] = 0;
    AppendInt(a, "N", p.field_number);
    if (WriteTextElement("Field", a, FieldName(p.field_number), 17) != 0) return 1;
  }
  for (int j = 0; j < kPanels; ++j) {
    if (p.panel_kind != 0 && p.panel_names[j][0] && p.panel_names[j][0] != '.') {
      a[0] = 0;
      AppendInt(a, "P", j);
      AppendFlag(a, "B", current && j + 1 == s.placeSubNumber);
      if (WriteTextElement("Panel", a, p.panel_names[j], 17) != 0) return 1;
    }
    char sign[17];
    snprintf(sign, sizeof sign, "X%i", j + 1);
    if (p.rail_signs[j][0] && strncmp(p.rail_signs[j], sign, 17) != 0) {
      a[0] = 0;
      AppendInt(a, "P", j);
      if (WriteTextElement("Sign", a, p.rail_signs[j], 17) != 0) return 1;
    }
    if (p.strip_number_offsets[j] != 0) {
      char number[16];
      snprintf(number, sizeof number, "%i", static_cast<int>(static_cast<uint16_t>(p.strip_number_offsets[j])));
      a[0] = 0;
      AppendInt(a, "P", j);
      if (WriteTextElement("Terminal", a, number, sizeof number) != 0) return 1;
    }
  }
  return xml::End("Place", 1);
}

// The plan place a block place stands for: the same identifier in the same field, else the same
// identifier.
int MatchPlace(const MountingPlaceRecord& p) {
  const common::PlanDataState& plan = common::PlanData();
  int any = 0;
  for (int i = 0; i < plan.placeCount && plan.places; ++i) {
    const MountingPlaceRecord& q = plan.places[i];
    if (strncmp(q.designation, p.designation, sizeof q.designation) != 0) continue;
    if (q.field_number == p.field_number) return i + 1;
    if (!any) any = i + 1;
  }
  return any;
}

// ---- Styles ----

int WriteSymbolStyle(const char* element, const SymbolStyleData& s) {
  char a[xml::kRawSize] = "";
  AppendInt(a, "T", s.symbol_set);
  AppendInt(a, "N", s.symbol_number);
  if (s.attributes[0] > 0) AppendInt(a, "C", s.attributes[0]);
  if (s.attributes[1] > 0) AppendInt(a, "S", s.attributes[1]);
  if (s.attributes[2] > 0) AppendInt(a, "W", s.attributes[2]);
  return xml::BeginEmpty(element, a);
}

int WriteLineStyle(const LineStyleData& s) {
  if (s.LineColor <= 0 && s.LineStyle <= 0 && s.LineWidht <= 0) return 0;
  char a[xml::kRawSize] = "";
  if (s.LineColor > 0) AppendInt(a, "C", s.LineColor);
  if (s.LineStyle > 0) AppendInt(a, "S", s.LineStyle);
  if (s.LineWidht > 0) AppendInt(a, "W", s.LineWidht);
  return xml::BeginEmpty("Line", a);
}

int WriteTextStyle(const TextStyleData& s) {
  char a[xml::kRawSize] = "";
  if (s.TextColor > 0) AppendInt(a, "C", s.TextColor);
  AppendFlag(a, "I", s.TextItalic != 0);
  AppendFlag(a, "B", s.TextBold != 0);
  AppendFlag(a, "U", s.TextUnderline != 0);
  if (s.TextPosition > 0) AppendInt(a, "P", s.TextPosition);
  AppendFlag(a, "S", s.TextMeret != 0);
  AppendFlag(a, "T", s.TextAtlatszo != 0);
  AppendFlag(a, "R", s.Atfordul != 0);
  if (s.font_number) AppendInt(a, "F", s.font_number);
  AppendFlag(a, "L", s.translation_flag != 0);
  AppendReal(a, "W", s.TextWidht);
  AppendReal(a, "H", s.TextHeigth);
  if (s.TextDirection != 0) AppendReal(a, "D", s.TextDirection);
  return xml::BeginEmpty("Text", a);
}

// A strip's style is carried only while it names a symbol the strip can draw.
bool StripStyleValid(const SymbolStyleData& s) {
  return s.symbol_set >= 0 && s.symbol_set <= 5 && s.symbol_number >= 0 && s.symbol_number <= 35 && s.width >= 5.0 &&
         s.height >= 5.0;
}

WireTypeRecord* BlockWireRecord(int k) {
  BlockRedirectState& st = BlockRedirects();
  return st.wires ? reinterpret_cast<WireTypeRecord*>(st.wires + kWireHeadBytes + k * kWireTypeRecordBytes) : nullptr;
}

}  // namespace

BlockRedirectState& BlockRedirects() {
  static BlockRedirectState state = [] {
    BlockRedirectState s;
    memset(&s, 0, sizeof s);
    s.placeRow = s.stripRow = s.wireRow = -1;
    s.busWireRow = -1;
    return s;
  }();
  return state;
}

void ClearBlockRedirectState() {
  BlockRedirectState& s = BlockRedirects();
  DropBlockTable(&s.placeMemory, &s.places);
  DropBlockTable(&s.busWireMemory, &s.busWires);
  DropBlockTable(&s.stripMemory, &s.strips);
  DropBlockTable(&s.wireMemory, &s.wires);
  memset(&s, 0, sizeof s);
  s.placeRow = s.stripRow = s.wireRow = -1;
  s.busWireRow = -1;
}

void ReadBlockLineStyle(const char* attributes, LineStyleData* style) {
  memset(style, 0, sizeof *style);
  KeepInt(attributes, "C", 1, 31, &style->LineColor);
  KeepInt(attributes, "S", 1, 255, &style->LineStyle);
  KeepInt(attributes, "W", 1, 7, &style->LineWidht);
}

void ReadBlockSymbolStyle(const char* attributes, SymbolStyleData* style) {
  memset(style, 0, sizeof *style);
  style->width = style->height = 5.0;
  KeepInt(attributes, "T", 1, 5, &style->symbol_set);
  KeepInt(attributes, "N", 1, 36, &style->symbol_number);
  KeepInt(attributes, "C", 1, 31, &style->attributes[0]);
  KeepInt(attributes, "S", 1, 255, &style->attributes[1]);
  KeepInt(attributes, "W", 1, 7, &style->attributes[2]);
}

void ReadBlockTextStyle(const char* attributes, TextStyleData* style) {
  memset(style, 0, sizeof *style);
  KeepInt(attributes, "C", 1, 31, &style->TextColor);
  style->TextItalic = FlagOf(attributes, "I", 'y');
  style->TextBold = FlagOf(attributes, "B", 'y');
  style->TextUnderline = FlagOf(attributes, "U", 'y');
  style->TextMeret = FlagOf(attributes, "S", 'y');
  style->TextAtlatszo = FlagOf(attributes, "T", 'y');
  style->Atfordul = FlagOf(attributes, "R", 'y');
  style->translation_flag = FlagOf(attributes, "L", 'y');
  KeepInt(attributes, "P", 1, 9, &style->TextPosition);
  int32_t font = 0;
  if (KeepInt(attributes, "F", 1, 7, &font)) style->font_number = static_cast<uint8_t>(font);
  xml::GetXmlDoubleAttribute(attributes, "W", &style->TextWidht, 2.5, 0.2, 20.0);
  xml::GetXmlDoubleAttribute(attributes, "H", &style->TextHeigth, 5.0, 0.2, 20.0);
  xml::GetXmlDoubleAttribute(attributes, "D", &style->TextDirection, 0.0, -90.0, 90.0);
}

// ---- Places ----

int WriteBlockPlaces(int lastColumn, int lastRow) {
  common::PlanDataState& plan = common::PlanData();
  if (!plan.places) return 0;
  BuildSzerhelyIndex();
  bool begun = false;
  for (int n = 1; n <= 255; ++n) {
    const int position = plan.placeIndex[n];
    const MountingPlaceRecord* p = common::PlaceAt(position);
    if (!p || p->place_number <= 0 || !p->designation[0]) continue;
    const bool used = AnyCell(lastColumn, lastRow, [position](int c, int r) {
      return sheet::GetCellPlaceNumber(r * kGridColumns, c, nullptr, nullptr) == position;
    });
    if (!used) continue;
    if (!begun && xml::Begin("Places", "") != 0) return 1;
    begun = true;
    if (WritePlace(position, *p) != 0) return 1;
  }
  return begun ? xml::End("Places", 1) : 0;
}

int ReadBlockPlaces() {
  BlockRedirectState& st = BlockRedirects();
  if (!st.places && !TakeBlockTable(&st.placeMemory, &st.places, sizeof(MountingPlaceRecord) * kBlockPlaceRoom)) return 1;
  st.placeCount = 0;
  BlockSelection& selection = Blocks().selection;
  MountingPlaceRecord place;
  int read = 0;
  bool open = false;
  ReadSection("Places", [&](const char* name, const char* a, bool closing, bool empty) {
    if (closing) {
      if (strcmp(name, "Place") == 0 && open) {
        open = false;
        if (st.placeCount < kBlockPlaces) st.places[st.placeCount++] = place;
      }
      return;
    }
    if (strcmp(name, "Place") == 0) {
      DefaultPlace(place, ++read);
      open = !empty;
      int32_t number = 0;
      if (xml::GetXmlIntAttribute(a, "I", &number, 1, 1, kBlockPlaces)) place.list_element = number;
      char text[4];
      xml::GetXmlStringAttribute(a, "D", text, sizeof text, "");
      if (text[0] == 'N') place.planned_flag = 0;
      xml::GetXmlStringAttribute(a, "P", text, sizeof text, "");
      if (text[0] == 'Y') place.panel_kind = 2;
      if (text[0] == 'y') place.panel_kind = 4;
      if (FlagOf(a, "B", 'y')) {
        selection.basePlace = place.list_element;
        selection.basePlaceFlag = 1;
      }
      if (empty && st.placeCount < kBlockPlaces) st.places[st.placeCount++] = place;
      return;
    }
    if (!open || empty) return;
    int32_t j = 0;
    if (strcmp(name, "Indent") == 0) {
      ReadSlot(place.designation, sizeof place.designation);
    } else if (strcmp(name, "Name") == 0) {
      ReadSlot(place.name, sizeof place.name);
    } else if (strcmp(name, "Field") == 0) {
      int32_t field = CurrentField();
      xml::GetXmlIntAttribute(a, "N", &field, CurrentField(), 1, 255);
      char text[17];
      ReadSlot(text, sizeof text);
      for (int f = 1; f <= 255 && text[0]; ++f)
        if (strncmp(FieldName(f), text, sizeof text) == 0) {
          field = f;
          break;
        }
      place.field_number = static_cast<uint8_t>(field);
    } else if (strcmp(name, "Panel") == 0) {
      xml::GetXmlIntAttribute(a, "P", &j, 0, 0, kPanels - 1);
      ReadSlot(place.panel_names[j], sizeof place.panel_names[j]);
      if (FlagOf(a, "B", 'y')) selection.baseSubPlace = j + 1;
    } else if (strcmp(name, "Sign") == 0) {
      xml::GetXmlIntAttribute(a, "P", &j, 0, 0, kPanels - 1);
      ReadSlot(place.rail_signs[j], sizeof place.rail_signs[j]);
    } else if (strcmp(name, "Terminal") == 0) {
      xml::GetXmlIntAttribute(a, "P", &j, 0, 0, kPanels - 1);
      char text[17];
      ReadSlot(text, sizeof text);
      char* end = nullptr;
      const long number = strtol(text, &end, 10);
      if (end != text && number >= 1 && number <= 8975) place.strip_number_offsets[j] = static_cast<int16_t>(number);
    }
  });
  for (int k = 0; k < st.placeCount; ++k) {
    st.placeRows[k] = k;
    st.placeDefault[k] = static_cast<uint8_t>(MatchPlace(st.places[k]));
  }
  return 0;
}

// ---- Bus-wire groups and bus wires ----

int WriteBlockBusSections(int lastColumn, int lastRow) {
  common::PlanDataState& plan = common::PlanData();
  const BusWireTable& t = plan.busWires;
  bool used[kBusWires] = {};
  bool any = false;
  const uint32_t* kieg = sheet::Planes().kieg;
  for (int r = 0; r <= lastRow && r < kGridRows && kieg; ++r)
    for (int c = 0; c <= lastColumn && c < kGridColumns; ++c) {
      if (sheet::GetCellBusWireFlag(c, r) != 16) continue;
      const int w = sheet::GetCellBusWireIndex(kieg[sheet::CellIndex(c, r)]);
      if (w < 0 || w >= kBusWires || t.wire_order[w] == 0 || !t.wire_names[w][0]) continue;
      used[w] = any = true;
    }
  if (!any) return 0;
  const int scope = plan.groupScope;
  plan.groupScope = 0;
  BuildBusWireOrderTables();
  plan.groupScope = scope;
  bool groupUsed[kBusWireGroups] = {};
  bool grouped = false;
  for (int w = 0; w < kBusWires; ++w)
    if (used[w] && t.wire_group[w] >= 1 && t.wire_group[w] <= kBusWireGroups) groupUsed[t.wire_group[w] - 1] = grouped = true;
  char a[xml::kRawSize];
  if (grouped && plan.orderedGroups > 0) {
    if (xml::Begin("BusGroups", "") != 0) return 1;
    for (int o = 1; o <= plan.orderedGroups; ++o) {
      const int g = plan.groupIndex[o];
      if (g < 0 || g >= kBusWireGroups || !groupUsed[g]) continue;
      a[0] = 0;
      AppendInt(a, "I", g + 1);
      if (xml::Begin("BusGroup", a) != 0 || WriteTextElement("Indent", "", t.group_names[g], 33) != 0) return 1;
      if (t.group_flags[g] & 1) {
        const LineStyleData& s = t.group_line_styles[g];
        a[0] = 0;
        AppendInt(a, "C", s.LineColor);
        AppendInt(a, "S", s.LineStyle);
        AppendInt(a, "W", s.LineWidht);
        if (t.group_flags[g] & 2) xml::AddAttrib(a, "Text", "Yes", sizeof a);
        if (xml::BeginEmpty("Line", a) != 0) return 1;
      }
      if (xml::End("BusGroup", 1) != 0) return 1;
    }
    if (xml::End("BusGroups", 1) != 0) return 1;
  }
  if (xml::Begin("BusWires", "") != 0) return 1;
  for (int position = 1; position <= plan.orderedWires && position <= kBusWires; ++position) {
    const int w = plan.wireIndex[position];
    if (w < 0 || w >= kBusWires || !used[w]) continue;
    a[0] = 0;
    AppendInt(a, "I", w + 1);
    if (plan.orderedGroups > 0 && t.wire_group[w] >= 1 && t.wire_group[w] <= kBusWireGroups)
      AppendInt(a, "G", t.wire_group[w]);
    if (xml::Begin("BusWire", a) != 0 || WriteTextElement("Indent", "", t.wire_names[w], 11) != 0) return 1;
    if (t.wire_descriptions[w][0] && WriteTextElement("Name", "", t.wire_descriptions[w], 33) != 0) return 1;
    if (xml::End("BusWire", 1) != 0) return 1;
  }
  return xml::End("BusWires", 1);
}

int ReadBlockBusGroups() {
  BlockRedirectState& st = BlockRedirects();
  if (!st.busWires && !TakeBlockTable(&st.busWireMemory, &st.busWires)) return 1;
  st.groupCount = 0;
  const BusWireTable& plan = common::PlanData().busWires;
  ReadSection("BusGroups", [&](const char* name, const char* a, bool closing, bool) {
    if (closing) {
      if (strcmp(name, "BusGroup") == 0 && st.groupCount < kBlockBusGroups) ++st.groupCount;
      return;
    }
    const int g = st.groupCount;
    if (g >= kBlockBusGroups) return;
    BusWireTable& t = *st.busWires;
    if (strcmp(name, "BusGroup") == 0) {
      int32_t n = 0;
      xml::GetXmlIntAttribute(a, "I", &n, 0, 1, kBusWireGroups);
      t.group_order[g] = static_cast<uint8_t>(n);
    } else if (strcmp(name, "Indent") == 0) {
      ReadSlot(t.group_names[g], sizeof t.group_names[g]);
      st.groupTarget[g] = 0;
      for (int p = 0; p < kBusWireGroups; ++p)
        if (plan.group_order[p] != 0 && strncmp(plan.group_names[p], t.group_names[g], 33) == 0) {
          st.groupTarget[g] = static_cast<int16_t>(p + 1);
          break;
        }
    } else if (strcmp(name, "Line") == 0) {
      t.group_flags[g] |= 1;
      ReadBlockLineStyle(a, &t.group_line_styles[g]);
      char text[8];
      xml::GetXmlStringAttribute(a, "Text", text, sizeof text, "");
      if (strcmp(text, "Yes") == 0) t.group_flags[g] |= 2;
    }
  });
  return 0;
}

int ReadBlockBusWires() {
  BlockRedirectState& st = BlockRedirects();
  if (!st.busWires && !TakeBlockTable(&st.busWireMemory, &st.busWires)) return 1;
  st.busWireCount = 0;
  const BusWireTable& plan = common::PlanData().busWires;
  ReadSection("BusWires", [&](const char* name, const char* a, bool closing, bool empty) {
    if (closing) {
      if (strcmp(name, "BusWire") == 0 && st.busWireCount < kBlockBusWires) ++st.busWireCount;
      return;
    }
    const int k = st.busWireCount;
    if (k >= kBlockBusWires) return;
    BusWireTable& t = *st.busWires;
    if (strcmp(name, "BusWire") == 0) {
      // The source plan numbers its bus wires up to 255.
      int32_t n = 0;
      xml::GetXmlIntAttribute(a, "I", &n, 0, 1, kBusWires);
      t.wire_order[k] = static_cast<uint8_t>(n);
      int32_t g = 0;
      xml::GetXmlIntAttribute(a, "G", &g, 0, 0, kBusWireGroups);
      t.wire_group[k] = st.busWireGroup[k] = static_cast<uint8_t>(g);
      if (empty) ++st.busWireCount;
    } else if (strcmp(name, "Indent") == 0 && !empty) {
      ReadSlot(t.wire_names[k], sizeof t.wire_names[k]);
      st.busWireDefault[k] = 0;
      for (int p = 0; p < kBusWires; ++p)
        if (plan.wire_order[p] != 0 && strncmp(plan.wire_names[p], t.wire_names[k], 11) == 0) {
          st.busWireDefault[k] = static_cast<int16_t>(p + 1);
          break;
        }
    } else if (strcmp(name, "Name") == 0 && !empty) {
      ReadSlot(t.wire_descriptions[k], sizeof t.wire_descriptions[k]);
    }
  });
  return 0;
}

// ---- Terminal strips ----

int WriteBlockTerminals(int lastColumn, int lastRow) {
  common::PlanDataState& plan = common::PlanData();
  const TerminalStripList& t = plan.strips;
  IndexTerminalStripOrder();
  bool begun = false;
  for (int o = 1; o <= kTerminalStrips; ++o) {
    const int s = plan.stripIndex[o];
    if (s < 0 || s >= kTerminalStrips || t.order[s] < 1) continue;
    const bool used = AnyCell(lastColumn, lastRow, [s](int c, int r) {
      return sheet::IsConnectPointCell(c, r) && sheet::GetCellConnectPointType(c, r) == s + 2;
    });
    if (!used) continue;
    if (!begun && xml::Begin("Terminals", "") != 0) return 1;
    begun = true;
    char a[xml::kRawSize] = "";
    AppendInt(a, "I", s + 1);
    AppendInt(a, "F", t.function[s]);
    if (t.type_numbers[s] >= 1) AppendInt(a, "T", t.type_numbers[s]);
    if (t.part_numbers[s] >= 1) AppendInt(a, "C", t.part_numbers[s]);
    if (xml::Begin("Terminal", a) != 0) return 1;
    const char* maker = t.maker_references[s].name;
    if (maker[0] && WriteTextElement("Manufacturer", "", maker, sizeof t.maker_references[s].name) != 0) return 1;
    SymbolStyleData style;
    memcpy(&style, t.first_styles[s].bytes, sizeof style);
    if (StripStyleValid(style) && WriteSymbolStyle("Symbol", style) != 0) return 1;
    memcpy(&style, t.second_styles[s].bytes, sizeof style);
    if (StripStyleValid(style) && WriteSymbolStyle("Sign", style) != 0) return 1;
    if (xml::End("Terminal", 1) != 0) return 1;
  }
  return begun ? xml::End("Terminals", 1) : 0;
}

int ReadBlockTerminals() {
  BlockRedirectState& st = BlockRedirects();
  if (!st.strips && !TakeBlockTable(&st.stripMemory, &st.strips)) return 1;
  st.stripCount = 0;
  ReadSection("Terminals", [&](const char* name, const char* a, bool closing, bool empty) {
    if (closing) {
      if (strcmp(name, "Terminal") == 0 && st.stripCount < kBlockStrips) ++st.stripCount;
      return;
    }
    const int k = st.stripCount;
    if (k >= kBlockStrips) return;
    TerminalStripList& t = *st.strips;
    if (strcmp(name, "Terminal") == 0) {
      memset(t.names[k], 0, sizeof t.names[k]);
      memset(t.part_codes[k], 0, sizeof t.part_codes[k]);
      strcpy(t.names[k], "Nincs tipusa");
      strcpy(t.part_codes[k], "Nincs...  ");
      // An untyped strip stays untyped: the numbers are taken only when written.
      t.type_numbers[k] = t.part_numbers[k] = -1;
      int32_t v = 0;
      xml::GetXmlIntAttribute(a, "I", &v, 0, 1, kTerminalStrips);
      t.order[k] = static_cast<int8_t>(v);
      xml::GetXmlIntAttribute(a, "F", &v, 1, 1, 6);
      t.function[k] = static_cast<uint8_t>(v);
      if (xml::GetXmlIntAttribute(a, "T", &v, 1, 1, 4096)) t.type_numbers[k] = v;
      if (xml::GetXmlIntAttribute(a, "C", &v, 1, 1, 8192)) t.part_numbers[k] = v;
      if (empty) ++st.stripCount;
    } else if (strcmp(name, "Manufacturer") == 0 && !empty) {
      ReadSlot(t.maker_references[k].name, sizeof t.maker_references[k].name);
    } else if (strcmp(name, "Symbol") == 0 || strcmp(name, "Sign") == 0) {
      SymbolStyleData style;
      ReadBlockSymbolStyle(a, &style);
      memcpy((strcmp(name, "Symbol") == 0 ? t.first_styles[k] : t.second_styles[k]).bytes, &style, sizeof style);
    }
  });
  return 0;
}

void MatchBlockTerminalStrips() {
  BlockRedirectState& st = BlockRedirects();
  if (!st.strips) return;
  const TerminalStripList& plan = common::PlanData().strips;
  TerminalStripList& t = *st.strips;
  for (int k = 0; k < st.stripCount && k < kBlockStrips; ++k) {
    st.stripDefault[k] = 0;
    for (int p = 0; p < kTerminalStrips; ++p) {
      if (plan.order[p] < 1 || plan.function[p] != t.function[k] || plan.type_numbers[p] != t.type_numbers[k] ||
          plan.part_numbers[p] != t.part_numbers[k] ||
          memcmp(&plan.maker_references[p], &t.maker_references[k], sizeof(ManufacturerRef)) != 0)
        continue;
      st.stripDefault[k] = static_cast<int8_t>(p + 1);
      memcpy(t.names[k], plan.names[p], sizeof t.names[k]);
      memcpy(t.part_codes[k], plan.part_codes[p], sizeof t.part_codes[k]);
      break;
    }
  }
  // Strips that stay unmatched carry type data of the plan they came from: read again here.
  for (int k = 0; k < st.stripCount && k < kBlockStrips; ++k)
    if (st.stripDefault[k] == 0 && t.type_numbers[k] > 0) {
      LoadBlockTerminalTypes();
      break;
    }
}

int LoadBlockTerminalTypes() {
  BlockRedirectState& st = BlockRedirects();
  if (!st.strips) return 0;
  // Without the terminal master data the strips keep what they carry.
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  const int opened = OpenMasterDataFile(kTerminalUnit, nullptr, MASTERDATA_TERMINALS, "Sorkapoc", common::kTerminalSignature, 0);
  if (opened < 0) return opened;
  TerminalStripList& t = *st.strips;
  for (int k = 0; k < st.stripCount && k < kBlockStrips; ++k) {
    if (st.stripOverride[k] > 0 || st.stripDefault[k] > 0 || t.type_numbers[k] < 1) continue;
    int unit = kTerminalUnit;
    if (t.maker_references[k].name[0]) {
      unit = OpenQualifiedDataBase_Manufacturer(MainWindow(), kTerminalMakerKind, t.maker_references[k].name, 0);
      if (unit < 17 || unit > 127) {
        memset(&t.maker_references[k], 0, sizeof t.maker_references[k]);
        t.type_numbers[k] = t.part_numbers[k] = -1;
        continue;
      }
    }
    int count = 0;
    if (DataBaseGetSegmens(unit, kTerminalTypeLevel, t.type_numbers[k], &count, nullptr, 0) < 0 || count < 1) {
      t.type_numbers[k] = t.part_numbers[k] = -1;
      continue;
    }
    memset(t.names[k], 0, sizeof t.names[k]);
    DataBaseNameRead(unit, kTerminalTypeLevel, t.type_numbers[k], t.names[k], sizeof t.names[k]);
    uint8_t record[TERMINAL_TYPE_DATA_BYTES] = {0};
    int length = 0;
    if (DataBaseSegmensRead(unit, kTerminalTypeLevel, t.type_numbers[k], kTerminalTypeRecordSegment, record,
                            sizeof record, &length) >= 0 &&
        length >= kTypeLevelDataAt + static_cast<int>(sizeof t.level_data[k])) {
      memcpy(t.optical_jack_codes[k], record + kTypeJackCodeAt, sizeof t.optical_jack_codes[k]);
      memcpy(t.level_data[k], record + kTypeLevelDataAt, sizeof t.level_data[k]);
    }
    count = 0;
    if (t.part_numbers[k] < 1 || DataBaseGetSegmens(unit, kTerminalPartLevel, t.part_numbers[k], &count, nullptr, 0) < 0 ||
        count < 1) {
      t.part_numbers[k] = -1;
      continue;
    }
    memset(t.part_codes[k], 0, sizeof t.part_codes[k]);
    DataBaseNameRead(unit, kTerminalPartLevel, t.part_numbers[k], t.part_codes[k], sizeof t.part_codes[k]);
  }
  CloseDataBaseUnitQuiet(kTerminalUnit);
  return 0;
}

// ---- Wire types ----

int WriteBlockWires() {
  bool used[kMaxWireTypes] = {};
  bool any = false;
  rewind_record();
  for (int type = next_record(DC_REC_LINE, 1); type; type = next_record(DC_REC_LINE, 1)) {
    const int code = GetGrafikType();
    if (type == DC_REC_LINE && code >= kWireLineGraphicType && code < kWireLineGraphicType + kMaxWireTypes)
      used[code - kWireLineGraphicType] = any = true;
  }
  if (!any || !PlanWireTableBuffer()) return 0;
  IndexPlanWireTypes();
  bool begun = false;
  for (int n = 1; n <= kMaxWireTypes; ++n) {
    const int p = WireTypes().index[n];
    const WireTypeRecord* w = p >= 0 ? WireTypeAt(p) : nullptr;
    if (!w || w->number == 0 || !used[p]) continue;
    if (!begun && xml::Begin("Wires", "") != 0) return 1;
    begun = true;
    char a[xml::kRawSize] = "";
    AppendInt(a, "I", p + 1);
    if (w->mark_kind > 0) AppendInt(a, "M", w->mark_kind);
    if (xml::Begin("Wire", a) != 0 || WriteTextElement("Indent", "", w->name, sizeof w->name) != 0) return 1;
    if (w->short_name[0] && WriteTextElement("Name", "", w->short_name, sizeof w->short_name) != 0) return 1;
    if (WriteLineStyle(w->line_style) != 0 || WriteSymbolStyle("Symbol", w->mark_symbol_style) != 0 ||
        WriteTextStyle(w->mark_text_style) != 0)
      return 1;
    if (xml::End("Wire", 1) != 0) return 1;
  }
  return begun ? xml::End("Wires", 1) : 0;
}

int ReadBlockWires() {
  BlockRedirectState& st = BlockRedirects();
  if (!st.wires && !TakeBlockTable(&st.wireMemory, &st.wires, kBlockWireTableBytes)) return 1;
  st.wireCount = 0;
  WireTypeRecord record;
  memset(&record, 0, sizeof record);
  uint8_t target = 0;
  bool open = false;
  auto store = [&] {
    open = false;
    if (st.wireCount >= kBlockWireTypes) return;
    *BlockWireRecord(st.wireCount) = record;
    st.wireDefault[st.wireCount] = target;
    ++st.wireCount;
    st.wires[5] = static_cast<uint8_t>(st.wireCount);
  };
  ReadSection("Wires", [&](const char* name, const char* a, bool closing, bool empty) {
    if (closing) {
      if (strcmp(name, "Wire") == 0 && open) store();
      return;
    }
    if (strcmp(name, "Wire") == 0) {
      memset(&record, 0, sizeof record);
      target = 0;
      int32_t v = 0;
      xml::GetXmlIntAttribute(a, "I", &v, 0, 1, kMaxWireTypes);
      record.number = static_cast<uint8_t>(v);
      xml::GetXmlIntAttribute(a, "M", &v, 0, 0, 2);
      record.mark_kind = static_cast<uint8_t>(v);
      open = true;
      if (empty) store();
      return;
    }
    if (!open) return;
    if (strcmp(name, "Indent") == 0 && !empty) {
      ReadSlot(record.name, sizeof record.name);
      const int count = WireTableCount();
      for (int p = 0; p < count && p < kMaxWireTypes; ++p) {
        const WireTypeRecord* w = WireTypeAt(p);
        if (w && w->number != 0 && strncmp(w->name, record.name, sizeof w->name) == 0) {
          target = static_cast<uint8_t>(p + 1);
          break;
        }
      }
    } else if (strcmp(name, "Name") == 0 && !empty) {
      ReadSlot(record.short_name, sizeof record.short_name);
    } else if (strcmp(name, "Line") == 0) {
      ReadBlockLineStyle(a, &record.line_style);
    } else if (strcmp(name, "Symbol") == 0) {
      ReadBlockSymbolStyle(a, &record.mark_symbol_style);
    } else if (strcmp(name, "Text") == 0) {
      ReadBlockTextStyle(a, &record.mark_text_style);
    }
  });
  return 0;
}

}  // namespace schemora
