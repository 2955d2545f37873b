// The plan markers: named categories of marks painted over a plan sheet. The set of the open plan
// (reached through Ond), its stored copy and the list's work copy; the graphic codes that tie a
// drawing record to a marker; the per-user settings file "Marker.ini".
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "common/pages/marker_codes.h"
#include "records/style_records.h"

#pragma pack(push, 1)
// One marker, 161 bytes as stored.
struct PlanMarkerRecord {
  char Name[64];          // NUL-terminated, Windows-1250
  uint8_t Sequence;       // 1..30 = place in the list + 1; 0 = free record
  int32_t OutLine;        // bit 0: marked areas get an outline; other bits kept as read
  LineStyleData Line;
  BrushStyleData Brush;
  int32_t BrushPie;
  uint8_t spare[64];
};

// The marker set of a plan, 4837 bytes as stored in element 13 of level 0 of the field database.
struct PlanMarkerSet {
  char version[6];   // "V9.11"
  int8_t current;    // 0..29 chosen marker; negative: none, ~value is the one to return to
  PlanMarkerRecord records[30];
};

// The contents of "Marker.ini", 748 bytes.
struct MarkerSettings {
  int32_t listX, listY;       // [Point-M]
  int32_t radiusX, radiusY;   // [Point-R]
  int32_t textX, textY;       // [Point-T]
  int32_t pagesX, pagesY;     // [Point-G]
  double radius;              // [Set] Radius
  int32_t graphics;           // [Set] Graphics
  int32_t deleteMarker;       // [Set] DeleteMarker
  int32_t deletePage;         // [Set] DeletePage
  int32_t deleteAuto;         // [Set] DeleteAuto
  TextStyleData textStyle;    // [Text]
  char text[128];             // [Set] Text
  char templateName[256];     // [Set] TemplateName
  char templatePath[256];     // [Set] TemplatePath
};
#pragma pack(pop)
static_assert(sizeof(PlanMarkerRecord) == 161, "PlanMarkerRecord");
static_assert(offsetof(PlanMarkerRecord, Sequence) == 64, "Sequence");
static_assert(offsetof(PlanMarkerRecord, OutLine) == 65, "OutLine");
static_assert(offsetof(PlanMarkerRecord, Line) == 69, "Line");
static_assert(offsetof(PlanMarkerRecord, Brush) == 81, "Brush");
static_assert(offsetof(PlanMarkerRecord, spare) == 97, "spare");
static_assert(sizeof(PlanMarkerSet) == 4837, "PlanMarkerSet");
static_assert(offsetof(PlanMarkerSet, records) == 7, "records");
static_assert(sizeof(TextStyleData) == 52, "TextStyleData");
static_assert(sizeof(MarkerSettings) == 748, "MarkerSettings");
static_assert(offsetof(MarkerSettings, radius) == 32, "radius");
static_assert(offsetof(MarkerSettings, textStyle) == 56, "textStyle");
static_assert(offsetof(MarkerSettings, text) == 108, "text");
static_assert(offsetof(MarkerSettings, templateName) == 236, "templateName");
static_assert(offsetof(MarkerSettings, templatePath) == 492, "templatePath");

namespace hubrix {

constexpr int kMarkerCount = 30;
constexpr int kNoMarker = -1;

// Marker list positions: record indexes by position (Sequence - 1; -1 = empty) and their count.
struct MarkerDisplayOrder {
  int32_t index[kMarkerCount + 1];  // one more for the list's placeholder row
  int32_t count;
};

// The three sets: the open plan's (in Ond), the one last read from the field database, the list's.
PlanMarkerSet& OpenMarkerSet();
PlanMarkerSet& StoredMarkerSet();
PlanMarkerSet& WorkMarkerSet();
MarkerDisplayOrder& WorkMarkerOrder();
// One byte per record index; bit 0: the marker belongs to the set stored for this plan.
uint8_t* MarkerStoredFlags();

void SetDefaultPlanMarkers(PlanMarkerSet* target);
void ReadMarkerTemplate(PlanMarkerSet* target);
// 0 when written, 1 after a writer error.
int WriteMarkerTemplate(const PlanMarkerSet* source);
// Rebuilds the work copy's order (see plan_markers.cpp); with the flag it adds the placeholder row.
void RebuildMarkerOrder(bool addPlaceholder);
// The list's placeholder row: the first free record becomes an unnamed marker with the next
// Sequence (OutLine 1, Line 0, 7, 5, Brush 0, 7, 0, 0) at the end of the order; nothing with 30.
void AddMarkerPlaceholder(PlanMarkerSet* set, MarkerDisplayOrder* order);
// Rebuilds `order` from `set`: the same rule for any set.
void RebuildMarkerOrderOf(PlanMarkerSet* set, MarkerDisplayOrder* order, bool addPlaceholder);

// Live settings and the copy as last read or written.
MarkerSettings& LiveMarkerSettings();
MarkerSettings& StoredMarkerSettings();
void LoadMarkerSettings();
void SaveMarkerSettings();
// Template path (folder + name) into out.
void MarkerTemplatePath(char* out, int size);

// Graphic codes of a marker's records.
int MarkerOutlineCode(int marker);
int MarkerBackgroundCode(int marker);
int MarkerFillCode(int marker);
int MarkerTextCode(int marker);
// Which marker a graphic code belongs to and its mark word bit: common/pages/marker_codes.h.

}  // namespace hubrix
