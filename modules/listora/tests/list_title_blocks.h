// The title-block drawings of the list pages (plan kind 14) as a data folder holds them:
// "AdatLista_1.Emb" for page 1, whose band of 25 below the cells carries the list's stamp texts
// (title, database, scope, drawing numbers, date, staff and page number), and "AdatLista_2.Emb" for
// the other pages, a frame with a strip of the title, the drawing number and the page number below
// the cells.
#pragma once

#include <string>

#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/stamp_fields.h"
#include "common/titleblock/title_block_texts.h"
#include "testsupport/include/testsupport/title_block_sheets.h"

namespace listoratest {

// A text of the stamp field at a list index.
inline void ListStampField(int index, double x, double y, double height) {
  testsupport::WriteText("", x, y, height, common::kStampFieldGraphicBase + common::StampFieldCode(index));
}

// The sheet frame of a list page: its usable area of 410 x 266 from (-8, 255) and a margin below.
inline void DrawListSheetFrame() { testsupport::WriteRectangle(-8, -32, 402, 255, 3); }

inline void DrawFirstListPageTitleBlock() {
  DrawListSheetFrame();
  testsupport::WriteRectangle(-8, -32, 402, 12, 2);
  testsupport::WriteRectangle(222, -32, 322, 12, 1);
  ListStampField(common::kSfPlanName, -4, 2, 5);  // the list's title
  ListStampField(common::kSfPlanKind, -4, -10, 3.5);  // its database
  ListStampField(common::kSfPlanType, -4, -20, 3.5);  // its scope
  ListStampField(common::kSfDrawingNumber, 226, 2, 5);
  ListStampField(common::kSfDrawingCode, 226, -10, 3.5);
  ListStampField(common::kSfDate, 226, -20, 3.5);
  ListStampField(common::kSfFacilityDesigner, 326, 2, 3);  // the signed-in user
  ListStampField(common::kSfFacilityLeadDesigner, 326, -6, 3);
  ListStampField(common::kSfFacilityHead, 326, -14, 3);
  ListStampField(common::kSfPageNumber, 380, -26, 3.5);
}

inline void DrawOtherListPageTitleBlock() {
  DrawListSheetFrame();
  testsupport::WriteRectangle(-8, -32, 402, -13, 2);
  ListStampField(common::kSfPlanName, -4, -26, 4);
  ListStampField(common::kSfDrawingNumber, 226, -26, 4);
  ListStampField(common::kSfPageNumber, 380, -26, 4);
}

// Both drawings in the folder (ending in a separator); false when one was not written.
inline bool WriteListTitleBlocks(const std::string& folder) {
  return testsupport::WriteSheet(folder, "AdatLista_1.Emb", common::kEmblemSignature, DrawFirstListPageTitleBlock) &&
         testsupport::WriteSheet(folder, "AdatLista_2.Emb", common::kEmblemSignature, DrawOtherListPageTitleBlock);
}

}  // namespace listoratest
