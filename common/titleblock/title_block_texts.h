// The texts a title block prints. A title-block drawing carries text records of graphic type
// 660000 + n; the page output replaces each by text slot n of this table (and skips it while that
// text is empty). Slot n belongs to the stamp field of code n (stamp_fields.h): slot
// StampFieldCode(kSfPageNumber) holds the page number, and so on. The table holds pointers into the
// project and field records, the plan stamp data and the buffers of this library; the binding below
// points them. A field whose data no record holds keeps an empty slot.
#pragma once

#include <windows.h>

#include "common/titleblock/stamp_fields.h"

namespace common {

constexpr int kTitleBlockFields = 106;
constexpr int kTitleBlockGraphicType = kStampFieldGraphicBase;
constexpr int kPageChangeSlots = kStampChangeRows;  // change entries a title block lists

struct TitleBlockTexts {
  const char* field[kTitleBlockFields];
};

// The library's table; a field that was never bound points at an empty text.
TitleBlockTexts& TitleBlockSlots();
// The text of slot n ("" outside the table).
const char* TitleBlockText(int n);
// The text of the stamp field at a list index: TitleBlockText(StampFieldCode(index)).
const char* TitleBlockFieldText(int index);

// The page texts of the current page (page number, total, field, place, latest change, field
// group), filled by the page manager's PrepareStampTexts.
struct TitleBlockPageTexts {
  char pageNumber[16];
  char pageTotal[16];
  char fieldText[64];
  char placePanel[64];
  char placeName[40];
  char fieldGroup[32];
  char fieldGroupText[72];
};
TitleBlockPageTexts& TitleBlockPageBuffers();

// The time text of the title block ("%ih %i' %i''."), also written by the page output.
char* TitleBlockTimeText();

}  // namespace common

WIN32_BEGIN_DECLS

// Points the table at the facility and field names, the page texts, the print date and time, the
// field group, then binds the stamp (BindStampChangeTexts).
void BindTitleBlockTexts(void);
// Binds the stamp's header texts, the listed changes, the latest change, the staff of the facility
// (the project header's or the stamp's own) and of the field (the stamp's own only: the field
// header has none), and the texts of the related plans.
void BindStampChangeTexts(void);

WIN32_END_DECLS
