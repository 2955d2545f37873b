// The plan's title-block data (PlanStampData): drawing number, code, date, name, kind and type of
// the plan, up to 32 change entries and the plan's own staff names. One record per plan (the pages
// of one plan kind in one field), stored as one segment of the field store; older layouts are
// converted in memory on load and written in the current layout by the next save.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#pragma pack(push, 1)

// One change entry (310 bytes).
struct PlanChangeEntry {
  char mark[4];        // at most 3 characters
  char date[16];
  char content[73];
  char designer[31];
  char boss[31];       // department head
  char controller[31];
  uint8_t reserved_186[124];
};

// The plan's own staff names (356 bytes). In use for the title block only while bit 0 of flags is
// set; bit 1 puts them in place of the facility's staff texts, bit 2 in place of the field's.
struct StampNamesBlock {
  int32_t flags;
  char designer[31];
  uint8_t reserved_35[11];
  char controller[31];      // quality controller
  char first_designer[31];  // lead designer
  char editor[31];
  char boss[31];            // department head
  char further[4][31];      // replace the four texts that follow the staff names
  uint8_t reserved_294[62];
};

constexpr int kPlanChangeEntries = 32;
constexpr int kPlanStampBytes = 10865;

// Stored layout "V8.10" (10865 bytes).
struct PlanStampData {
  char version[6];
  int32_t record_size;  // 10865
  char drawing_number[25];
  char drawing_code[25];
  char date[16];
  char plan_name[73];
  char plan_kind[73];
  char plan_type[73];
  uint8_t reserved_295[292];
  int16_t change_count;  // 0..32; entries from the count on are zero
  PlanChangeEntry changes[kPlanChangeEntries];
  StampNamesBlock names;
};

#pragma pack(pop)

static_assert(sizeof(PlanChangeEntry) == 310);
static_assert(offsetof(PlanChangeEntry, date) == 4);
static_assert(offsetof(PlanChangeEntry, content) == 20);
static_assert(offsetof(PlanChangeEntry, designer) == 93);
static_assert(offsetof(PlanChangeEntry, boss) == 124);
static_assert(offsetof(PlanChangeEntry, controller) == 155);
static_assert(sizeof(StampNamesBlock) == 356);
static_assert(offsetof(StampNamesBlock, designer) == 4);
static_assert(offsetof(StampNamesBlock, controller) == 46);
static_assert(offsetof(StampNamesBlock, first_designer) == 77);
static_assert(offsetof(StampNamesBlock, editor) == 108);
static_assert(offsetof(StampNamesBlock, boss) == 139);
static_assert(offsetof(StampNamesBlock, further) == 170);
static_assert(sizeof(PlanStampData) == kPlanStampBytes);
static_assert(offsetof(PlanStampData, record_size) == 6);
static_assert(offsetof(PlanStampData, drawing_number) == 10);
static_assert(offsetof(PlanStampData, drawing_code) == 35);
static_assert(offsetof(PlanStampData, date) == 60);
static_assert(offsetof(PlanStampData, plan_name) == 76);
static_assert(offsetof(PlanStampData, plan_kind) == 149);
static_assert(offsetof(PlanStampData, plan_type) == 222);
static_assert(offsetof(PlanStampData, change_count) == 587);
static_assert(offsetof(PlanStampData, changes) == 589);
static_assert(offsetof(PlanStampData, names) == 10509);

WIN32_BEGIN_DECLS

// Reads the current plan's record, converting older layouts; a failed or unknown read gives the
// reset record. Binds the change texts of the title block afterwards, unless the library's
// module has turned that binding off (common::SetStampLoadBindsTexts).
void LoadPlanStampData(void);
// Writes the record in the current layout: 1 when written; 0 when there is no location, the
// segment count could not be raised (GOST) or the write failed. A failed write keeps the record in
// memory as it was and is entered in the system log.
int SavePlanStampData(void);
// The empty record: zero, with "?" in the six header texts and no version text.
void ResetPlanStampData(void);
// Convert the raw segment held in the record (3053-byte "V7.00" layout, 1065-byte layout) to
// "V8.10".
void UpgradePlanStampFrom3053(void);
void UpgradePlanStampFrom1065(void);
// Writes the next free change mark for a new entry behind the record's entries into mark (4
// bytes): 0 when a free mark was found, 1 when every candidate was taken (the last one is kept).
int MakeNextChangeMark(const PlanStampData* record, char* mark);

WIN32_END_DECLS

namespace common {

// Where the current plan's record lives: unit, level, element, segment. A unit below 1 means no
// record can be read or written.
struct StampLocation {
  int unit = 0;
  int level = 0;
  int element = 5;
  int segment = 1;
};
void SetPlanStampLocation(const StampLocation& location);
const StampLocation& PlanStampLocation();

// Whether LoadPlanStampData binds the title-block texts to the record it read: on by default; a
// module without title-block output (the project manager) turns it off, and the load then
// changes nothing but the record (and, for a newer one, the read-only state and permissions).
void SetStampLoadBindsTexts(bool binds);
bool StampLoadBindsTexts();

// The library's record (it never moves: the title-block texts point into it).
PlanStampData& PlanStamp();

// The texts of the related circuit, fitting and arrangement plans that the title block shows
// beside the stamp: a plan number (25 bytes), a change mark (4) and a change date (16) each.
struct AssociatedPlanTexts {
  char number[3][25];
  char mark[3][4];
  char date[3][16];
};
AssociatedPlanTexts& AssociatedPlans();

}  // namespace common
