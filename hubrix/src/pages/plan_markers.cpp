// The plan-marker set of the open plan and its storage: the built-in markers, the set stored in
// element 13 of level 0 of the field database, the XML template that stands in for a plan without
// a set, the list order of the markers and the walk over the markers of one page.
#include "plan_markers.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <tabulon.h>
#include <windows.h>

#include "common/xml/xml_file.h"
#include "core/core.h"
#include "records/ond.h"

namespace hubrix {
namespace {

// Keeps a plan's marker set in several copies and moves it between the database, an XML template
// and memory. Loading fills the stored copy, falling back to the template or the built-in markers,
// and copies it to the open set; saving compares the two and writes only when they differ. The
// list order and the page walk are worked out on a third copy, the work set, from the records'
// Sequence numbers. The state sits in one static store, so only one walk can run at a time.
const char kSetVersion[] = "V9.11";
const char kTemplateComment[] = "Brinvexo STROVAN: Plan Markered UserSettings: V9.11.170930";
constexpr int kMarkerLevel = 0;
constexpr int kMarkerElement = 13;
constexpr int kMarkerSegment = 1;
constexpr int kSetHead = 7;

struct MarkerStore {
  PlanMarkerSet fallback;  // the open set while no application record is built
  PlanMarkerSet stored;
  PlanMarkerSet work;
  MarkerDisplayOrder order;
  // Bit 0 is set for records that had a Sequence in the database; records 0 and 1 can also get it
  // from the template or the built-in set.
  uint8_t storedFlags[kMarkerCount];
  int walkPosition = 0;
  int32_t walkMask = 0;
};

MarkerStore& Store() {
  static MarkerStore store;
  return store;
}

struct BuiltIn {
  const char* name;
  LineStyleData line;
  BrushStyleData brush;
};
// "Bontás", "Építés", "Rekonstrukció", "1. Provizor állapot" in Windows-1250.
const BuiltIn kBuiltIn[] = {
    {"Bont\xE1s", {0, 18, 5}, {2, 16, 11}},
    {"\xC9p\xEDt\xE9s", {0, 24, 5}, {2, 24, 11}},
    {"Rekonstrukci\xF3", {0, 30, 5}, {2, 28, 11}},
    {"1. Provizor \xE1llapot", {0, 23, 5}, {2, 21, 12}},
};

bool HasName(const PlanMarkerRecord& r) { return r.Name[0] != 0; }

// The first word of a tag's text (its name).
bool TagIs(const char* text, const char* name) {
  size_t n = strlen(name);
  // The character after the name must end it, so that the text "Markers" does not match the name
  // "Marker".
  return strncmp(text, name, n) == 0 && (text[n] == 0 || text[n] == ' ' || text[n] == '/' || text[n] == '\t');
}

}  // namespace

PlanMarkerSet& OpenMarkerSet() {
  Ond& ond = TheOnd();
  return ond.plan_markers ? *ond.plan_markers : Store().fallback;
}
PlanMarkerSet& StoredMarkerSet() { return Store().stored; }
PlanMarkerSet& WorkMarkerSet() { return Store().work; }
MarkerDisplayOrder& WorkMarkerOrder() { return Store().order; }
uint8_t* MarkerStoredFlags() { return Store().storedFlags; }

void SetDefaultPlanMarkers(PlanMarkerSet* target) {
  if (!target) return;
  memset(target, 0, sizeof *target);
  memcpy(target->version, kSetVersion, sizeof kSetVersion);
  target->current = static_cast<int8_t>(-1);
  for (size_t i = 0; i < sizeof kBuiltIn / sizeof kBuiltIn[0]; ++i) {
    PlanMarkerRecord& r = target->records[i];
    strncpy(r.Name, kBuiltIn[i].name, sizeof r.Name - 1);
    r.Sequence = static_cast<uint8_t>(i + 1);
    r.OutLine = 3;
    r.Line = kBuiltIn[i].line;
    r.Brush = kBuiltIn[i].brush;
    r.BrushPie = 0;
  }
  // The flags belong to the shared store and not to target, so filling any set with defaults
  // resets them for all records and marks just the first two.
  memset(MarkerStoredFlags(), 0, kMarkerCount);
  MarkerStoredFlags()[0] |= 1;
  MarkerStoredFlags()[1] |= 1;
}

void MarkerTemplatePath(char* out, int size) {
  if (!out || size <= 0) return;
  const MarkerSettings& s = LiveMarkerSettings();
  snprintf(out, static_cast<size_t>(size), "%s%s", s.templatePath, s.templateName);
}

// Reads the template's Marker elements into records 0.. in file order; at most 30 are taken.
void ReadMarkerTemplate(PlanMarkerSet* target) {
  if (!target) return;
  char path[520];
  MarkerTemplatePath(path, sizeof path);
  int writeFlag = 0;
  // A template that cannot be opened yields the built-in set, and so does one in which no Marker
  // element is completed, through the check of taken at the end.
  if (xml::OpenRead(path, &writeFlag) != 0) {
    SetDefaultPlanMarkers(target);
    return;
  }
  memset(target, 0, sizeof *target);
  memcpy(target->version, kSetVersion, sizeof kSetVersion);
  target->current = static_cast<int8_t>(-1);

  char text[xml::kRawSize];
  int closing = 0;
  bool inList = false;
  while (xml::ReadXmlTagName(text, &closing, sizeof text) == 0) {
    if (TagIs(text, "Markers")) {
      inList = !closing;
      break;
    }
  }
  int taken = 0;
  if (inList) {
    char name[64];
    char attributes[xml::kRawSize];
    int endFlag = 0;
    PlanMarkerRecord* open = nullptr;  // the record of the Marker element being read
    bool skipping = false;             // inside a Marker element beyond the 30th
    while (xml::ReadXmlElement(name, &endFlag, sizeof name, attributes, sizeof attributes) == 0) {
      if (strcmp(name, "Markers") == 0 && endFlag) break;
      if (strcmp(name, "Marker") == 0) {
        // A closing tag carries no attributes; an empty element with attributes opens and closes.
        const bool opens = !endFlag || attributes[0] != 0;
        const bool closes = endFlag != 0;
        if (opens && !open && !skipping) {
          if (taken >= kMarkerCount) {
            skipping = !closes;
            continue;
          }
          open = &target->records[taken];
          int32_t sequence = 1, outline = 1;
          xml::GetXmlStringAttribute(attributes, "Name", open->Name, sizeof open->Name, "-");
          xml::GetXmlIntAttribute(attributes, "Sequence", &sequence, 1, 1, kMarkerCount);
          xml::GetXmlIntAttribute(attributes, "OutLine", &outline, 1, 0, 1);
          open->Sequence = static_cast<uint8_t>(sequence);
          open->OutLine = outline;
        }
        if (closes) {
          if (open) {
            if (taken < 2) MarkerStoredFlags()[taken] |= 1;
            ++taken;
          }
          open = nullptr;
          skipping = false;
        }
        continue;
      }
      if (!open) continue;
      if (strcmp(name, "Brush") == 0) xml::GetXmlBrushAttributes(attributes, &open->Brush, &open->BrushPie);
      else if (strcmp(name, "Line") == 0) xml::GetXmlLineAttributes(attributes, &open->Line);
    }
  }
  xml::Close();
  if (taken == 0) SetDefaultPlanMarkers(target);
}

int WriteMarkerTemplate(const PlanMarkerSet* source) {
  if (!source) return 1;
  char path[520];
  MarkerTemplatePath(path, sizeof path);
  if (xml::Open(path) != 0) return 1;
  // The || chain stops at the first call that returns nonzero, and the loop below ends on it too,
  // so no further elements are written after a failure.
  int failed = xml::Header() || xml::Comment(kTemplateComment) || xml::Begin("Markers", "");
  for (int i = 0; i < kMarkerCount && !failed; ++i) {
    const PlanMarkerRecord& r = source->records[i];
    // Free records and unnamed placeholders are left out, so a record's index can change when the
    // template is read back: records 0, 1 and 5 return as 0, 1 and 2 but keep their Sequence.
    if (r.Sequence == 0 || !HasName(r)) continue;
    char name[sizeof r.Name];
    memcpy(name, r.Name, sizeof name);
    name[sizeof name - 1] = 0;
    char attributes[xml::kLineSize];
    char number[16];
    xml::AddAttrib(attributes, "", "", sizeof attributes);
    failed = xml::AddAttrib(attributes, "Name", name, sizeof attributes);
    snprintf(number, sizeof number, "%i", r.Sequence);
    failed = failed || xml::AddAttrib(attributes, "Sequence", number, sizeof attributes);
    snprintf(number, sizeof number, "%i", r.OutLine);
    failed = failed || xml::AddAttrib(attributes, "OutLine", number, sizeof attributes);
    failed = failed || xml::Begin("Marker", attributes) ||
             xml::WriteBrushElement("Brush", r.Brush.BrushStyle, r.Brush.BrushColor, r.Brush.BrushType, r.BrushPie) ||
             xml::WriteLineElement("Line", r.Line.LineStyle, r.Line.LineColor, r.Line.LineWidht) ||
             xml::End("Marker", 1);
  }
  failed = failed || xml::End("Markers", 1);
  // A failed run is closed too.
  const int closed = xml::Close();
  return failed || closed ? 1 : 0;
}

void AddMarkerPlaceholder(PlanMarkerSet* set, MarkerDisplayOrder* order) {
  if (!set || !order || order->count >= kMarkerCount) return;
  int highest = 0;
  for (const PlanMarkerRecord& r : set->records) highest = r.Sequence > highest ? r.Sequence : highest;
  // With highest at 5 the new record gets Sequence 6 and list place 5, even if lower places are
  // empty. At 30 there is no place left behind it and nothing is added.
  if (highest >= kMarkerCount) return;
  for (int i = 0; i < kMarkerCount; ++i) {
    PlanMarkerRecord& r = set->records[i];
    if (r.Sequence != 0) continue;
    memset(&r, 0, sizeof r);
    r.Sequence = static_cast<uint8_t>(highest + 1);
    r.OutLine = 1;
    r.Line = LineStyleData{0, 7, 5};
    r.Brush = BrushStyleData{0, 7, 0};
    order->index[highest] = i;
    ++order->count;
    return;
  }
}

void RebuildMarkerOrderOf(PlanMarkerSet* set, MarkerDisplayOrder* order, bool addPlaceholder) {
  if (!set || !order) return;
  for (int32_t& p : order->index) p = -1;
  // Numbered records without a name are placeholders from an earlier call; freeing them first
  // keeps them from piling up, one per rebuild.
  for (PlanMarkerRecord& r : set->records)
    if (r.Sequence != 0 && !HasName(r)) r.Sequence = 0;
  // A stored Sequence beyond the list has no place in it: such a record is left out.
  for (int i = 0; i < kMarkerCount; ++i) {
    // Sequence s goes to place s - 1. If two records share a number, the later one takes the place
    // and the earlier one is missing from the list.
    const int s = set->records[i].Sequence;
    if (s != 0 && s <= kMarkerCount) order->index[s - 1] = i;
  }
  // This counts the filled places and does not give the last one: Sequences 1, 2 and 5 give 3,
  // with places 2 and 3 at -1. Readers of index must expect such gaps.
  order->count = 0;
  for (int p = 0; p < kMarkerCount; ++p)
    if (order->index[p] != -1) ++order->count;
  if (addPlaceholder) {
    if (set->current >= 0) AddMarkerPlaceholder(set, order);
    return;
  }
  int current = set->current;
  // A current marker that has lost its name gives way to the nearest named record below it, or to
  // 0; records 0 and 1 are not checked.
  if (current > 1 && current < kMarkerCount && !HasName(set->records[current])) {
    while (current > 0 && !HasName(set->records[current])) --current;
    set->current = static_cast<int8_t>(current);
  }
}

void RebuildMarkerOrder(bool addPlaceholder) { RebuildMarkerOrderOf(&WorkMarkerSet(), &WorkMarkerOrder(), addPlaceholder); }

// The four codes of a marker lie side by side, and from marker 2 on each marker takes a block of
// five: marker 2 has 10121 to 10124, marker 3 has 10126 to 10129. Markers 0 and 1 have a different
// order within their blocks, hence the separate cases.
int MarkerOutlineCode(int marker) { return marker == 0 ? 10107 : marker == 1 ? 10117 : 10111 + 5 * marker; }
int MarkerBackgroundCode(int marker) { return marker == 0 ? 10105 : marker == 1 ? 10115 : 10112 + 5 * marker; }
int MarkerFillCode(int marker) { return marker == 0 ? 10106 : marker == 1 ? 10116 : 10113 + 5 * marker; }
int MarkerTextCode(int marker) { return marker == 0 ? 10108 : marker == 1 ? 10118 : 10114 + 5 * marker; }

}  // namespace hubrix

using namespace hubrix;

void LoadFieldMarkeredPlanState(int unit) {
  MarkerStore& s = Store();
  memset(s.storedFlags, 0, sizeof s.storedFlags);
  // Zeroed first because a save may have written fewer records than the set holds; the rest must
  // read as free records.
  memset(&s.stored, 0, sizeof s.stored);
  int length = 0;
  DataBaseSegmensRead(unit, kMarkerLevel, kMarkerElement, kMarkerSegment, &s.stored, sizeof s.stored, &length);
  if (length < 1) {
    ReadMarkerTemplate(&s.stored);
  } else {
    for (int i = 0; i < kMarkerCount; ++i)
      if (s.stored.records[i].Sequence != 0) s.storedFlags[i] |= 1;
    if (memcmp(s.stored.version, kSetVersion, sizeof kSetVersion) != 0) ReadMarkerTemplate(&s.stored);
  }
  // Names are shown and compared as C texts: a stored name always ends inside its field.
  for (PlanMarkerRecord& r : s.stored.records) r.Name[sizeof r.Name - 1] = 0;
  // Both copies are equal now, so a save finds nothing to write until the open set is changed,
  // even when the set came from the template.
  OpenMarkerSet() = s.stored;
}

void SaveFieldMarkeredPlanState(int unit) {
  MarkerStore& s = Store();
  PlanMarkerSet& open = OpenMarkerSet();
  if (IsDifferenceInThis(&open, &s.stored, sizeof open)) return;
  int count = 0;
  int sizes[1] = {0};
  // The segment is created only when the query returns 0 and reports none.
  if (DataBaseGetSegmens(unit, kMarkerLevel, kMarkerElement, &count, sizes, 1) == 0 && count < 1 &&
      DataBaseSetSegmens(unit, kMarkerLevel, kMarkerElement, 1) < 0) {
    SystemLogMap("Marker save: DataBaseSetSegmens failed", nullptr);
    return;
  }
  int highest = 2;
  for (int i = kMarkerCount - 1; i >= 0; --i)
    if (HasName(open.records[i])) {
      highest = i;
      break;
    }
  // Records are written up to the last named one, but never fewer than two: a last name at index 5
  // gives 6 records, one at index 0 gives 2. With no name at all highest stays 2 and 3 are
  // written.
  const int records = highest + 1 > 2 ? highest + 1 : 2;
  if (DataBaseSegmensWrite(unit, kMarkerLevel, kMarkerElement, kMarkerSegment, &open,
                           kSetHead + static_cast<int>(sizeof(PlanMarkerRecord)) * records) < 0) {
    // Not written: the stored copy and the stored flags stay as they were, so the next save
    // tries again.
    SystemLogMap("Marker save: DataBaseSegmensWrite failed", nullptr);
    return;
  }
  // The stored copy follows what was written, so that saving again unchanged writes nothing.
  s.stored = open;
  // Flags are only added here; the next load starts them afresh.
  for (int i = 0; i < kMarkerCount; ++i)
    if (open.records[i].Sequence != 0) s.storedFlags[i] |= 1;
}

// The walk over the markers 2..29 of a page mask: bit k + 2 of the mask is marker k.
int RewindMarkeredList(int mask) {
  MarkerStore& s = Store();
  // Marker 2 moves to bit 0: a mask of 0x50 becomes 5 and stands for markers 2 and 4.
  s.walkMask = static_cast<int32_t>(static_cast<uint32_t>(mask) >> 4);
  s.walkPosition = kMarkerCount;
  if (mask <= 15) return 0;
  // This overwrites the work set and its order, so changes not yet copied out of them are lost.
  s.work = OpenMarkerSet();
  RebuildMarkerOrder(false);
  if (s.order.count <= 2) return 0;
  s.walkPosition = 2;
  return 1;
}

int NextMarkeredList(int* marker) {
  MarkerStore& s = Store();
  for (; s.walkPosition >= 0 && s.walkPosition < kMarkerCount; ++s.walkPosition) {
    // Markers come in list order, not by number: if marker 4 has Sequence 3 and marker 2 has
    // Sequence 5, 4 is returned first. Empty places hold -1 and are passed over.
    const int m = s.order.index[s.walkPosition];
    if (m < 2 || m >= kMarkerCount) continue;
    if (s.walkMask & (1 << (m - 2))) {
      // Advanced before returning, since the return bypasses the loop's own increment and the same
      // marker would come again.
      ++s.walkPosition;
      if (marker) *marker = m;
      return 1;
    }
  }
  if (marker) *marker = 0;
  return 0;
}
