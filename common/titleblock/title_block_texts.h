// The texts a title block prints. A title-block drawing carries text records of graphic type
// 660000 + n; the page output replaces each by the text of system field n of this table (and
// skips it while that text is empty). The table holds pointers into the project and field
// records, the plan stamp data and the buffers of this library; the binding below points them.
#pragma once

#include <windows.h>

namespace common {

constexpr int kTitleBlockFields = 106;
constexpr int kTitleBlockGraphicType = 660000;
constexpr int kPageChangeSlots = 8;  // change entries a title block lists

// The system field numbers.
enum TitleBlockField {
  kTbProjectName = 0,        // facility name
  kTbProjectSecondName = 1,
  kTbProjectText = 2,        // 2..8: the seven further texts of the facility header
  kTbFieldId = 9,
  kTbFieldName = 10,
  kTbFieldSecondName = 11,
  kTbDate = 12,              // today
  kTbHostVersion = 13,       // the installation code of the application record
  kTbPageTitle = 16,         // where a generated page's title goes
  kTbPageNumber = 17,        // page + page offset
  kTbPageTotal = 18,         // pages of the field
  kTbFieldText = 19,         // field sign and name
  kTbPlacePanel = 20,        // place and panel designation of the current place
  kTbPlaceName = 21,
  kTbLatestMark = 22,        // mark of the latest change
  kTbFieldGroup = 23,        // field-group sign and name
  kTbFieldGroupText = 24,
  kTbDrawingNumber = 25,     // 25..30: the stamp's header texts
  kTbDrawingCode = 26,
  kTbPlanDate = 27,
  kTbPlanName = 28,
  kTbPlanKind = 29,
  kTbPlanType = 30,
  kTbChangeList = 31,        // 31..62: eight listed changes, four texts each (mark, date, content,
                             // designer)
  kTbLatestChange = 63,      // 63..68: the latest change (mark, date, content, designer, boss,
                             // controller)
  kTbTime = 69,              // "%ih %i' %i''." of the current time
  kTbAssociated = 70,        // 70..78: number, mark and date of the related circuit, fitting and
                             // arrangement plans
  kTbStaff = 79,             // 79..83: designer, controller, lead designer, editor, department head
};

struct TitleBlockTexts {
  const char* field[kTitleBlockFields];
};

// The library's table; a field that was never bound points at an empty text.
TitleBlockTexts& TitleBlockSlots();
// The text of system field n ("" outside the table).
const char* TitleBlockText(int n);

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

// Points the table at the project and field texts, today's date and the time, then binds the
// stamp (BindStampChangeTexts).
void BindTitleBlockTexts(void);
// Binds the stamp's header texts, the listed changes, the latest change, the staff names (the
// stamp's own when its flags say so) and the texts of the related plans.
void BindStampChangeTexts(void);

WIN32_END_DECLS
