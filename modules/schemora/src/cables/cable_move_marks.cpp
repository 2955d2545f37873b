// The cable mark rewrite of the cable move (see cable_move_marks.h).
#include "cables/cable_move_marks.h"

#include <stdio.h>
#include <string.h>

#include "cables/cable_move_table.h"
#include "cables/cable_state.h"
#include "common/pages/page_manager.h"
#include "frame/circuit_state.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "records/logical_grid.h"
#include "records/plan_state_record.h"

namespace schemora {

namespace {

constexpr int kPageSearchString = 1203;

// Text already in the buffer stays and the number goes behind it: a new field 12 and number 40 end
// the text with " --> 12. --> 40."; snprintf cuts what no longer fits.
void AppendChange(char* text, size_t size, int value) {
  const size_t n = strlen(text);
  if (n < size) snprintf(text + n, size - n, " --> %i.", value);
}

}  // namespace

// Works on the page now in the grid planes and takes the wishes from MoveTable(), which must still
// hold the moves at this point. Without usable planes it returns 0.
int RewritePageMovedCableMarks(HWND dialog, const char* pageText) {
  const CableMoveTable& t = MoveTable();
  const int field = CableWork().CableField;
  LogicalGridPlanes& p = sheet::Planes();
  if (!p.usable()) return 0;
  int changed = 0;
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      const int cell = sheet::CellIndex(column, row);
      const bool mark = (p.halo[cell] & 1u) && (p.halo[cell] & (1u << 17)) && (p.leir[cell] & 0x1FEu) == 504u;
      if (!mark || sheet::GetCellCableField(column, row) != field) continue;
      const int k = sheet::GetCableNumberBits(p.wire[cell]);
      // A mark of an index without a cable in the table keeps what it shows.
      if (k < 1 || k > kMoveCables || t.MovePosition[k] < 1) continue;
      char text[96];
      snprintf(text, sizeof text, "%s", pageText);
      // In d, e and f -1 means unchanged; a mark with all three unchanged is left alone.
      const int d = t.MoveField[k] != field ? t.MoveField[k] : -1;
      const int e = t.MovePosition[k] != k ? t.MovePosition[k] : -1;
      const int f = t.MoveSequence[k] != t.LoadedSequence[k] ? t.MoveSequence[k] : -1;
      if (d < 0 && e < 0 && f < 0) continue;
      if (d >= 0) {
        AppendChange(text, sizeof text, d);
        // The field's eight bits lie in two planes: field 200 puts 72 (200 & 0x7F) into bits
        // 25..31 of wire and its top bit, 1, into bit 31 of kieg.
        p.wire[cell] = (p.wire[cell] & 0x01FFFFFFu) | (static_cast<uint32_t>(d & 0x7F) << 25);
        p.kieg[cell] = (p.kieg[cell] & 0x7FFFFFFFu) | (static_cast<uint32_t>((d >> 7) & 1) << 31);
      }
      if (e >= 0) {
        AppendChange(text, sizeof text, e);
        p.wire[cell] |= 1u;
        sheet::SetCableNumberBits(&p.wire[cell], e);
      }
      if (f >= 0) {
        AppendChange(text, sizeof text, f);
        // The letter takes six bits from bit 3 on: 5 is stored as 5 << 3 = 40, with bit 1 set
        // beside it.
        p.wire[cell] = (p.wire[cell] & ~(0x3Fu << 3)) | (static_cast<uint32_t>(f & 0x3F) << 3) | 2u;
      }
      sheet::MarkLogicalPageChanged();
      changed = 1;
      if (dialog) SetDlgItemTextA(dialog, 12023, text);
    }
  }
  return changed;
}

void RewriteMovedCableMarks(HWND dialog) {
  char search[17] = "lapon keres.....";
  char loaded[17] = {0};
  if (LoadStringA(Resources(), kPageSearchString, loaded, sizeof loaded) > 0) snprintf(search, sizeof search, "%s", loaded);
  PlanStateRecord* plan = PlanState();
  const int start = plan ? plan->current_page : 1;
  // The walk loads page after page into the same planes, so the open page is saved first and
  // loaded again at the end.
  SaveCurrentPlanPage(start);
  const common::PageNumbering& pages = common::Pages();
  for (int i = 1; i <= pages.pageCount; ++i) {
    char text[40];
    snprintf(text, sizeof text, "%i. %s", i + pages.pageOffset, search);
    if (dialog) SetDlgItemTextA(dialog, 12023, text);
    // Leaving here also skips the save, so nothing is written under the number of a page that did
    // not load.
    if (sheet::LoadLogicalPage(i) == sheet::kStoreFailed) continue;
    RewritePageMovedCableMarks(dialog, text);
    sheet::SaveLogicalPage(i);
  }
  if (plan) plan->change_marker = 1;
  LoadPlanPage(start);
}

}  // namespace schemora
