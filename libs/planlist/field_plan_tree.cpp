// The field plan list's tree and its fill threads: the facility's fields as nodes, under each
// field the page lists of its plan kinds that have pages, the pages themselves as page entries
// and list rows. The threads drive the dialog's controls with SendMessage and stop at the next
// field or plan kind once the dialog-open word is cleared.
#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <hubrix/technical_plans.h>
#include <tabulon.h>
#include <windows.h>

#include "common/base/module_state.h"
#include "common/lists/tab_tree_tools.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_source.h"
#include "common/pages/technical_plan_store.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/titleblock/stamp_data.h"
#include "libs/planlist/field_plan_list.h"
#include "records/ond.h"

namespace planlist {

namespace {

constexpr int kTreeFieldExists = 2;
constexpr int kAnimationClip = 1001;

// Images of the tree (the order of the image list).
enum Image {
  // Where AddNode or SetImage is used, a number stands for a pair: 3 is passed together with 4.
  // The marked pair of a field, plan, place or technical group lies 9 above the plain one (3 and
  // 12, 5 and 14), so a new image in between would shift both. 9, 18, 19 and 20 are passed twice
  // instead and have no partner.
  kImageField = 1,
  kImagePlan = 3,
  kImagePlace = 5,
  kImageTechnical = 7,
  kImageProjectMarked = 9,
  kImageFieldMarked = 10,
  kImagePlanMarked = 12,
  kImagePlaceMarked = 14,
  kImageTechnicalMarked = 16,
  kImageEmptyField = 18,
  kImageUnfilledField = 19,
  kImageUnfilledMarked = 20,
};

std::string TreeText(int id) {
  char text[256] = {0};
  VrSysString(id, text, sizeof text);
  return text;
}

// A slot that fills its whole width has no terminator, so the length is limited by width and not
// left to the string constructor.
std::string TreeSlot(const char* slot, size_t width) { return std::string(slot, strnlen(slot, width)); }

bool Open() { return PlanList().open.load() != 0; }

// The place in the tree is given by level, not by a parent handle, so a group node has to be added
// before its lists and a field before its groups.
HTREEITEM AddNode(const std::string& text, int level, int image, int value) {
  return TreeViewAddLevelItem(PlanList().tree, text.c_str(), level, image, image + 1, value);
}

// A null item is a group that was never made because none of its lists had pages.
void SetImage(HTREEITEM item, int image) {
  if (item) TreeViewSetItemImage(PlanList().tree, item, image, image + 1);
}

void Expand(HTREEITEM item) {
  if (item) SendMessageA(PlanList().tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
}

// The index is the field number less one: 254 is field 255.
bool FieldExists(int index) {
  return index >= 0 && index < 255 && common::Stores().descriptions.field_state[index] == kTreeFieldExists;
}

void PlayAnimation(bool on) {
  HWND animation = PlanList().animation;
  if (!animation) return;
  if (on) {
    SendMessageA(animation, ACM_OPENA, 0, reinterpret_cast<LPARAM>(MAKEINTRESOURCEA(kAnimationClip)));
    ShowWindow(animation, SW_SHOW);
    // A repeat count of -1 loops the clip until ACM_STOP; the range from 0 to -1 runs from the
    // first frame to the last.
    SendMessageA(animation, ACM_PLAY, static_cast<WPARAM>(-1), MAKELPARAM(0, static_cast<WORD>(-1)));
  } else {
    SendMessageA(animation, ACM_STOP, 0, 0);
    ShowWindow(animation, SW_HIDE);
    // Opening with a null name closes the clip, so the next start opens it afresh.
    SendMessageA(animation, ACM_OPENA, 0, 0);
  }
}

// The filling of one field's page lists: the list rows go to the dialog's list.
struct BranchFill {
  // One BranchFill passes through all kinds of a field. Its rows start from the dialog's running
  // counts and FillFieldPlanTree writes them back, so several fields filled in one go share one
  // list.
  int field;
  HTREEITEM fieldItem;
  common::PageEntryRows rows;
  int marked = 0;  // a list of the field shows differences
  // Set once a list with pages was added; it decides whether the field node is expanded and
  // whether it may get the empty image.
  bool anyList = false;
};

// The pages of the selected source: entries, rows and the node. The node, or null without pages.
HTREEITEM AddListNode(BranchFill& b, int listKind, int number, const std::string& text, int level, int key,
                      int image, int imageMarked, int* groupMarked) {
  // Works on the page list selected last, so the caller's SetPageListKind call must come first.
  // The counts are loaded here again because FillSimpleKind comes without asking HasPages.
  LoadPlanPageCounts();
  if (common::Pages().pageCount <= 0) return nullptr;
  LoadPlanStampData();
  // The entries go in before the node, since the result decides whether the node gets the plain or
  // the marked image.
  const int m = common::AddExternalPageEntries(listKind, number, &b.rows);
  if (m) {
    b.marked = 1;
    // Null for the simple kinds: they hang directly under the field and have no group to mark.
    if (groupMarked) *groupMarked = 1;
  }
  b.anyList = true;
  return AddNode(text, level, m ? imageMarked : image, key);
}

// A group node, made before the first of its lists that has pages.
struct Group {
  HTREEITEM item = nullptr;
  // Collected while the lists are added. The group node already exists by then, so its image is
  // exchanged after the loop.
  int marked = 0;
};

bool HasPages() {
  LoadPlanPageCounts();
  return common::Pages().pageCount > 0;
}

void FillCircuitKinds(BranchFill& b) {
  Group group;
  for (int k = 1; k <= 4 && Open(); ++k) {
    SetPageListKind1To4(k);
    if (!HasPages()) continue;
    // Made at the first kind with pages, so a field without circuit pages shows no empty group.
    if (!group.item) group.item = AddNode(TreeText(288), 2, kImagePlan, common::MakeTreeNodeKey(b.field, 12, 0));
    AddListNode(b, k, 0, TreeText(common::kExternalListKinds[k].treeText), 3, common::MakeTreeNodeKey(b.field, k + 1, 0),
                kImagePlan, kImagePlanMarked, &group.marked);
  }
  if (group.marked) SetImage(group.item, kImagePlanMarked);
}

void FillPlaceKinds(BranchFill& b) {
  const FieldPlanListState& p = PlanList();
  // On failure nothing is kept, so this return needs no FreeSzerhelyRecords; the way through the
  // loop ends with it.
  if (LoadSzerhelyRecords() < 0) return;
  BuildSzerhelyIndex();
  Group group;
  const common::PlanDataState& data = common::PlanData();
  for (int position = 1; position <= data.placeCount && Open(); ++position) {
    const MountingPlaceRecord* record = common::PlaceAt(position);
    // Place numbers outside 1 to 255 are left out, which also keeps number - 1 below from going
    // negative.
    if (!record || record->place_number < 1 || record->place_number > 255) continue;
    const int number = record->place_number;
    // Fresh for each place: its node is made by the first of the two lists with pages, and its
    // mark covers these two only.
    Group place;
    for (int listKind : {5, 6}) {
      if (!Open()) break;
      if (p.profile.selectPlaceList) p.profile.selectPlaceList(listKind, position, number);
      else if (listKind == 5) SetPageListKind10(number);
      else SetPageListKind8(number);
      if (!HasPages()) continue;
      if (!group.item) group.item = AddNode(TreeText(293), 2, kImagePlace, common::MakeTreeNodeKey(b.field, 13, 0));
      if (!place.item) {
        char sign[64] = {0};
        AppendPlaceSign(sign);
        const std::string label = sign + TreeSlot(record->designation, sizeof record->designation) + " " +
                                  TreeSlot(record->name, sizeof record->name);
        place.item = AddNode(label, 3, kImagePlace, common::MakeTreeNodeKey(b.field, 14, number));
      }
      // The entries take the place number counted from 0, the node key takes it as it is: place 12
      // gives 11 for the entries and 12 in the key.
      AddListNode(b, listKind, number - 1, TreeText(common::kExternalListKinds[listKind].treeText), 4,
                  common::MakeTreeNodeKey(b.field, listKind + 1, number), kImagePlan, kImagePlanMarked, &place.marked);
    }
    // A difference climbs from the list to the place and from there to the group; AddListNode has
    // already marked the field.
    if (place.marked) {
      SetImage(place.item, kImagePlaceMarked);
      group.marked = 1;
    }
  }
  if (group.marked) SetImage(group.item, kImagePlaceMarked);
  FreeSzerhelyRecords();
}

void FillTechnicalPlans(BranchFill& b, int index) {
  FieldPlanListState& p = PlanList();
  if (OpenTechnicalPlanDataBase(p.dialog, 0, 0) != 0 || !common::TechnicalPlans().open) return;
  LoadTechnicalPlanList(0);
  if (index == kCommonPlansIndex) {
    PlanEngineerRecord engineer;
    // Read for field 255 only, and taken over only when the record can be read and its tag is not
    // empty; otherwise the values found earlier stay.
    if (ReadPlanEngineerRecord(common::TechnicalPlanUnit(), &engineer) >= 0 && engineer.tag[0]) {
      p.communicationPlan = engineer.communication_plan;
      p.communicationPage = engineer.communication_page;
    }
  }
  Group group;
  const common::TechnicalPlanState& plans = common::TechnicalPlans();
  // The count is also held against the array size, so a larger count can't read past the plans.
  for (int i = 0; i < plans.count && i < common::kMaxTechnicalPlans && Open(); ++i) {
    const int plan = plans.plans[i];
    if (plan < 0 || plan > 254) continue;
    SetPageListKind12(plan);
    if (!HasPages()) continue;
    if (!group.item) group.item = AddNode(TreeText(297), 2, kImageTechnical, common::MakeTreeNodeKey(b.field, 15, 0));
    // The label shows the drawing number of this very plan, so its stamp has to be loaded before
    // the label is built; AddListNode loads it only afterwards.
    LoadPlanStampData();
    const std::string label =
        "'" + TreeSlot(common::PlanStamp().drawing_number, sizeof common::PlanStamp().drawing_number) + "' " + TreeText(300);
    // The key holds plan + 1, so plan 0 becomes 1 and differs from the 0 of nodes without a
    // number.
    AddListNode(b, 8, plan, label, 3, common::MakeTreeNodeKey(b.field, 9, plan + 1), kImagePlan, kImagePlanMarked,
                &group.marked);
  }
  if (group.marked) SetImage(group.item, kImageTechnicalMarked);
  // The technical plans belong to one field. Closing the unit and clearing the flag lets the next
  // field open its own.
  DataBaseUnitClose(common::TechnicalPlanUnit());
  common::TechnicalPlans().open = false;
}

// The simple kinds under the field node (0, 7, 9, 10).
void FillSimpleKind(BranchFill& b, int listKind) {
  // Tests the stop word itself, so FillFieldPlanTree can call it without a test of its own.
  if (!Open()) return;
  switch (listKind) {
    case 0: SetPageListKind16(); break;
    case 7: SetPageListKind6(); break;
    case 9: SetPageListKind18(); break;
    default: SetPageListKind20(); break;
  }
  // The key kind is the list kind plus one: list kind 0 gives 1, because key kind 0 already
  // belongs to the field node.
  AddListNode(b, listKind, 0, TreeText(common::kExternalListKinds[listKind].treeText), 2,
              common::MakeTreeNodeKey(b.field, listKind + 1, 0), kImagePlan, kImagePlanMarked, nullptr);
}

void ClearListRows() {
  FieldPlanListState& p = PlanList();
  if (p.list) SendMessageA(p.list, LVM_DELETEALLITEMS, 0, 0);
  p.rows = p.differing = 0;
  p.desc.item_count = 0;
  p.desc.current_item = -1;
}

void StartFillShow() {
  FieldPlanListState& p = PlanList();
  ShowWindow(GetDlgItem(p.dialog, kPlanListStatus), SW_HIDE);
  PlayAnimation(true);
}

// What every fill thread does at its end.
void FinishFill() {
  FieldPlanListState& p = PlanList();
  HWND dialog = p.dialog;
  p.desc.item_count = p.rows;
  p.desc.current_item = -1;
  ListControlShowSelected(p.list, &p.desc);
  ShowFieldPlanListStatus(dialog);
  EnableWindow(GetDlgItem(dialog, kPlanListDifferences), p.anyDifference ? TRUE : FALSE);
  common::ProjectStoreState& stores = common::Stores();
  // Closes a field unit that is still flagged open before the current field is switched back.
  if (stores.fieldOpen) {
    DataBaseUnitClose(stores.fieldUnit);
    stores.fieldOpen = false;
  }
  // The filling made other fields current; the one from the opening of the dialog has to be back
  // before its plan state is loaded.
  SetListField(p.rememberedField);
  if (Ond* ond = common::Module().ond) ond->field_state = 0;
  LoadFieldPlanState(0);
  // Cleared only after the field is restored, so whoever waits for the filling finds the old
  // current field again.
  p.running = 0;
  // After a stop the dialog is told that the thread has finished. The message is posted, so the
  // thread doesn't wait for the dialog to handle it.
  if (!Open()) PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  PlayAnimation(false);
  ShowWindow(GetDlgItem(dialog, kPlanListStatus), SW_SHOW);
}

void StartThread(LPTHREAD_START_ROUTINE body) {
  FieldPlanListState& p = PlanList();
  // Closing the handle doesn't end a thread, it only gives up the reference to the earlier one.
  // Start only when no filling runs: the threads share the rows, the page list selection and the
  // current field.
  if (p.thread) {
    CloseHandle(p.thread);
    p.thread = nullptr;
  }
  common::StartBelowNormalThread(body, nullptr, &p.running, &p.thread);
}

}  // namespace

FieldPlanListState& PlanList() {
  static FieldPlanListState state;
  return state;
}

int FillFieldPlanTree(int index, HTREEITEM item) {
  FieldPlanListState& p = PlanList();
  if (index < 0 || index >= 255) return 0;
  const int field = index + 1;
  common::ProjectStoreState& stores = common::Stores();
  char sign[64] = {0};
  AppendFieldSign(sign);
  const ProjectFieldDescriptions& d = stores.descriptions;
  const std::string text = sign + TreeSlot(stores.fieldTable.field_ids[index], sizeof stores.fieldTable.field_ids[0]) +
                           " " +
                           (p.profile.fieldNodeDescription ? TreeSlot(d.descriptions[index], sizeof d.descriptions[0])
                                                           : TreeSlot(d.names[index], sizeof d.names[0]));
  const int value = common::MakeTreeNodeKey(field, 0, 0);
  HTREEITEM node = item;
  if (item == nullptr || item == reinterpret_cast<HTREEITEM>(-1)) {
    // Only a new node can stay unfilled. With fillOnDemand and field 3 remembered, fields 1 and 2
    // get bit 28 and no pages, while field 3 is filled at once.
    const bool unfilled = item == nullptr && p.profile.fillOnDemand && field != p.rememberedField;
    node = AddNode(text, 1, kImageField, unfilled ? value | kUnfilledNode : value);
    p.fieldItems[index] = node;
    if (unfilled) {
      const int image = p.pageFiles[index] ? kImageUnfilledMarked : kImageUnfilledField;
      TreeViewSetItemImage(p.tree, node, image, image);
      return 0;
    }
  } else {
    // Writes the value without bit 28, so the node no longer counts as unfilled.
    TreeViewSetItemParam(p.tree, node, value);
    // Makes this node the current one of level 1, so the lists added at level 2 go under it and
    // not under the field added last.
    common::TreeViewSetLevelItem(1, node);
  }
  BranchFill b{field, node, {p.list, p.rows, p.differing}};
  if (Open()) {
    SetListField(field);
    // If the field can't be opened, no list is added and the node only gets its image below.
    if (OpenMezoDataOnlyForRead(field, stores.fieldUnit) == 0) {
      stores.fieldOpen = true;
      FillSimpleKind(b, 0);
      const bool circuits = !(p.profile.commonPlansWithoutCircuits && index == kCommonPlansIndex);
      if (circuits && Open()) FillCircuitKinds(b);
      if (circuits && Open()) FillPlaceKinds(b);
      FillSimpleKind(b, 7);
      if (Open()) FillTechnicalPlans(b, index);
      FillSimpleKind(b, 9);
      FillSimpleKind(b, 10);
      DataBaseUnitClose(stores.fieldUnit);
      stores.fieldOpen = false;
    }
  }
  p.rows = b.rows.rows;
  p.differing = b.rows.differing;
  p.desc.item_count = p.rows;
  if (b.marked) {
    // Remembered beyond this filling: when the tree is rebuilt, the unfilled node of this field
    // shows the marked image at once.
    p.pageFiles[index] = 1;
    TreeViewSetItemImage(p.tree, node, kImageFieldMarked, kImageFieldMarked + 1);
  } else if (!b.anyList && (field == p.rememberedField || !p.profile.fillOnDemand)) {
    TreeViewSetItemImage(p.tree, node, kImageEmptyField, kImageEmptyField);
  } else {
    // Also replaces the unfilled image of a node that was filled on demand.
    TreeViewSetItemImage(p.tree, node, kImageField, kImageField + 1);
  }
  if (b.anyList) Expand(node);
  // Comes after the lists are added and the counts written back, because the selection notifies
  // the dialog before SendMessage returns.
  if (field == p.rememberedField) SendMessageA(p.tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(node));
  return b.marked;
}

DWORD WINAPI FillAllFieldPlanTrees(LPVOID) {
  FieldPlanListState& p = PlanList();
  StartFillShow();
  ClearListRows();
  common::ResetExternalPageEntries();
  p.anyDifference = 0;
  p.shownKey = -1;
  TreeViewDeleteAll(p.tree);
  // The item handles died with the tree's nodes.
  memset(p.fieldItems, 0, sizeof p.fieldItems);
  const common::ProjectStoreState& stores = common::Stores();
  HTREEITEM root = AddNode(TreeSlot(stores.header.name, 37), 0, 0, 0);
  // Field 255 goes first and so stands above the others; the loop below ends before its index.
  if (FieldExists(kCommonPlansIndex) && Open() && FillFieldPlanTree(kCommonPlansIndex, nullptr)) p.anyDifference = 1;
  for (int i = 0; i < kCommonPlansIndex && Open(); ++i)
    if (FieldExists(i) && FillFieldPlanTree(i, nullptr)) p.anyDifference = 1;
  if (p.anyDifference) TreeViewSetItemImage(p.tree, root, kImageProjectMarked, kImageProjectMarked);
  // Expanded last, since a node without children can't be expanded.
  Expand(root);
  FinishFill();
  return 0;
}

DWORD WINAPI FieldPlanListThread(LPVOID) {
  FieldPlanListState& p = PlanList();
  StartFillShow();
  ClearListRows();
  // The result only raises anyDifference and never clears it: the other fields of the tree keep
  // their marks.
  if (FillFieldPlanTree(p.threadField - 1, p.threadItem)) {
    p.anyDifference = 1;
    HTREEITEM root = reinterpret_cast<HTREEITEM>(SendMessageA(p.tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    TreeViewSetItemImage(p.tree, root, kImageProjectMarked, kImageProjectMarked);
  }
  p.shownKey = common::MakeTreeNodeKey(p.threadField, 0, 0);
  FinishFill();
  return 0;
}

void StartFieldPlanListThread(HTREEITEM item) {
  FieldPlanListState& p = PlanList();
  // The thread gets no parameter, so item and field must be stored before it starts. The field is
  // the current one, which the caller has to set beforehand.
  p.threadItem = item;
  p.threadField = ListField();
  StartThread(FieldPlanListThread);
}

void StartFirstFieldPlanFill() { StartThread(FillAllFieldPlanTrees); }

bool WaitForFieldPlanFill(DWORD ms) {
  FieldPlanListState& p = PlanList();
  for (DWORD waited = 0; p.running; waited += 2) {
    if (waited >= ms) return false;
    MSG m;
    // Peeking delivers messages sent from other threads even though it removes nothing. Without it
    // the fill thread would hang in SendMessage while this thread waits for it, and neither would
    // go on.
    PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE);
    // Waiting on the handle returns as soon as the thread ends, not only after the 2 ms.
    if (p.thread) WaitForSingleObject(p.thread, 2);
    else Sleep(2);
  }
  return true;
}

bool PumpUntilFieldPlanListFilled(int rounds) {
  FieldPlanListState& p = PlanList();
  // Bit 8 is asked for as well, because running is also 0 before the first filling has started.
  for (int i = 0; i < rounds && (!(p.windowBits & 8) || p.running); ++i) {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    WaitForFieldPlanFill(2);
  }
  return (p.windowBits & 8) && !p.running;
}

}  // namespace planlist
