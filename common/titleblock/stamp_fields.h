// The stamp fields of a title block: 105 text records that stand for data only the printed page
// knows. A field placed on a title block is a text record of graphic type 660000 + its code; the
// list index is the order the stamp editor offers them in (and the index it stores). The code
// table is a stored format: every title block ever saved carries these codes, and the page output
// of every module replaces the record of code n by text slot n of the title-block texts
// (title_block_texts.h). This table is the one place that gives the codes.
#pragma once

namespace common {

constexpr int kStampFieldCount = 105;
constexpr int kStampFieldGraphicBase = 660000;
// The last graphic type of a stamp field (code 104).
constexpr int kStampFieldLastGraphicType = kStampFieldGraphicBase + kStampFieldCount - 1;

// The single fields by list index.
enum StampFieldIndex : int {
  kSfFacilityName1,
  kSfFacilityName2,
  kSfFieldGroupName,  // the group's description
  kSfFieldGroupSign,  // the group sign and the group's sign text
  kSfFieldName1,
  kSfFieldName2,
  kSfFieldSign,  // the field sign and the field's id
  // The facility's staff, then the four texts that follow them.
  kSfFacilityHead,
  kSfFacilityLeadDesigner,
  kSfFacilityDesigner,
  kSfFacilityChecker,
  kSfFacilityEditor,
  kSfFacilityJobNumber,
  kSfFacilityOrder,
  kSfFacilityCaption1,
  kSfFacilityCaption2,
  // The same nine for the field.
  kSfFieldHead,
  kSfFieldLeadDesigner,
  kSfFieldDesigner,
  kSfFieldChecker,
  kSfFieldEditor,
  kSfFieldJobNumber,
  kSfFieldOrder,
  kSfFieldCaption1,
  kSfFieldCaption2,
  kSfPlaceSign,  // the mounting place's (and panel's) designation
  kSfPlaceName,
  kSfPageNumber,
  kSfPageTotal,
  kSfLatestMark,       // the mark of the latest change
  kSfScale,
  kSfContentsCaption,  // where a generated page's title is written
  kSfDrawingNumber,
  kSfDrawingCode,
  kSfDate,
  kSfPlanType,
  kSfPlanKind,
  kSfPlanName,
  kSfPrintDate,
  kSfPrintTime,
  kSfMachineId,
  kSfSheetSize,
  kStampFirstChangeIndex  // 42: eight change rows of six columns follow
};

// The columns of a change row, in list order.
enum StampChangeColumn : int { kScMark, kScDate, kScDesigner, kScHead, kScChecker, kScContent };
constexpr int kStampChangeColumns = 6;
constexpr int kStampChangeRows = 8;
constexpr int kStampLatestChangeIndex = 90;  // the latest change, the same six columns
// 96..104: the related circuit, mounting and layout plans, each with its number, change mark and
// change date.
constexpr int kStampRelatedPlanIndex = 96;
enum StampRelatedPlan : int { kSrCircuitPlan, kSrMountingPlan, kSrLayoutPlan };
enum StampRelatedItem : int { kSrNumber, kSrMark, kSrDate };

constexpr int StampChangeFieldIndex(int row, int column) {
  return kStampFirstChangeIndex + kStampChangeColumns * row + column;
}
constexpr int StampLatestChangeFieldIndex(int column) { return kStampLatestChangeIndex + column; }
constexpr int StampRelatedPlanFieldIndex(int plan, int item) { return kStampRelatedPlanIndex + 3 * plan + item; }

struct StampFieldCodeTable {
  int code[kStampFieldCount];
};

constexpr StampFieldCodeTable MakeStampFieldCodeTable() {
  StampFieldCodeTable t{};
  // The single fields in list order: facility names, field group name and sign, field names and
  // sign, the facility's nine texts, the field's nine, then the page's own texts.
  const int single[kStampFirstChangeIndex] = {
      0,  1,  103, 104, 2,  3,  4,  5,  6,  7,  8,  9,  55, 56, 57, 58, 59, 60, 61, 62, 63,
      64, 65, 66,  67,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 68, 69, 70, 71};
  for (int i = 0; i < kStampFirstChangeIndex; ++i) t.code[i] = single[i];
  for (int r = 0; r < kStampChangeRows; ++r) {
    t.code[StampChangeFieldIndex(r, kScMark)] = 23 + 4 * r;
    t.code[StampChangeFieldIndex(r, kScDate)] = 24 + 4 * r;
    t.code[StampChangeFieldIndex(r, kScDesigner)] = 25 + 4 * r;
    t.code[StampChangeFieldIndex(r, kScHead)] = 72 + 2 * r;
    t.code[StampChangeFieldIndex(r, kScChecker)] = 73 + 2 * r;
    t.code[StampChangeFieldIndex(r, kScContent)] = 26 + 4 * r;
  }
  for (int k = 0; k < kStampChangeColumns; ++k) t.code[StampLatestChangeFieldIndex(k)] = 88 + k;
  for (int i = kStampRelatedPlanIndex; i < kStampFieldCount; ++i) t.code[i] = 94 + (i - kStampRelatedPlanIndex);
  return t;
}

inline constexpr StampFieldCodeTable kStampFieldCodes = MakeStampFieldCodeTable();

// The code of the field at a list index (-1 outside 0..104).
constexpr int StampFieldCode(int index) {
  return index >= 0 && index < kStampFieldCount ? kStampFieldCodes.code[index] : -1;
}
// The first list index whose code is this one (-1 when no field has it).
int StampFieldIndexOfCode(int code);
// True for the graphic types of the stamp fields, 660000..660104.
bool IsStampFieldGraphicType(int graphicType);

}  // namespace common
