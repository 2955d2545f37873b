// The stamp fields of a title block: 105 text records that stand for data only the printed page
// knows. A field placed on a title block is a text record of graphic type 660000 + its code; the
// list index is the order the stamp editor offers them in (and the index it stores). The code
// table is a stored format: every title block ever saved carries these codes.
#pragma once

namespace common {

constexpr int kStampFieldCount = 105;
constexpr int kStampFieldGraphicBase = 660000;
// The last graphic type of a stamp field (code 104).
constexpr int kStampFieldLastGraphicType = kStampFieldGraphicBase + kStampFieldCount - 1;

// Indexes of the groups of the list.
constexpr int kStampFirstChangeIndex = 42;   // eight change rows of six columns
constexpr int kStampChangeColumns = 6;        // mark, date, designer, department head, checker, content
constexpr int kStampChangeRows = 8;
constexpr int kStampLatestChangeIndex = 90;  // the latest change, the same six columns
constexpr int kStampRelatedPlanIndex = 96;   // 96..104: related circuit, mounting and layout plans

// The code of the field at a list index (-1 outside 0..104).
int StampFieldCode(int index);
// The first list index whose code is this one (-1 when no field has it).
int StampFieldIndexOfCode(int code);
// True for the graphic types of the stamp fields, 660000..660104.
bool IsStampFieldGraphicType(int graphicType);

}  // namespace common
