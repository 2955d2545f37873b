// The page tree's filler: a thread of its own that reads the project store and every field's store
// and builds the tree (facility, field groups, fields, plan kinds) and the page lists, driving the
// window's controls with SendMessage while the user-interface thread keeps running. Without a
// running module (8802, 8803) it opens the project store itself; with one (8804) it reads the
// module's project store and borrows the page-title buffer and the plan state record, putting
// both back before it lets the held-back command go.
#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <tabulon.h>
#include <windows.h>

#include "common/lists/field_groups.h"
#include "common/lists/tab_tree_tools.h"
#include "common/pages/comparison_marks.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/pages/technical_plan_store.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_settings.h"
#include "common/project/project_store.h"
#include "common/titleblock/stamp_data.h"
#include "core/core.h"
#include "field_data_read.h"
#include "page_tree.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace hubrix {

namespace {

constexpr int kFieldExists = 2;
constexpr int kCommonPlansField = 255;
constexpr int kStatusText = 1670;
constexpr int kNavigatorButton = 6;
constexpr int kAnimationClip = 1001;
// Project version codes the tree can read.
constexpr int kUsableVersions[] = {39, 2, 3, 4, 11, 15, 19, 23, 27, 31};

// Images of the tree (indexes of kTreeImageNames).
enum Image {
  kImageProject = 0,
  kImageField = 1,
  kImagePlan = 3,
  kImageProjectMarked = 9,
  kImageFieldMarked = 10,
  kImagePlanMarked = 12,
  kImageEmptyField = 18,
  kImageGroup = 21,
  kImageNoGroup = 23,
};

bool Stopped() { return PageTree().stopRequest != 0; }

int FieldStatus(int index) {
  const PageTreeState& t = PageTree();
  if (!t.fieldDescriptions || index < 0 || index >= kPageTreeFields) return 0;
  return t.fieldDescriptions[6 + index];
}

HTREEITEM AddItem(const std::string& text, int level, int image, LPARAM parameter) {
  return TreeViewAddLevelItem(PageTree().tree, text.c_str(), level, image, image + 1, parameter);
}

void SetImage(HTREEITEM item, int image, int selected) { TreeViewSetItemImage(PageTree().tree, item, image, selected); }

void Expand(HTREEITEM item) {
  if (item) SendMessageA(PageTree().tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
}

void DeleteChildren(HTREEITEM item) {
  HWND tree = PageTree().tree;
  for (;;) {
    HTREEITEM child = reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item)));
    if (!child) return;
    SendMessageA(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(child));
  }
}

void ClearListRows() {
  PageTreeState& t = PageTree();
  if (t.list) SendMessageA(t.list, LVM_DELETEALLITEMS, 0, 0);
  t.rowCount = 0;
  t.comparedCount = 0;
  PageTreeListDesc().item_count = 0;
  PageTreeListDesc().current_item = -1;
}

// The red root item that stands alone (no project, or one the tree cannot read).
void ShowRedRoot(const std::string& text) {
  PageTreeState& t = PageTree();
  ClearListRows();
  TreeViewDeleteAll(t.tree);
  SendMessageA(t.tree, TVM_SETTEXTCOLOR, 0, RGB(255, 0, 0));
  AddItem(text, 0, kImageProject, 0);
}

bool UsableVersion(int code) {
  for (int v : kUsableVersions)
    if (v == code) return true;
  return false;
}

int CurrentFieldNumber() {
  const ProjectSettingsRecord* s = TheOnd().project_settings;
  return s ? s->current_field : 0;
}

// The pages of the source just loaded, as rows of the list and entries of field i's page list.
int AddPlanKindPages(int i, int code, int sub) {
  Ond& ond = TheOnd();
  MarkPagesWithComparisonCopy();
  LoadPlanMarkerText();
  const common::PageNumbering& n = common::Pages();
  ProjectPageEntry e;
  memset(&e, 0, sizeof e);
  e.field_index = static_cast<uint16_t>(CurrentFieldNumber() - 1);
  e.kind_code = static_cast<uint8_t>(code);
  e.sub_index = static_cast<uint8_t>(sub);
  e.total_pages = static_cast<uint16_t>(n.totalPages);
  e.number_offset = static_cast<uint16_t>(n.pageOffset);
  memcpy(e.stamp_text, common::PlanStamp().drawing_number, sizeof e.stamp_text);
  e.stamp_text[sizeof e.stamp_text - 1] = 0;
  if (code == 5 || code == 6) {
    // The place of the entry, with its field's sign when it belongs to another field.
    std::string place;
    const PlanStateRecord* p = ond.plan_state;
    const bool placed = p && p->place_number >= 1 && p->place_number <= 255;
    int position = placed ? common::PlanData().placeIndex[p->place_number] : -1;
    const MountingPlaceRecord* record = position >= 0 ? common::PlaceAt(position + 1) : nullptr;
    if (record) {
      char text[64] = {0};
      int placeField = record->field_number;
      if (placeField != CurrentFieldNumber() && placeField >= 1 && placeField <= kPageTreeFields) {
        AppendFieldSign(text);
        place = text + SlotText(common::Stores().fieldTable.field_ids[placeField - 1], 17);
        text[0] = 0;
      }
      AppendPlaceSign(text);
      place += text + SlotText(record->name, sizeof record->name);
    }
    snprintf(e.place_designation, sizeof e.place_designation, "%s", place.c_str());
  }
  const bool difference = IsDiffrent(4) != 0;
  const uint8_t* compared = static_cast<const uint8_t*>(ond.designation_work_block);
  int length = ond.page_title_length;
  if (length < 0) length = 0;
  if (length > static_cast<int>(sizeof ond.page_titles)) length = sizeof ond.page_titles;
  PageTreeState& t = PageTree();
  int marked = 0;
  for (int page = 1; page <= n.pageCount && page <= common::kMaxPlanPages; ++page) {
    e.page = static_cast<uint16_t>(page);
    memset(e.title, 0, sizeof e.title);
    const std::string title = common::MarkerLineOfPage(ond.page_titles, length, ond.page_title_line_starts, page - 1);
    memcpy(e.title, title.data(), title.size() < sizeof e.title ? title.size() : sizeof e.title - 1);
    e.compared = difference && compared ? compared[285 + page - 1] : 0;
    e.marker_mask = ond.page_marks[page - 1];
    if (e.compared || e.marker_mask) marked = 1;
    // The entry is in its list before its row is: the row may be drawn as soon as it is inserted.
    AddPageListRow(i, AppendPageEntry(i, e), e.compared != 0);
  }
  PageTreeListDesc().item_count = t.rowCount;
  return marked;
}

// One field's branch: the field item (made, or emptied when it exists) and the items of the plan
// kinds that have pages. Returns 1 when a page of the field carries a mark.
int FillFieldBranch(int i, HTREEITEM item) {
  PageTreeState& t = PageTree();
  Ond& ond = TheOnd();
  const int n = i + 1;
  char sign[64] = {0};
  AppendFieldSign(sign);
  const char* names = reinterpret_cast<const char*>(t.fieldDescriptions) + 6 + 255;
  std::string text = sign + SlotText(common::Stores().fieldTable.field_ids[i], 17) + " " + SlotText(names + 37 * i, 37);
  if (item) {
    ClearPageList(i);
    DeleteChildren(item);
    common::TreeViewSetLevelItem(1, item);
    TreeViewSetItemText(t.tree, item, text.c_str());
  } else {
    item = AddItem(text, t.groupLevel + 1, kImageField, MakePageTreeParam(n, 0, 0));
    Expand(reinterpret_cast<HTREEITEM>(
        SendMessageA(t.tree, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(item))));
  }
  int marked = 0;
  bool anyPages = false;
  if (OpenTreeFieldData(t.window, n) == 0 && !Stopped()) {
    ond.field_state = 0;
    const int branchLevel = t.groupLevel + 2;
    SetPageListKind16();
    LoadPlanPageCounts();
    if (common::Pages().pageCount > 0) {
      LoadPlanStampData();
      int m = AddPlanKindPages(i, 0, 0);
      AddItem(PageTreeText(287), branchLevel, m ? kImagePlanMarked : kImagePlan, MakePageTreeParam(n, 0, 1));
      marked |= m;
      anyPages = true;
    }
    if (CurrentFieldNumber() != kCommonPlansField) {
      HTREEITEM group = nullptr;
      int circuitMarked = 0;
      const bool gost = HasSystemFlag(kFlagGost);
      for (int k = 1; k <= 4 && !Stopped(); ++k) {
        SetPageListKind1To4(k);
        LoadPlanPageCounts();
        const bool pages = common::Pages().pageCount > 0;
        if (k == 1 || (pages && gost && (k == 3 || k == 4))) LoadPlanStampData();
        if (!pages) continue;
        if (!group) group = AddItem(PageTreeText(288), branchLevel, kImagePlan, MakePageTreeParam(n, 0, 12));
        int m = AddPlanKindPages(i, k, 0);
        AddItem(PageTreeText(288 + k), branchLevel + 1, m ? kImagePlanMarked : kImagePlan, MakePageTreeParam(n, 0, k + 1));
        circuitMarked |= m;
        anyPages = true;
      }
      if (circuitMarked) {
        SetImage(group, kImagePlanMarked, kImagePlanMarked + 1);
        marked = 1;
      }
    }
    if (!Stopped()) {
      SetPageListKind6();
      LoadPlanPageCounts();
      if (common::Pages().pageCount > 0) {
        LoadPlanStampData();
        int m = AddPlanKindPages(i, 7, 0);
        AddItem(PageTreeText(296), branchLevel, m ? kImagePlanMarked : kImagePlan, MakePageTreeParam(n, 0, 8));
        marked |= m;
        anyPages = true;
      }
    }
    if (common::Stores().fieldOpen) {
      DataBaseUnitClose(common::Stores().fieldUnit);
      common::Stores().fieldOpen = false;
    }
  }
  if (marked)
    SetImage(item, kImageFieldMarked, kImageFieldMarked + 1);
  else if (anyPages)
    SetImage(item, kImageField, kImageField + 1);
  else
    SetImage(item, kImageEmptyField, kImageEmptyField);
  t.fieldItems[i] = item;
  t.branchFilled[i] = 1;
  return marked;
}

int AddFieldGroupBranch(int group) {
  PageTreeState& t = PageTree();
  if (Stopped() || !t.fieldDescriptions) return 1;
  const bool slot = group >= 0 && group < kPageTreeGroups;
  if (slot && t.groupInserted[group]) return 0;
  std::string text;
  int image = kImageGroup;
  if (group == 64) {
    text = "Mez\xf5k, amelyek nincsenek mez\xf5\x63soporthoz rendelve!!!";
    image = kImageNoGroup;
  } else if (group > 63) {
    text = "Mez\xf5\x63soport hiba!!!";
    image = kImageNoGroup;
  } else {
    char sign[64] = {0};
    AppendFieldGroupSign(sign);
    const common::fieldgroups::FieldGroupSlot* g = common::fieldgroups::GroupSlot(group);
    text = sign;
    if (g) text += SlotText(g->sign, sizeof g->sign) + " - " + SlotText(g->name, sizeof g->name);
  }
  HTREEITEM item = AddItem(text, 1, image, ((group + 1) << 21) & 0x0FE00000);
  Expand(item);
  if (slot) t.groupInserted[group] = 1;
  t.groupLevel = 1;
  return Stopped() ? 1 : 0;
}

int FillFieldCallback(int index) {
  PageTreeState& t = PageTree();
  if (Stopped()) return 1;
  if (!t.fieldDescriptions) return 1;
  if (index < 0 || index >= kPageTreeFields) return 0;
  if (FieldStatus(index) == kFieldExists && !t.branchFilled[index]) {
    if (FillFieldBranch(index, t.fieldItems[index]) == 1) t.anyMarked = 1;
    return Stopped() ? 1 : 0;
  }
  return 0;
}

// What the filler borrows from a running module and gives back.
struct Borrowed {
  int32_t titleLength = 0;
  std::string titles;
  int32_t lineStarts[512] = {};
  PlanStateRecord planState;
};

void Borrow(Borrowed& b) {
  Ond& ond = TheOnd();
  b.titleLength = ond.page_title_length;
  b.titles.assign(ond.page_titles, sizeof ond.page_titles);
  memcpy(b.lineStarts, ond.page_title_line_starts, sizeof b.lineStarts);
  if (ond.plan_state) memcpy(&b.planState, ond.plan_state, sizeof b.planState);
}

void GiveBack(const Borrowed& b) {
  Ond& ond = TheOnd();
  ond.page_title_length = b.titleLength;
  memcpy(ond.page_titles, b.titles.data(), sizeof ond.page_titles);
  memcpy(ond.page_title_line_starts, b.lineStarts, sizeof b.lineStarts);
  if (ond.plan_state) memcpy(ond.plan_state, &b.planState, sizeof b.planState);
}

// Reads the project and walks its fields (steps 5 to 9 of the filling); the project store is open
// as unit 0.
void FillFromProject() {
  PageTreeState& t = PageTree();
  Ond& ond = TheOnd();
  common::ProjectStoreState& stores = common::Stores();
  stores.projectOpen = true;
  ReadProjectHeader(stores.projectUnit);
  ond.project_version_code = GetProjectDataVersion(stores.projectUnit);
  const std::string facility = SlotText(stores.header.name, sizeof stores.header.name);
  if (!UsableVersion(ond.project_version_code)) {
    ShowRedRoot(facility + " -" + PageTreeText(286) + "!!!");
    return;
  }
  SendMessageA(t.tree, TVM_SETTEXTCOLOR, 0, RGB(0, 0, 0));
  if (!t.treeFilled) AddItem(facility, 0, kImageProject, 0);
  if (!t.firstFillDone) {
    t.firstFillDone = 1;
    ond.project_settings_loaded = 0;
    if (ond.project_version_code != 39) ond.project_writable = 0;
  }
  // A running module's settings record is live: only a filling of its own reads it from the files.
  if (t.selfOpen) LoadProjectSettingsRecord();
  ReadFieldTable(stores.projectUnit);
  ReadFieldDescriptions(stores.projectUnit);
  if (t.fieldDescriptions) memcpy(t.fieldDescriptions, &stores.descriptions, kFieldDescriptionsSize);
  ProjectSettingsRecord* settings = ond.project_settings;
  const uint8_t currentField = settings ? settings->current_field : 0;
  t.anyMarked = 0;
  t.groupLevel = 0;
  SetWalkRunFlag(1);
  int stopped = ForEachFieldGroup(AddFieldGroupBranch, FillFieldCallback, 0, 1);
  if (!stopped) {
    HTREEITEM root = reinterpret_cast<HTREEITEM>(SendMessageA(t.tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    if (t.anyMarked) SetImage(root, kImageProjectMarked, kImageProjectMarked);
    if (currentField >= 1 && FieldStatus(currentField - 1) == kFieldExists && t.fieldItems[currentField - 1]) {
      HTREEITEM item = t.fieldItems[currentField - 1];
      SendMessageA(t.tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
      Expand(item);
    } else {
      SendMessageA(t.tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(root));
      t.treeParam = -1;
    }
    t.treeFilled = 1;
    EnableWindow(GetDlgItem(t.window, kNavigatorButton), TRUE);
  }
  if (stores.fieldOpen) {
    DataBaseUnitClose(stores.fieldUnit);
    stores.fieldOpen = false;
  }
  if (common::TechnicalPlans().open) {
    DataBaseUnitClose(common::TechnicalPlanUnit());
    common::TechnicalPlans().open = false;
  }
  if (settings) settings->current_field = currentField;
}

}  // namespace

int MakePageTreeParam(int field, int sub, int branch) {
  return (field & 0xFF) | ((sub & 0xFF) << 8) | ((branch & 0x1F) << 16);
}

int OpenTreeFieldData(HWND owner, int field) {
  Ond& ond = TheOnd();
  ProjectSettingsRecord* s = ond.project_settings;
  if (!s) return 1;
  common::ProjectStoreState& stores = common::Stores();
  s->current_field = static_cast<uint8_t>(field);
  stores.fieldOpen = false;
  ond.field_store_writable = 0;
  const SystemStateBlock* state = ond.system_state;
  std::string project = state ? SlotText(state->project_name, sizeof state->project_name) : "";
  if (field == 0) {
    StrovanBoxQuestion(owner, Resources(), 53, project.c_str(), 16, 0);
    return 1;
  }
  ReadCurrentFieldHeader(stores.projectUnit);
  const FieldHeaderRecord& h = stores.fieldHeader;
  if (h.state != kFieldExists) {
    StrovanBoxQuestion(owner, Resources(), 54, (project + " - :" + SlotText(h.id, sizeof h.id)).c_str(), 16, 0);
    return 1;
  }
  if (OpenFieldDataFileForRead(owner, 1) != 0) return 1;
  ond.field_state = 0;
  // The plan state only: the plan-marker set belongs to the running module and stays as it is.
  LoadFieldPlanState(0);
  return 0;
}

void ShowPageTreeStatus(HWND dialog) {
  PageTreeState& t = PageTree();
  HWND status = GetDlgItem(dialog, kStatusText);
  std::string text;
  if (t.rowCount == 0) {
    ListControlDesc& desc = PageTreeListDesc();
    desc.item_count = 0;
    ListControlShowSelected(t.list, &desc);
    t.rowCount = 1;
    text = PageTreeText(281);
  } else {
    char line[300] = {0};
    snprintf(line, sizeof line, PageTreeText(282).c_str(), t.rowCount);
    text = line;
    if (IsDiffrent(4)) {
      text += "   ---   ";
      if (t.comparedCount > 0) {
        snprintf(line, sizeof line, PageTreeText(283).c_str(), t.comparedCount);
        text += line;
      } else {
        text += PageTreeText(284);
      }
    }
    if (t.list) EnableWindow(t.list, TRUE);
  }
  SetWindowTextA(status, text.c_str());
}

DWORD WINAPI FillProjectTreeThread(LPVOID) {
  PageTreeState& t = PageTree();
  Ond& ond = TheOnd();
  const HWND window = t.window;
  HWND status = GetDlgItem(window, kStatusText);
  ShowWindow(status, SW_HIDE);
  if (t.animation) {
    SendMessageA(t.animation, ACM_OPENA, reinterpret_cast<WPARAM>(Resources()),
                 reinterpret_cast<LPARAM>(MAKEINTRESOURCEA(kAnimationClip)));
    ShowWindow(t.animation, SW_SHOW);
    SendMessageA(t.animation, ACM_PLAY, static_cast<WPARAM>(-1), MAKELPARAM(0, 0xFFFF));
  }
  EnableWindow(GetDlgItem(window, kNavigatorButton), FALSE);
  ClearListRows();
  if (!t.treeFilled) {
    ClearAllPageLists();
    TreeViewDeleteAll(t.tree);
    memset(t.branchFilled, 0, sizeof t.branchFilled);
    memset(t.fieldItems, 0, sizeof t.fieldItems);
    memset(t.groupInserted, 0, sizeof t.groupInserted);
  }
  t.groupLevel = 0;
  const SystemStateBlock* state = ond.system_state;
  if (!state || !IsUsableProjectName(state->project_name, sizeof state->project_name)) {
    // No project (or a name that is no plain name, which the tree never builds a path from).
    ShowRedRoot(PageTreeText(285));
  } else if (t.selfOpen) {
    char folder[MAX_PATH];
    InstallationPath("ZarvoWin32\\", folder, sizeof folder);
    ApplDllVezMu* host = Host();
    if (DataBaseStart(window, host ? host->language_code : "", folder) >= 0) {
      char name[sizeof state->project_name + 1] = {0};
      memcpy(name, state->project_name, sizeof state->project_name);
      char path[MAX_PATH];
      MakeProjectAllFilePath(name, ".Let", path);
      DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
      if (DataBaseUnitOpen(common::Stores().projectUnit, path, 0) >= 0) {
        FillFromProject();
        DataBaseUnitClose(common::Stores().projectUnit);
        common::Stores().projectOpen = false;
      }
      DataBaseStop();
    }
  } else {
    Borrowed borrowed;
    Borrow(borrowed);
    FillFromProject();
    GiveBack(borrowed);
  }
  t.fillerRunning = 0;
  if (t.stopRequest) PostMessageA(window, WM_COMMAND, IDOK, 0);
  ShowPageTreeStatus(window);
  int held = t.heldCommand.exchange(0);
  if (held) PostMessageA(PageTreeFrameWindow(), WM_COMMAND, static_cast<WPARAM>(held), 0);
  if (t.animation) {
    SendMessageA(t.animation, ACM_STOP, 0, 0);
    ShowWindow(t.animation, SW_HIDE);
  }
  ShowWindow(status, SW_SHOW);
  return 0;
}

}  // namespace hubrix
