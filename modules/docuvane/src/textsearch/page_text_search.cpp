/*
 * Gathers the text records of the project pages in scope into the host's translation list, writes
 * edited ones back, and jumps to a picked one. StartPageTextSearch registers the callbacks and
 * opens the host dialog; the dialog calls RunPageTextSearch, which runs a collecting or an
 * applying worker thread behind the progress dialog. Collecting walks the pages twice, first to
 * count and then to read, while a result tree grows alongside. Applying groups the changed
 * elements by page and rewrites records in place. Run counters, the tree and the progress state
 * are shared at file level, so one run at a time is allowed.
 */
#include "textsearch/page_text_search.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/launcher.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <tabulon.h>

#include "batch/batch_dialogs.h"
#include "batch/batch_run.h"
#include "batch/batch_walk.h"
#include "common/lists/field_groups.h"
#include "common/lists/tab_tree_tools.h"
#include "common/pages/external_page_entries.h"
#include "common/pages/page_manager.h"
#include "common/pages/technical_plan_store.h"
#include "common/pages/text_search.h"
#include "common/project/designation_tools.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/stamp_data.h"
#include "core/docuvane_state.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/ond.h"
#include "libs/planregistry/plan_type_order.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace docuvane {

// The index in this table is the list code stored in each element, so the order must match
// kListTreeTitles and the switch in GoToTranslateElement. Codes 3 and 4 share a switch command and
// are told apart there by chart_kind.
const TextSearchListCode kListCodes[11] = {
    {16, 1119, 32104}, {1, 1111, 32105}, {2, 1112, 32106}, {3, 1113, 32107}, {4, 1114, 32107}, {10, 1117, 32108},
    {8, 1118, 32109},  {6, 1115, 32110}, {12, 1116, 32111}, {18, 1120, 32112}, {20, 1121, 32113},
};

// Kind 10 gives code 5 and kind 12 gives code 8; a kind missing from the table, such as 5, gives
// -1, which callers must expect.
int ListCodeOfKind(int planKind) {
  for (int code = 0; code < 11; ++code)
    if (kListCodes[code].planKind == planKind) return code;
  return -1;
}

PageTextSearchRun& PageTextSearch() {
  static PageTextSearchRun run;
  return run;
}

namespace {

constexpr int kTranslationDialogMode = 2;
constexpr int kCollectMode = 3;
constexpr int kTextSearchTree = 8001;
constexpr int kShowRecordCommand = 658;
constexpr int kElementTextLimit = 127;
// Set in the host's system_flags for the length of a run and cleared again by EndTextSearchRun.
constexpr int32_t kSearchNoScreenOutput = 0x10;

DrawingSettingsBlock* TextSearchDrawing() { return Host() ? Host()->drawing_settings : nullptr; }

// The source need not be terminated, as length bounds the read. The output is cut to size - 1
// characters and always terminated, so size must be at least 1: a 35 byte buffer takes 34
// characters.
void CopyTextSearchText(char* out, size_t size, const char* text, size_t length) {
  const size_t n = std::min(size - 1, strnlen(text, length));
  memcpy(out, text, n);
  out[n] = 0;
}

int TextSearchField() { return Settings() ? Settings()->current_field : 0; }

// The field sign and the current field's designation.
std::string TextSearchFieldText() {
  char text[96] = {0};
  AppendFieldSign(text);
  const int field = TextSearchField();
  // Fields count from 1 and the table from 0. With field 0, which stands for missing settings too,
  // only the sign is returned.
  if (field >= 1 && field <= 255) {
    const char* id = common::Stores().fieldTable.field_ids[field - 1];
    strncat(text, id, strnlen(id, sizeof common::Stores().fieldTable.field_ids[0]));
  }
  return text;
}

// A field's node: its sign and designation, then its description.
std::string TextSearchFieldNodeText() {
  std::string text = TextSearchFieldText() + " ";
  const ProjectFieldDescriptions& d = common::Stores().descriptions;
  const int field = TextSearchField();
  if (field >= 1 && field <= 255)
    text.append(d.descriptions[field - 1], strnlen(d.descriptions[field - 1], sizeof d.descriptions[0]));
  return text;
}

// The central text of a page tree title.
std::string TextSearchTreeTitle(int id) {
  char text[256] = {0};
  VrSysString(id, text, sizeof text);
  return text;
}

// The page tree titles of the list codes (central texts; code 8 follows the plan's name).
constexpr int kListTreeTitles[11] = {287, 289, 290, 291, 292, 294, 295, 296, 300, 298, 299};

// The nodes of the result tree, one field and list after the other as the walk meets them, each
// with its tree node key: the root, the field, the circuit, places and technical plan headers,
// the place and the list.
struct TextSearchTree {
  HWND tree = nullptr;
  // The -1 values match no real field, kind or index, so the first page met always opens new
  // nodes.
  int field = -1;
  int kind = -1;
  int index = -1;
  bool circuitHeader = false, placeHeader = false, planHeader = false;
  int place = -1;
  int group = -1;            // the group of the last field met (65: none)
  int fieldLevel = 1;        // 2 once a group node was added
  bool withGroups = false;   // the project has field groups
  int scope = 0;
  std::set<int> withPages;   // the fields the counting pass met pages of

  HTREEITEM root = nullptr, lastGroup = nullptr;
  std::vector<std::pair<int, HTREEITEM>> fieldItems;

  // The key takes the field from the member and the group through FieldGroupBits, so both must be
  // up to date before a node is added. Without a tree nothing is added and the result is null.
  HTREEITEM Add(const std::string& text, int level, int image, int selected, int code, int number) {
    if (!tree) return nullptr;
    return TreeViewAddLevelItem(tree, text.c_str(), level, image, selected,
                                common::MakeTreeNodeKey(field, code, number, FieldGroupBits()));
  }
  HTREEITEM Add(const std::string& text, int level, int image, int code, int number) {
    return Add(text, level, image, image + 1, code, number);
  }
  // At the end of a search: every field opened, the shown field's node selected, and the last
  // group (the root without groups) opened.
  void Finish(int shownField) {
    if (!tree) return;
    for (const std::pair<int, HTREEITEM>& f : fieldItems) {
      SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(f.second));
      if (f.first == shownField) SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(f.second));
    }
    SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(lastGroup ? lastGroup : root));
  }
  // Group 3 gives 4, while 0 is kept for a project without groups or before the first group is
  // met. FillElement stores the same value in the element, so elements and tree nodes carry
  // matching group bits.
  int FieldGroupBits() const { return withGroups && group > 0 ? group + 1 : 0; }
  void Start(HWND dialog) {
    tree = dialog ? GetDlgItem(dialog, kTextSearchTree) : nullptr;
    field = kind = index = place = group = -1;
    fieldLevel = 1;
    withPages.clear();
    fieldItems.clear();
    root = lastGroup = nullptr;
    withGroups = false;
    for (int slot = 0; slot < common::fieldgroups::kGroupSlots; ++slot) {
      const common::fieldgroups::FieldGroupSlot* g = common::fieldgroups::GroupSlot(slot);
      withGroups = withGroups || (g && g->order > 0);
    }
    scope = Settings() ? Settings()->DocumentPageScope : 0;
    // Without a dialog there is no tree, yet the state above must still be reset: Page goes on
    // tracking the group, and FillElement reads it for each element.
    if (!tree) return;
    TreeViewDeleteAll(tree);
    root = TreeViewAddLevelItem(tree, CurrentProjectName(), 0, 0, 0, 0);
  }
  void Count() { withPages.insert(TextSearchField()); }
  // Every existing field of the group has selected pages.
  bool GroupWhole(int g) const {
    // Stays false when the group has no existing field at all, so an empty group never counts as
    // whole.
    bool any = false;
    for (int i = 0; i < common::fieldgroups::kFields; ++i) {
      if (common::fieldgroups::FieldType(i) != common::fieldgroups::kPlannedField) continue;
      const int of = common::fieldgroups::FieldGroupOf(i);
      // For the no-group case every field that belongs to a group is passed over; otherwise every
      // field outside group g is.
      if ((g == common::fieldgroups::kNoGroup ? of > 0 : of != g)) continue;
      // The set holds field numbers counted from 1, while i counts from 0.
      if (!withPages.count(i + 1)) return false;
      any = true;
    }
    return any;
  }
  // The group node above a field of another group than the last one: over the current page or
  // field always, over all fields only when none of the group's fields is without pages.
  void GroupNode(int fieldNumber) {
    const int of = common::fieldgroups::FieldGroupOf(fieldNumber - 1);
    const int g = of > 0 ? of : common::fieldgroups::kNoGroup;
    if (g == group) return;
    // Stored before the scope test, so that FieldGroupBits is right for the field's elements even
    // when no group node is shown.
    group = g;
    // GroupWhole needs the complete set of fields with pages, which is why the counting pass has
    // to finish before the first node is built.
    if (scope >= 2 && !GroupWhole(g)) return;
    const common::fieldgroups::FieldGroupSlot* slot =
        g == common::fieldgroups::kNoGroup ? nullptr : common::fieldgroups::GroupSlot(g - 1);
    // The group's node names no field.
    const int kept = field;
    field = 0;
    if (g == common::fieldgroups::kNoGroup) {
      // The literal is split after \xF5 because a hex escape swallows all hex digits that follow,
      // and the c of the next word is one.
      lastGroup = Add("Mez\xF5k, amelyek nincsenek mez\xF5" "csoporthoz rendelve!!!", 1, 23, 24, 0, 0);
    } else if (!slot || slot->order <= 0) {
      lastGroup = Add("Mez\xF5" "csoport hiba!!!", 1, 23, 24, 0, 0);
    } else {
      char text[128] = {0};
      AppendFieldGroupSign(text);
      strncat(text, slot->sign, strnlen(slot->sign, sizeof slot->sign));
      strcat(text, " - ");
      strncat(text, slot->name, strnlen(slot->name, sizeof slot->name));
      lastGroup = Add(text, 1, 21, 22, 0, 0);
    }
    field = kept;
    fieldLevel = 2;
  }
  void Page(const BatchPage& page) {
    const int current = TextSearchField();
    // A new field starts its own branch: the kind, index and header marks are reset so that its
    // headers are added afresh, even when its first list equals the last one of the field before.
    if (current != field) {
      field = current;
      kind = index = place = -1;
      circuitHeader = placeHeader = planHeader = false;
      // Must come before the field node is added, since a new group node moves fieldLevel from 1
      // to 2.
      if (withGroups) GroupNode(current);
      fieldItems.push_back({current, Add(TextSearchFieldNodeText(), fieldLevel, 1, 0, 0)});
    }
    // Further pages of the same list and index add nothing, so a list of 40 pages gets a single
    // node.
    if (page.planKind == kind && page.index == index) return;
    kind = page.planKind;
    index = page.index;
    const int code = ListCodeOfKind(kind);
    if (code < 0) return;
    // Node codes are the list code plus 1, which leaves 0 for header, field and group nodes: kind
    // 10 has code 5 and node code 6.
    const int node = code + 1;
    const int level = fieldLevel + 1;
    const std::string title = TextSearchTreeTitle(kListTreeTitles[code]);
    // These kinds share one header per field, added with the first of them. For a field at level 1
    // the header lands on level 2 and the list on level 3.
    if (kind >= 1 && kind <= 4) {
      if (!circuitHeader) Add(TextSearchTreeTitle(288), level, 3, 12, 0);
      circuitHeader = true;
      Add(title, level + 1, 3, node, 0);
    } else if (kind == 10 || kind == 8) {
      if (!placeHeader) Add(TextSearchTreeTitle(293), level, 5, 13, 0);
      placeHeader = true;
      // Kinds 10 and 8 of one place hang below the same place node. This works only while the walk
      // delivers them one after the other, which InSearchOrder arranges.
      if (place != page.index) Add(page.extra, level + 1, 5, 14, page.index + 1);
      place = page.index;
      Add(title, level + 2, 3, node, page.index + 1);
    } else if (kind == 12) {
      if (!planHeader) Add(TextSearchTreeTitle(297), level, 7, 15, 0);
      planHeader = true;
      const char* name = common::PlanStamp().plan_name;
      Add("'" + std::string(name, strnlen(name, sizeof common::PlanStamp().plan_name)) + "' " + title, level + 1, 3,
          node, page.index + 1);
    } else {
      Add(title, level, kind == 16 ? 2 : 3, node, 0);
    }
  }
};

TextSearchTree g_searchTree;
HWND g_searchOwner = nullptr;
int g_searchDone = 0, g_searchTotal = 0;
char g_searchWord[18] = {0};  // "lapon keres....." or the module's string 1203

constexpr int kSearchProgressMessage = 1818, kSearchProgressItem = 1824, kSearchProgressPages = 1823;

void ShowTextSearchProgress(int control, const std::string& text) {
  if (HWND progress = BatchProgressWindow()) SetDlgItemTextA(progress, control, text.c_str());
}

// The built-in word stays when the module string can't be loaded. LoadStringA cuts to the 18 byte
// buffer including the terminator, so the copy always fits.
void LoadSearchProgressWord() {
  strcpy(g_searchWord, "lapon keres.....");
  char text[18] = {0};
  if (Resources() && LoadStringA(Resources(), 1203, text, sizeof text) > 0) strcpy(g_searchWord, text);
}


// The page in hand: its field, plan and list, then its number in the run and in its list.
void ShowSearchPageProgress(const BatchPage& page) {
  const char* plan = common::PlanStamp().plan_name;
  ShowTextSearchProgress(kSearchProgressMessage, TextSearchFieldText() + " " + std::string(plan, strnlen(plan, sizeof common::PlanStamp().plan_name)) +
                                     " :" + page.label);
  char item[64];
  // The page is still in work and g_searchDone counts finished ones, hence the plus 1.
  snprintf(item, sizeof item, "%i. /%5i. ", g_searchDone + 1, page.page);
  ShowTextSearchProgress(kSearchProgressItem, std::string(item) + " " + page.extra + " " + g_searchWord + ".");
}

// The bar of the progress dialog (range 0..1000) one step further.
void StepTextSearchProgress() {
  ++g_searchDone;
  HWND progress = BatchProgressWindow();
  // A total of 0 would divide by zero below. The product is formed in 64 bits so that it can't
  // overflow; 3 of 8 steps give position 375.
  if (!progress || g_searchTotal <= 0) return;
  const int position = static_cast<int>(static_cast<long long>(g_searchDone) * 1000 / g_searchTotal);
  SendDlgItemMessageA(progress, kProgressBar, PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

// Polled between records, elements, pages and passes. CollectSink sets the same flag at the
// element limit, so a full list ends the run just as a cancel does.
bool TextSearchCancelled() { return BatchRun().BatchCancel.load() != 0; }

// The element of one text record of the loaded page; the record is the host's element buffer.
void FillElement(TranslateElement& e, const BatchPage& page, char* address) {
  DrawingSettingsBlock* s = TextSearchDrawing();
  // Zeroing leaves replacement empty and keeps the text terminated, because at most 127 of its 128
  // bytes are filled below.
  memset(&e, 0, sizeof e);
  e.address = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(address));
  int length = s->elementTextLength;
  const int stored = static_cast<int>(strnlen(s->elementText, sizeof s->elementText));
  // The stored length is used only when it lies within the actual text. A length of 200 over 150
  // stored characters becomes 150, and the copy then stops at 127.
  if (length < 0 || length > stored) length = stored;
  memcpy(e.text, s->elementText, static_cast<size_t>(std::min(length, kElementTextLimit)));
  e.layer = static_cast<uint8_t>(get_record_layer());
  e.style = s->elementTextStyle.font_number;
  e.fieldSlot = static_cast<int16_t>(TextSearchField() - 1);
  // A kind without a list turns from -1 into 255 here; the later tests for a code above 10 refuse
  // such an element.
  e.listCode = static_cast<uint8_t>(ListCodeOfKind(page.planKind));
  if (page.planKind == 10 || page.planKind == 8) e.placeSlot = static_cast<uint8_t>(page.index);
  if (page.planKind == 12 && page.index >= 0 && page.index < common::TechnicalPlans().count)
    e.placeSlot = static_cast<uint8_t>(common::TechnicalPlans().plans[page.index] & 0xFF);
  CopyTextSearchText(e.placeText, sizeof e.placeText, page.extra.c_str(), page.extra.size());
  const ApplDllVezMu* host = Host();
  // Layers count from 1 and the name table from 0, so layer 0 leaves the name empty.
  if (host && host->drawing_size && e.layer >= 1)
    memcpy(e.layerName, host->drawing_size->layerNames[e.layer - 1], sizeof e.layerName);
  // The host's length unit and the text's insertion point, which its dialog shows with the text.
  if (host && host->drawing_size)
    CopyTextSearchText(e.hostText, sizeof e.hostText, host->drawing_size->unitText, sizeof host->drawing_size->unitText);
  e.hostPoint[0] = s->elementTextPoint.x;
  e.hostPoint[1] = s->elementTextPoint.y;
  e.page = static_cast<int16_t>(page.page);
  e.fieldGroup = static_cast<uint8_t>(g_searchTree.FieldGroupBits());
  e.pageOffset = static_cast<int16_t>(common::Pages().pageOffset);
  // A marked record gets ClearMark and Change (0x05), an unmarked one SetMark (0x02), and 0x10 is
  // added for the current style. As long as replacement is empty, ElementToApply passes over both
  // combinations, so an element the dialog left untouched is not rewritten.
  uint8_t flags = 0;
  if (s->elementTextStyle.font_number == s->currentTextStyle.font_number) flags = kTranslateSameStyle;
  flags |= s->elementTextStyle.translation_flag ? (kTranslateClearMark | kTranslateChange) : kTranslateSetMark;
  e.flags = flags;
}

// Every text record of one selected page into the host's list; the counting pass only counts.
class CollectSink : public BatchPageSink {
 public:
  void Page(const BatchPage& page) override {
    PageTextSearchRun& run = PageTextSearch();
    // Both passes use this same sink. The first must not load pages or touch the list; it only
    // notes which fields have pages, for GroupWhole.
    if (BatchRun().BatchCounting) {
      g_searchTree.Count();
      return;
    }
    g_searchTree.Page(page);
    ShowSearchPageProgress(page);
    PlanStateRecord* state = PlanState();
    if (!state || !TextSearchDrawing()) return;
    if (page.page == 1 && page.planKind != 12 && page.planKind != 10) LoadEmblemPage(page.planKind, page.page, 1);
    state->current_page = static_cast<int16_t>(page.page);
    ApplDllVezMu* host = Host();
    // The whole previous value is put back after the load, so the run's own setting of this flag
    // survives.
    const int32_t kept = host->system_flags;
    host->system_flags |= kSearchNoScreenOutput;
    LoadPlanPageGraphics();
    host->system_flags = kept;
    DrawingDataAdress(1);
    rewind_record();
    for (int type = next_record(DC_WALK_OTHER_LAYERS, 1); type && !TextSearchCancelled();
         type = next_record(DC_WALK_OTHER_LAYERS, 1)) {
      // Records of other types are passed over, and so is a text whose data can't be read; neither
      // ends the page.
      if (type != DC_REC_TEXT || !record_data_read(DC_REC_TEXT)) continue;
      // The list's limit, counted here or met in the host's list: the run ends with what it has.
      TranslateElement e;
      FillElement(e, page, get_record_adress(DC_ADDRESS_CURRENT));
      if (run.elements >= common::kTextElementLimit || TranslateElemListaAdd(&e, 0) < 0) {
        common::ShowTextElementLimitMessage();
        BatchRun().BatchCancel = 1;
        // Together with the cancel flag this makes the collect report 0, although the elements
        // added so far remain in the host's list. The page that met the limit is not counted in
        // run.pages.
        run.result = 0;
        return;
      }
      ++run.elements;
    }
    ++run.pages;
    StepTextSearchProgress();
  }
};

// The fixed walk order of the search (kind 16, 1..4, the places' kinds 10 and 8 together, 6, the
// technical plans, 18, 20) whatever order the batch output uses.
template <typename Body>
void InSearchOrder(Body body) {
  // The order is shared with the batch output, so it is copied, replaced for the length of body
  // and put back. Counting and collecting must both run inside one call to walk the pages in the
  // same order.
  planregistry::PlanTypeOrder& order = planregistry::PlanTypes();
  const planregistry::PlanTypeOrder kept = order;
  planregistry::ResetPlanTypeOrder(order);
  order.ElrendezSzerel = 1;
  body();
  order = kept;
}

// Of the mark flags, 0x01 alone clears the mark and 0x06 sets it. 0x05 counts only with a
// replacement text, and 0x02 alone means no change.
bool ElementToApply(const TranslateElement& e) {
  if ((e.flags & kTranslateClearMark) && !(e.flags & kTranslateChange)) return true;
  if ((e.flags & kTranslateSetMark) && (e.flags & kTranslateChange)) return true;
  return (e.flags & kTranslateChange) && e.replacement[0] != 0;
}

// The index is the element's position in the host's list. It has to travel with the copy because
// ApplyPage sorts by address and still reports each rewrite under that position.
struct PendingTranslateElement {
  int index;
  TranslateElement element;
};

bool SameElementPage(const TranslateElement& a, const TranslateElement& b) {
  return a.fieldSlot == b.fieldSlot && a.listCode == b.listCode && a.placeSlot == b.placeSlot && a.page == b.page;
}

// The element's field, plan kind, place or plan and page made current; false when it is out of
// range or its field does not open.
bool MakeElementPageCurrent(const TranslateElement& e) {
  // The values come back from the host's list, so they are checked before listCode indexes
  // kListCodes and before the page number is used.
  if (e.fieldSlot < 0 || e.fieldSlot > 254 || e.listCode > 10 || e.page < 1 || e.page > common::kMaxPlanPages)
    return false;
  const int field = e.fieldSlot + 1;
  // OpenFieldData returns 0 on success. The field is opened only when it isn't current already,
  // which spares a reopen for each further page of the same field.
  if (TextSearchField() != field && OpenFieldData(g_searchOwner, field) != 0) return false;
  PlanStateRecord* state = PlanState();
  if (!state) return false;
  const int kind = kListCodes[e.listCode].planKind;
  state->plan_kind = static_cast<uint8_t>(kind);
  // Slots count from 0 and place numbers from 1: slot 4 is place 5.
  if (kind == 10 || kind == 8) state->place_number = static_cast<int16_t>(e.placeSlot + 1);
  if (kind == 12) state->technical_plan_number = e.placeSlot;
  state->current_page = e.page;
  return true;
}

// One element's record rewritten in place when it still is the text that was collected there:
// an earlier rewrite on the page moves the records behind it, and the address alone could name
// another record by then.
bool RewriteElementRecord(const TranslateElement& e) {
  DrawingSettingsBlock* s = TextSearchDrawing();
  char* address = reinterpret_cast<char*>(static_cast<uintptr_t>(e.address));
  DrawingDataAdress(1);
  // Each step depends on the one before, so the chain stops at the first failure. The address may
  // be outdated, and the type is checked again after the read.
  if (!SetIndentJel(address) || !set_record_adress(address) || !record_data_read(DC_REC_TEXT) ||
      s->elementType != DC_REC_TEXT)
    return false;
  // The same limits as in FillElement, so that equal records compare equal; only the first 127
  // characters take part.
  int length = s->elementTextLength;
  const int stored = static_cast<int>(strnlen(s->elementText, sizeof s->elementText));
  if (length < 0 || length > stored) length = stored;
  length = std::min(length, kElementTextLimit);
  if (static_cast<int>(strnlen(e.text, sizeof e.text)) != length || memcmp(s->elementText, e.text, length) != 0)
    return false;
  if ((e.flags & kTranslateClearMark) && !(e.flags & kTranslateChange)) s->elementTextStyle.translation_flag = 0;
  if ((e.flags & kTranslateSetMark) && (e.flags & kTranslateChange)) s->elementTextStyle.translation_flag = 1;
  if ((e.flags & kTranslateChange) && e.replacement[0]) {
    // The 128 bytes are cleared first and at most 127 are filled, so a shorter replacement leaves
    // no rest of the old text and stays terminated.
    memset(s->elementText, 0, sizeof e.text);
    const size_t n = strnlen(e.replacement, kElementTextLimit);
    memcpy(s->elementText, e.replacement, n);
    s->elementTextLength = static_cast<int32_t>(n);
  }
  return common::WriteBackTextRecord();
}

// The elements of one page, the highest address first: a rewrite moves only the records behind
// the one it rewrites, so the ones still to come stay where they were collected.
void ApplyPage(std::vector<PendingTranslateElement>& page) {
  PageTextSearchRun& run = PageTextSearch();
  // The group must hold at least one element; the caller ensures this, since the element that
  // starts a group matches itself. If the page can't be opened, all its elements count as skipped.
  if (!MakeElementPageCurrent(page.front().element)) {
    run.skipped += static_cast<int>(page.size());
    return;
  }
  const TranslateElement& first = page.front().element;
  char number[16];
  // The running page number: an offset of 11 and page 3 show as 14.
  snprintf(number, sizeof number, "%3i.", first.pageOffset + first.page);
  ShowTextSearchProgress(kSearchProgressPages, number);
  ShowTextSearchProgress(kSearchProgressMessage, std::string(number) + " " + g_searchWord + ".");
  char title[33] = {0};
  if (Resources()) LoadStringA(Resources(), static_cast<UINT>(kListCodes[first.listCode].title), title, sizeof title);
  ShowTextSearchProgress(kSearchProgressItem, TextSearchFieldText() + " :" + title + std::string(first.placeText, strnlen(first.placeText, sizeof first.placeText)));
  LoadPlanPageGraphics();
  std::sort(page.begin(), page.end(),
            [](const PendingTranslateElement& a, const PendingTranslateElement& b) { return a.element.address > b.element.address; });
  bool changed = false;
  for (const PendingTranslateElement& p : page) {
    // A cancel ends the loop but not the function, so records already rewritten on this page are
    // still saved below.
    if (TextSearchCancelled()) break;
    if (RewriteElementRecord(p.element)) {
      ++run.applied;
      changed = true;
      SetTranslateElemChange(p.index, "");
    } else {
      ++run.skipped;
    }
    StepTextSearchProgress();
  }
  // The page is stored once after all its rewrites, and not at all when none succeeded.
  if (changed) SavePlanPageGraphics(page.front().element.page);
}

// Both workers finish here, cancelled or not. The field shown before the run is reopened first,
// while the screen flag is still set, and the busy mark falls last, as RunPageTextSearch refuses a
// new run until then.
void EndTextSearchRun(int shownField) {
  if (shownField >= 1 && TextSearchField() != shownField) {
    OpenFieldData(g_searchOwner, shownField);
    CloseFieldStore();
  }
  if (ApplDllVezMu* host = Host()) host->system_flags &= ~kSearchNoScreenOutput;
  State().ModuleWorkerBusy = 0;
}

void PostTextSearchEnd() {
  // Posted rather than sent, so the worker thread doesn't wait for the dialog to handle the
  // command.
  if (HWND progress = BatchProgressWindow()) PostMessageA(progress, WM_COMMAND, 21002, 0);
}

int StoreChosenElementProc(DrawTextsElement* element, int index) {
  (void)element;
  StoreChosenTranslateElement(index);
  return 1;
}

}  // namespace

void BuildTranslateTextTable(TranslateTextTable& table) {
  memset(&table, 0, sizeof table);
  for (int code = 0; code < 11; ++code)
    if (Resources()) LoadStringA(Resources(), static_cast<UINT>(kListCodes[code].title), table.listTitles[code], 33);
  memcpy(table.fieldIds, common::Stores().fieldTable.field_ids, sizeof table.fieldIds);
  // Ends each designation after 16 characters at the latest, whatever the copied table holds in
  // its last byte.
  for (char(&id)[17] : table.fieldIds) id[16] = 0;
}

int CollectPageTextsRun() {
  PageTextSearchRun& run = PageTextSearch();
  run.result = 0;
  run.elements = run.pages = 0;
  LoadSearchProgressWord();
  // The walk changes the current field, so the one on display is remembered for selecting its tree
  // node and for reopening it at the end.
  const int shown = TextSearchField();
  State().ModuleWorkerBusy = 1;
  if (ApplDllVezMu* host = Host()) host->system_flags |= kSearchNoScreenOutput;
  g_searchOwner = State().dialog ? State().dialog : MainWindow();
  // Has to precede the counting pass, because it empties the set that pass fills.
  g_searchTree.Start(State().dialog);
  CollectSink sink;
  InSearchOrder([&sink]() {
    BatchRun().BatchCounting = 1;
    RunBatchPages(0, sink);
    BatchRun().BatchCounting = 0;
    g_searchDone = 0;
    // The page count is known only after the counting pass; it is the full length of the progress
    // bar for the second pass.
    g_searchTotal = BatchRun().BatchPageCount;
    ShowTextSearchProgress(kSearchProgressPages, std::to_string(g_searchTotal));
    if (!TextSearchCancelled()) RunBatchPages(0, sink);
  });
  // A cancelled run keeps result 0 and leaves the tree as far as it got, without opening or
  // selecting nodes.
  if (!TextSearchCancelled()) {
    g_searchTree.Finish(shown);
    ApplPageToolSet(-1, 0, 0);
    run.result = 1;
  }
  EndTextSearchRun(shown);
  return run.result;
}

int ApplyPageTextChangesRun() {
  PageTextSearchRun& run = PageTextSearch();
  run.applied = run.skipped = 0;
  LoadSearchProgressWord();
  const int shown = TextSearchField();
  State().ModuleWorkerBusy = 1;
  if (ApplDllVezMu* host = Host()) host->system_flags |= kSearchNoScreenOutput;
  g_searchOwner = State().dialog ? State().dialog : MainWindow();
  std::vector<PendingTranslateElement> pending;
  const int count = GetTranslateElemNumber();
  SetNextTranslateElem(0);
  // All elements are copied out before anything is rewritten, so the host's read position is no
  // longer needed once pages are being applied.
  for (int i = 0; i < count; ++i) {
    PendingTranslateElement p{i, {}};
    if (!GetNextTranslateElem(&p.element)) break;
    if (ElementToApply(p.element)) pending.push_back(p);
  }
  g_searchDone = 0;
  // Progress counts elements here, not pages as in the collect.
  g_searchTotal = static_cast<int>(pending.size());
  // The elements of one page together, in the order of the list.
  size_t at = 0;
  // The index stays at 0 and the vector shrinks instead. With elements on pages A, B, A, C the
  // first round applies both of A and leaves B, C.
  while (at < pending.size() && !TextSearchCancelled()) {
    std::vector<PendingTranslateElement> page;
    // A copy, not a reference: the erase below moves other elements into this position while the
    // comparison still needs the old values.
    const TranslateElement first = pending[at].element;
    for (size_t i = at; i < pending.size(); ++i)
      if (SameElementPage(first, pending[i].element)) page.push_back(pending[i]);
    pending.erase(std::remove_if(pending.begin() + static_cast<std::ptrdiff_t>(at), pending.end(),
                                 [&first](const PendingTranslateElement& p) { return SameElementPage(first, p.element); }),
                  pending.end());
    ApplyPage(page);
  }
  EndTextSearchRun(shown);
  return run.applied;
}

DWORD WINAPI CollectPageTextsThread(LPVOID) {
  CollectPageTextsRun();
  PostTextSearchEnd();
  return 0;
}

DWORD WINAPI ApplyPageTextChangesThread(LPVOID) {
  ApplyPageTextChangesRun();
  PostTextSearchEnd();
  return 0;
}

int RunPageTextSearch(HWND window, int mode) {
  PageTextSearchRun& run = PageTextSearch();
  run.result = 0;
  // Refused with a beep while this search or another module worker is busy, since they share the
  // batch state and the loaded page.
  if (run.running || State().ModuleWorkerBusy) {
    MessageBeep(MB_OK);
    return 0;
  }
  run.running = 1;
  // The project's progress-text switch is the dialog's check box for the run; a change made there
  // is kept in the project settings.
  ProjectSettingsRecord* settings = Settings();
  Ond* ond = TheOnd();
  // Without settings the texts are switched on.
  const int32_t texts = settings ? settings->run_show_progress_texts : 1;
  if (ond) ond->progress_texts_on = texts;
  // The result is read right after this call, so it must not return before the worker has
  // finished.
  RunBatchProgressDialog(window, "AllPageTextResearch",
                         mode == kCollectMode ? CollectPageTextsThread : ApplyPageTextChangesThread);
  if (settings && ond && ond->progress_texts_on != texts) {
    settings->run_show_progress_texts = ond->progress_texts_on;
    settings->change_marker = 1;
  }
  run.running = 0;
  // An apply always returns 0; its counts are left in run.applied and run.skipped.
  return mode == kCollectMode ? run.result : 0;
}

void StoreChosenTranslateElement(int index) { PageTextSearch().chosen = index; }

void StartPageTextSearch(HWND dialog) {
  // Static because the host is handed a pointer to it, which has to stay valid beyond this
  // function's locals.
  static TranslateTextTable table;
  SetSTROVANFunctionPointer(RunPageTextSearch, StoreChosenElementProc);
  BuildTranslateTextTable(table);
  SetSTROVANTextPointer(&table);
  // Reset before the dialog opens, so that a pick from an earlier search can't trigger a jump when
  // nothing is chosen this time.
  PageTextSearch().chosen = -1;
  DrawTranslation(dialog, kTranslationDialogMode);
  if (PageTextSearch().chosen >= 0) GoToTranslateElement(dialog);
}

int GoToTranslateElement(HWND dialog) {
  TranslateElement e{};
  SetNextTranslateElem(PageTextSearch().chosen);
  const int fetched = GetNextTranslateElem(&e);
  // The element has been copied out, so the list can be emptied here, before the tests, and is
  // emptied on every refusal as well.
  TranslateElemListaReset();
  if (!fetched || e.fieldSlot < 0 || e.fieldSlot > 254 || e.listCode > 10 || e.page < 1 ||
      e.page > common::kMaxPlanPages)
    return 0;
  const auto* descriptions = static_cast<const ProjectFieldDescriptions*>(State().fieldDescriptions);
  if (descriptions && descriptions->field_state[e.fieldSlot] != 2) return 0;
  // FillElement stores a page index of -1 as 255, which names no place to jump to.
  if (e.listCode == 5 && e.placeSlot == 255) return 0;
  const int command = kListCodes[e.listCode].switchCommand;
  // A module slot the launcher leaves empty would close this module for a library that is not
  // there: the jump is refused and the dialog stays.
  if (!IsModuleSlotFilled(command)) {
    MessageBeep(MB_OK);
    return 0;
  }
  const int field = e.fieldSlot + 1;
  if (TextSearchField() != field && OpenFieldData(dialog, field) == 0) LoadFieldPlanState(0);
  if (PlanState()) {
    PlanStateRecord& s = *PlanState();
    const int16_t page = e.page;
    // Each list keeps its own current page, so only the target's is changed. Code 6 with slot 4
    // sets page_of_kind_8 and place 5. Codes 3 and 4 also set chart_kind, because their switch
    // command is the same.
    switch (e.listCode) {
      case 0: s.page_of_kind_16 = page; break;
      case 1: s.page_of_kind_1 = page; break;
      case 2: s.page_of_kind_2 = page; break;
      case 3: s.page_of_kind_3 = page; s.chart_kind = 3; break;
      case 4: s.page_of_kind_4 = page; s.chart_kind = 4; break;
      case 5: s.page_of_kind_10 = page; s.place_number = static_cast<int16_t>(e.placeSlot + 1); s.place_panel = 0; break;
      case 6: s.page_of_kind_8 = page; s.place_number = static_cast<int16_t>(e.placeSlot + 1); s.place_panel = 0; break;
      case 7: s.page_of_kind_6 = page; break;
      case 8: s.page_of_kind_12 = page; s.technical_plan_number = e.placeSlot; s.place_panel = 0; break;
      case 9: s.page_of_kind_18 = page; break;
      default: s.page_of_kind_20 = page; break;
    }
    s.change_marker = 1;
  }
  if (dialog) EndDialog(dialog, 0);
  // The three messages are posted in the order they must be handled: close this module, switch to
  // the target one, then show the record. They wait in the main window's queue, so this function
  // can return before the module is closed.
  PostMessageA(MainWindow(), WM_COMMAND, dialogmodule::kCloseModuleCommand, 0);
  PostMessageA(MainWindow(), WM_COMMAND, static_cast<WPARAM>(command), 0);
  PostMessageA(MainWindow(), WM_COMMAND, kShowRecordCommand, static_cast<LPARAM>(e.address));
  return 1;
}

}  // namespace docuvane
