// The page source: where the pages of one plan kind live in the field store (or in the technical
// plan store), and the selectors that make a kind's pages the current source. The page counts,
// the stamp data and the page titles (LoadPlanPageCounts, LoadPlanStampData, LoadPlanMarkerText
// and their savers) read and write the current source; a selector also sets the plan kind of the
// plan state record and the kind's slot among the five page counts.
//
//   kind   unit        level element        counts titles(len,text) marks stamp  slot
//   1..4   field       0     5              2      3+2(k-1),4+2(k-1) 12+k  1      k-1
//   6      field       0     6              2      3, 4              5     1      0
//   16     field       0     7              2      3, 4              5     1      0
//   18/20  field       0     8 / 9          2      3, 4              5     1      0
//   10     field       1     the place's    6      8, 9              11    7      0
//   8      field       1     the place's    2      4, 5              10    3      0
//   12     technical   1     the plan       2      3, 4              5     1      0
//
// Under GOST (system flag 0x10000) kinds 3 and 4 keep their stamp data in segments 11 and 12.
#pragma once

#include <windows.h>

struct MountingPlaceRecord;

namespace common {

struct PageSource {
  int unit = 1;
  int level = 0;
  int element = 5;
  int countsSegment = 2;
  int titleLengthSegment = 5;
  int titleTextSegment = 6;
  int marksSegment = 14;
  int stampSegment = 1;
};

// Makes the source current for the page counts (with the kind's count slot), the stamp data and
// the page titles.
void SetPageSource(const PageSource& source, int slot);
const PageSource& CurrentPageSource();

// The units the selectors use: the field store's (Stores().fieldUnit) and the technical plan
// store's (14; the central library's page tree moves it to 15).
constexpr int kTechnicalPlanUnit = 14;
int TechnicalPlanUnit();
void SetTechnicalPlanUnit(int unit);

// The circuit pages become the plan state's plan (kind 2) with the field's remembered circuit page
// (at least 1) current; a change of either marks the plan state changed.
void TakeCircuitPageState();

// Kind 10 or 8 (any other kind is taken as 8) of the given place record (null: no element): the
// number goes into the plan state record and the record's field is remembered, as the selectors
// below do. The record's element number, 0 without a record.
int SelectPlacePageList(int kind, int place, const MountingPlaceRecord* record);

// The field index (0..254) of the place the last place selector chose, -1 none.
int SelectedPlaceFieldIndex();
void SetSelectedPlace(int fieldIndex);

}  // namespace common

WIN32_BEGIN_DECLS

// Circuit kinds 1..4 of the field store (another value is taken as 2).
void SetPageListKind1To4(int kind);
void SetPageListKind6(void);
void SetPageListKind16(void);
void SetPageListKind18(void);
void SetPageListKind20(void);
// Kinds 10 and 8 of mounting place `place` (1-based number): the number goes into the plan state
// record and the place's field is remembered. The place's element number, 0 when the place is
// not in the field's table (the source then has no element and reads nothing).
int SetPageListKind10(int place);
int SetPageListKind8(int place);
// Kind 12: technical plan `plan` of the technical plan store.
void SetPageListKind12(int plan);

WIN32_END_DECLS
