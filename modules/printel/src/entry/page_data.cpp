// The caller's page data installed for the carried builds.
#include "entry/page_data.h"

#include <string.h>

#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_records.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/title_block_texts.h"
#include "core/printel_state.h"
#include "libs/pageoutput/print_page.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace printel {

static_assert(sizeof(PageData::titleBlockTexts) == 420, "the caller's text table is 105 pointers");
static_assert(sizeof(PageData::fieldPageOffsets) == 510, "the caller's offsets are 255 int16");

namespace {

// The caller's tables into the framework's state: the page walker's title block, the field's
// numbering, its places, strips and bus wires, and the grid planes. A table the caller has not
// got stays empty.
void HandToCarriedBuilds(const PageData& p) {
  common::ModuleState& m = common::Module();
  m.settings = p.settings;
  m.planState = p.planState;

  common::EmblemMemory& emblem = common::Emblem();
  emblem.descriptor = p.emblem;
  emblem.textStyle = p.textStyle;
  emblem.textStyleMode = p.textStyleMode != 0;
  common::TitleBlockTexts& slots = common::TitleBlockSlots();
  for (int i = 0; i < kTitleBlockTextPointers; ++i) slots.field[i] = p.titleBlockTexts[i];
  // The page walker writes the time of the print into this library's own time text; the caller's
  // pointer names the caller's text, which holds the time of its last title block.
  slots.field[common::StampFieldCode(common::kSfPrintTime)] = common::TitleBlockTimeText();

  pageoutput::PageBlocks& blocks = pageoutput::Blocks();
  blocks.separateFormat = p.textStyleMode;
  blocks.emblem = p.textStyleMode ? p.textStyle : nullptr;
  blocks.page = p.textStyleMode ? p.drawingSize : nullptr;

  common::ProjectStoreState& stores = common::Stores();
  if (p.fieldTable) stores.fieldTable = *p.fieldTable;
  memcpy(stores.pageOffsets.first_page, p.fieldPageOffsets, sizeof p.fieldPageOffsets);
  common::Pages().pageOffset = p.pageOffset;

  common::PlanDataState& plan = common::PlanData();
  plan.places = p.places;
  plan.placeCount = p.places && p.placeCount > 0 ? p.placeCount : 0;
  if (p.strips) plan.strips = *p.strips;
  if (p.busWires) plan.busWires = *p.busWires;
  BuildSzerhelyIndex();

  LogicalGridPlanes& planes = sheet::Planes();
  planes.halo = static_cast<uint32_t*>(p.halo);
  planes.kieg = static_cast<uint32_t*>(p.kieg);
  planes.leir = static_cast<uint32_t*>(p.leir);
  planes.wire = static_cast<uint32_t*>(p.wire);
  planes.term = static_cast<uint32_t*>(p.term);
  sheet::Loaded().oldFormatPage = p.printOption != 0 ? 1 : 0;
}

// A string over the slot's built-in text, cut to the slot; a missing string keeps the text.
template <size_t N>
void TakeString(char (&slot)[N], int id, int (*load)(int, char*, int)) {
  char text[64] = {0};
  if (load(id, text, sizeof text) <= 0 || !text[0]) return;
  memset(slot, 0, N);
  memcpy(slot, text, strnlen(text, N - 1));
}

}  // namespace

void StorePageData(const EntryWords& w) {
  PageData& p = State().page;
  p.textStyleMode = w.textStyleMode;
  p.textStyle = w.textStyle;
  p.drawingSize = w.drawingSize;
  p.emblem = w.emblem;
  if (w.titleBlockTexts) memcpy(p.titleBlockTexts, w.titleBlockTexts, sizeof p.titleBlockTexts);
  p.settings = w.settings;
  p.planState = w.planState;
  p.halo = w.halo;
  p.kieg = w.kieg;
  p.leir = w.leir;
  p.wire = w.wire;
  p.term = w.term;
  p.places = w.places;
  p.fieldTable = w.fieldTable;
  p.fieldGroups = w.fieldGroups;
  p.strips = w.strips;
  p.busWires = w.busWires;
  p.symbolGraphics = w.symbolGraphics;
  p.pageOffset = w.pageOffset;
  p.placeCount = w.placeCount;
  if (w.fieldPageOffsets) memcpy(p.fieldPageOffsets, w.fieldPageOffsets, sizeof p.fieldPageOffsets);
  p.mode = w.mode;
  p.printOption = w.printOption;
  HandToCarriedBuilds(p);
}

void InstallPlaceholderTexts() {
  PlaceholderTexts& t = State().texts;
  TakeString(t.fieldWord, 124, PlanString);
  TakeString(t.none, 121, VrSysString);
  TakeString(t.unnamed, 122, VrSysString);
  common::SetDefaultPlaceName(t.unnamed);
}

}  // namespace printel
