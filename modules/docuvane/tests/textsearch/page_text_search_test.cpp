// The text search across pages: what the collect hands the host's translation dialog, what the
// apply writes back (and what it refuses to write over), and the jump to a picked text.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <drawcore/testing.h>
#include "testsupport/hubrix_double/hubrix_double.h"
#include <standin/threads.h>
#include <standin/ui_script.h>
#include <tabulon.h>

#include "batch/batch_walk.h"
#include "common/base/module_state.h"
#include "common/lists/field_groups.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "core/docuvane_state.h"
#include "generated_sheet.h"
#include "libs/planregistry/plan_type_order.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "selection/selection_fixture.h"
#include "textsearch/page_text_search.h"

namespace docuvanetest {
namespace {

using docuvane::TranslateElement;

struct SearchedPageText {
  std::string text;
  char* address;
  int translationMark;
};

// The host dialog's page callback: the worker bodies run in place of the progress dialog's thread.
int TextSearchRunInPlace(HWND, int mode) {
  return mode == 3 ? docuvane::CollectPageTextsRun() : docuvane::ApplyPageTextChangesRun();
}
int TextSearchPick(DrawTextsElement*, int index) {
  docuvane::StoreChosenTranslateElement(index);
  return 1;
}

class PageTextSearchTest : public SelectionFixture {
 protected:
  void SetUp() override {
    SelectionFixture::SetUp();
    planregistry::PlanTypes() = planregistry::PlanTypeOrder();
    docuvane::BatchRun().BatchCancel = 0;
    docuvane::PageTextSearch() = docuvane::PageTextSearchRun();
    DrawcoreSetTextSearch("", "");
    DrawcoreSetTranslationChoice(-1);
    SetSTROVANFunctionPointer(TextSearchRunInPlace, TextSearchPick);
    ond->project_version_code = 39;
    ond->field_store_writable = 1;
    ReadFieldDescriptions(0);
    WritePage(1, {"K1", std::string(200, 'A')});
    WritePage(2, {});
    WritePage(3, {"X9"});
  }
  void TearDown() override {
    TranslateElemListaReset();
    memset(common::Stores().descriptions.descriptions[0], 0, sizeof common::Stores().descriptions.descriptions[0]);
    SetSTROVANFunctionPointer(nullptr, nullptr);
    DrawcoreSetTextSearch("", "");
    DataBaseUnitClose(0);
    common::Stores().projectOpen = false;
    SelectionFixture::TearDown();
  }
  // Circuit page n of field 1 with these texts on layer 1 (the first one with the translation
  // mark when marked).
  void WritePage(int page, std::vector<std::string> texts, bool marked = false) {
    PlanStateRecord* state = docuvane::PlanState();
    state->plan_kind = 2;
    state->current_page = static_cast<int16_t>(page);
    GeneratedStyles styles = StartGeneratedSheet();
    SetWriteLayer(1);
    for (size_t i = 0; i < texts.size(); ++i) {
      TextStyleData style = styles.text;
      style.translation_flag = marked && i == 0 ? 1 : 0;
      const DrawPoint at{10.0, 10.0 + 10.0 * static_cast<double>(i)};
      SetText(&style, static_cast<int>(texts[i].size()), &at, texts[i].c_str());
      record_write(DC_REC_TEXT);
    }
    SetWriteLayer(0);
    // A page without records is stored as no file at all.
    EXPECT_EQ(SavePlanPageGraphics(page), texts.empty() ? 0 : 1);
  }
  std::vector<SearchedPageText> ReadPage(int page) {
    PlanStateRecord* state = docuvane::PlanState();
    state->plan_kind = 2;
    state->current_page = static_cast<int16_t>(page);
    LoadPlanPageGraphics();
    DrawingSettingsBlock* s = host->drawing_settings;
    std::vector<SearchedPageText> out;
    DrawingDataAdress(1);
    rewind_record();
    for (int type = next_record(DC_WALK_OTHER_LAYERS, 1); type; type = next_record(DC_WALK_OTHER_LAYERS, 1))
      if (type == DC_REC_TEXT && record_data_read(DC_REC_TEXT))
        out.push_back({std::string(s->elementText, static_cast<size_t>(s->elementTextLength)),
                       get_record_adress(DC_ADDRESS_CURRENT), s->elementTextStyle.translation_flag});
    return out;
  }
  // The selection of field 1 saved as a run of scope 1 reads it.
  void SelectCircuitPages(std::initializer_list<int> pages) {
    settings.DocumentPageScope = 1;
    ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
    Select(pages);
    pageselection::SumFieldSelection();
    ASSERT_GE(pageselection::SavePageSelections(), 0);
    docuvane::CloseFieldStore();
    ASSERT_GE(DataBaseUnitOpen(0, "C:\\Projects\\Doc.All\\Doc.Let", 1), 0);
    common::Stores().projectOpen = true;
  }
  struct TreeNode {
    int depth;
    LPARAM key;
    std::string text;
    bool selected;
  };
  // The nodes of the tree, depth first, with their depth below the root.
  static std::vector<TreeNode> TreeNodes(HWND tree) {
    std::vector<TreeNode> nodes;
    auto walk = [&](auto& self, HTREEITEM item, int depth) -> void {
      for (; item; item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT,
                                                                     reinterpret_cast<LPARAM>(item)))) {
        char text[128] = {0};
        TVITEMA t;
        memset(&t, 0, sizeof t);
        t.mask = TVIF_PARAM | TVIF_TEXT;
        t.hItem = item;
        t.pszText = text;
        t.cchTextMax = sizeof text;
        SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&t));
        nodes.push_back({depth, t.lParam, text, false});
        self(self, reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD,
                                                              reinterpret_cast<LPARAM>(item))),
             depth + 1);
      }
    };
    walk(walk, reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)), 0);
    return nodes;
  }
  // The collect over a window holding the result tree; its nodes.
  static std::vector<TreeNode> SearchIntoTree() {
    HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
    HWND tree = CreateWindowExA(0, WC_TREEVIEWA, "", WS_CHILD, 0, 0, 200, 200, parent,
                                reinterpret_cast<HMENU>(8001), nullptr, nullptr);
    docuvane::State().dialog = parent;
    DrawTranslation(nullptr, 2);
    docuvane::State().dialog = nullptr;
    std::vector<TreeNode> nodes = TreeNodes(tree);
    // The shown field's node is the selected one.
    HTREEITEM selected = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    TVITEMA t;
    memset(&t, 0, sizeof t);
    t.mask = TVIF_PARAM;
    t.hItem = selected;
    if (selected) SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&t));
    for (TreeNode& n : nodes) n.selected = selected && n.key == t.lParam;
    DestroyWindow(parent);
    return nodes;
  }
  // The module's resource library of the copied installation, which holds the progress dialog,
  // and the module's own callbacks with the host.
  struct ModuleResources {
    HINSTANCE library = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\DokumentalHunRc.dll");
    bool loaded = library != nullptr;
    ModuleResources() {
      common::Module().resources = library;
      SetSTROVANFunctionPointer(docuvane::RunPageTextSearch, TextSearchPick);
    }
    ~ModuleResources() {
      common::Module().resources = nullptr;
      if (library) FreeLibrary(library);
    }
  };
  static std::vector<TranslateElement> Elements() {
    std::vector<TranslateElement> out;
    const int n = GetTranslateElemNumber();
    SetNextTranslateElem(0);
    for (int i = 0; i < n; ++i) {
      TranslateElement e{};
      if (!GetNextTranslateElem(&e)) break;
      out.push_back(e);
    }
    return out;
  }
};

TEST_F(PageTextSearchTest, CollectsEveryTextOfTheSelectedPagesCutTo127) {
  SelectCircuitPages({1, 2});
  const std::vector<SearchedPageText> page1 = ReadPage(1);
  ASSERT_EQ(page1.size(), 2u);
  strcpy(host->drawing_size->unitText, "mm");
  DrawTranslation(nullptr, 2);

  EXPECT_EQ(docuvane::PageTextSearch().result, 1);
  EXPECT_EQ(docuvane::PageTextSearch().pages, 2) << "the page without texts is walked too";
  const std::vector<TranslateElement> e = Elements();
  ASSERT_EQ(e.size(), 2u) << "page 3 is not selected";
  EXPECT_STREQ(e[0].text, "K1");
  EXPECT_EQ(std::string(e[1].text), std::string(127, 'A'));
  for (const TranslateElement& x : e) {
    EXPECT_EQ(x.fieldSlot, 0);
    EXPECT_EQ(x.listCode, 2);
    EXPECT_EQ(x.page, 1);
    EXPECT_EQ(x.pageOffset, 1) << "the circuit pages come after the field's cover page";
    EXPECT_EQ(x.layer, 1);
    EXPECT_EQ(x.flags, docuvane::kTranslateSameStyle | docuvane::kTranslateSetMark) << "no translation mark";
  }
  EXPECT_EQ(e[0].address, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(page1[0].address)));
  // The host's unit and each text's own insertion point go with the element.
  for (size_t i = 0; i < e.size(); ++i) {
    EXPECT_STREQ(e[i].hostText, "mm") << i;
    EXPECT_EQ(e[i].hostPoint[0], 10.0) << i;
    EXPECT_EQ(e[i].hostPoint[1], 10.0 + 10.0 * static_cast<double>(i)) << i;
  }
}

TEST_F(PageTextSearchTest, AFieldWithoutSelectedPagesGivesNothing) {
  SelectCircuitPages({});
  DrawTranslation(nullptr, 2);
  EXPECT_EQ(GetTranslateElemNumber(), 0);
  EXPECT_EQ(docuvane::PageTextSearch().pages, 0);
}

TEST_F(PageTextSearchTest, TheReplacementIsWrittenIntoItsRecordAndThePageSaved) {
  SelectCircuitPages({1});
  const std::vector<SearchedPageText> before = ReadPage(1);
  const std::string other = before[1].text;
  DrawcoreSetTextSearch("K1", "K2");
  DrawTranslation(nullptr, 2);

  EXPECT_EQ(docuvane::PageTextSearch().applied, 1);
  EXPECT_EQ(docuvane::PageTextSearch().skipped, 0);
  const std::vector<SearchedPageText> page1 = ReadPage(1);
  ASSERT_EQ(page1.size(), 2u);
  std::vector<std::string> texts;
  for (const SearchedPageText& t : page1) texts.push_back(t.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "K2"), texts.end()) << "read back from the saved page file";
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "K1"), texts.end());
  EXPECT_EQ(page1[0].text, "K2") << "the record rewritten where it stood";
  EXPECT_EQ(page1[0].address, before[0].address);
  EXPECT_NE(std::find(texts.begin(), texts.end(), other), texts.end()) << "the other text stays whole";
}

TEST_F(PageTextSearchTest, LongerReplacementsOnOnePageAllLandInTheirRecords) {
  // Each rewrite moves the records behind it: every one of the three is still rewritten.
  WritePage(1, {"K1", "K1a", "K1b"});
  SelectCircuitPages({1});
  DrawcoreSetTextSearch("K1", "K1000");
  DrawTranslation(nullptr, 2);
  EXPECT_EQ(docuvane::PageTextSearch().applied, 3);
  EXPECT_EQ(docuvane::PageTextSearch().skipped, 0);
  std::vector<std::string> texts;
  for (const SearchedPageText& t : ReadPage(1)) texts.push_back(t.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"K1000", "K1000a", "K1000b"}));
}

// The host's list one short of its limit: the first text fills it, the second is the 256001st and
// shows the host's message 298; the run ends without its result, keeping what it collected.
int FillListThenCollect(HWND, int mode) {
  if (mode != 3) return 0;
  TranslateElement filler{};
  for (int i = 1; i < 256000; ++i) TranslateElemListaAdd(&filler, 0);
  return docuvane::CollectPageTextsRun();
}

TEST_F(PageTextSearchTest, TheTextBeyondTheListsLimitShowsTheMessageAndEndsTheSearch) {
  SelectCircuitPages({1, 2});
  SetSTROVANFunctionPointer(FillListThenCollect, TextSearchPick);
  EXPECT_EQ(DrawTranslation(nullptr, 2), 0);
  int boxes = 0;
  for (const auto& e : standin::ui::Events())
    if (e.kind == standin::ui::StepKind::Box && e.caption == "Brinvexo STROVAN V10.1") ++boxes;
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(docuvane::PageTextSearch().result, 0);
  EXPECT_EQ(docuvane::PageTextSearch().elements, 1);
  ASSERT_EQ(GetTranslateElemNumber(), 256000);
  SetNextTranslateElem(255999);
  TranslateElement last{};
  ASSERT_EQ(GetNextTranslateElem(&last), 1);
  EXPECT_STREQ(last.text, "K1") << "the collected text stays";
}

TEST_F(PageTextSearchTest, FlagsOfTheDialogDecideWhatIsWritten) {
  WritePage(1, {"K1", "K3"}, true);
  SelectCircuitPages({1});
  DrawTranslation(nullptr, 2);
  ASSERT_EQ(GetTranslateElemNumber(), 2);
  unsigned char* marked = DrawcoreTranslateRecord(0);
  ASSERT_NE(marked, nullptr);
  EXPECT_EQ(marked[625], docuvane::kTranslateSameStyle | docuvane::kTranslateClearMark | docuvane::kTranslateChange);
  // The first: the mark cleared (1 without 4); the second: 4 with an empty replacement, nothing.
  marked[625] = docuvane::kTranslateClearMark;
  DrawcoreTranslateRecord(1)[625] = docuvane::kTranslateChange;
  EXPECT_EQ(docuvane::ApplyPageTextChangesRun(), 1);

  const std::vector<SearchedPageText> page1 = ReadPage(1);
  ASSERT_EQ(page1.size(), 2u);
  for (const SearchedPageText& t : page1) {
    EXPECT_TRUE(t.text == "K1" || t.text == "K3") << t.text;
    EXPECT_EQ(t.translationMark, 0) << t.text;
  }
}

TEST_F(PageTextSearchTest, ARecordThatIsNoLongerTheCollectedTextIsSkipped) {
  SelectCircuitPages({1});
  DrawTranslation(nullptr, 2);
  ASSERT_EQ(GetTranslateElemNumber(), 2);
  // The page changed after the search: its first record now holds another text.
  WritePage(1, {"Q7", std::string(200, 'A')});
  unsigned char* first = DrawcoreTranslateRecord(0);
  strcpy(reinterpret_cast<char*>(first + 132), "K2");
  first[625] = docuvane::kTranslateChange;

  EXPECT_EQ(docuvane::ApplyPageTextChangesRun(), 0);
  EXPECT_EQ(docuvane::PageTextSearch().skipped, 1);
  const std::vector<SearchedPageText> page1 = ReadPage(1);
  ASSERT_EQ(page1.size(), 2u);
  EXPECT_EQ(page1[0].text, "Q7") << "nothing is written over the record that moved in";
}

// The result tree of a field's circuit and single-line pages: every node under the one above it,
// each with its tree node key (field 1 in bits 0..7, the node code in bits 16..20).
TEST_F(PageTextSearchTest, TheResultTreeShowsTheWalkedListsWithTheirKeys) {
  SetCounts(0, 3, 0, 0, 1);
  WritePage(1, {"K1"});
  SelectCircuitPages({1});
  strcpy(common::Stores().descriptions.descriptions[0], "Main panel");
  const std::vector<TreeNode> nodes = SearchIntoTree();

  // root, field 1, the circuit header (code 12), circuit kind 2 (code 3).
  ASSERT_EQ(nodes.size(), 4u);
  const std::string fieldText = nodes[1].text;
  EXPECT_EQ(fieldText.substr(fieldText.size() - std::min<size_t>(fieldText.size(), 11)), " Main panel")
      << "the field's node ends with its description: " << fieldText;
  const int depths[] = {0, 1, 2, 3};
  const LPARAM keys[] = {0, 1, 1 | (12 << 16), 1 | (3 << 16)};
  for (size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_EQ(nodes[i].depth, depths[i]) << i;
    EXPECT_EQ(nodes[i].key, keys[i]) << i;
  }
}

// With field groups: the field's group node above it, the group in the keys of the nodes below.
TEST_F(PageTextSearchTest, AFieldOfAGroupHangsUnderItsGroupNode) {
  WritePage(1, {"K1"});
  SelectCircuitPages({1});
  // Group 1 "G1" "Main" holds field 1, in the project store's field table.
  common::fieldgroups::FieldGroupSlot* slot = common::fieldgroups::GroupSlot(0);
  ASSERT_NE(slot, nullptr);
  slot->order = 1;
  strcpy(slot->sign, "G1");
  strcpy(slot->name, "Main");
  common::Stores().fieldTable.entries[0].group = 1;
  common::Stores().fieldTable.group_count = 1;
  memcpy(common::Stores().fieldTable.version, "V10.0", 6);
  DataBaseSetSegmens(0, 1, 1, 3);
  ASSERT_EQ(DataBaseSegmensWrite(0, 1, 1, 3, &common::Stores().fieldTable, sizeof common::Stores().fieldTable), 0);
  const std::vector<TreeNode> nodes = SearchIntoTree();
  ASSERT_EQ(nodes.size(), 5u);
  EXPECT_EQ(nodes[1].depth, 1);
  EXPECT_NE(nodes[1].text.find("G1 - Main"), std::string::npos) << nodes[1].text;
  EXPECT_EQ(nodes[1].key, 2 << 21) << "no field, group 1 + 1";
  EXPECT_EQ(nodes[2].depth, 2) << "the field under its group";
  EXPECT_EQ(nodes[2].key, 1 | (2 << 21));
  EXPECT_TRUE(nodes[2].selected) << "the shown field's node";
  EXPECT_EQ(nodes[4].depth, 4);
  EXPECT_EQ(nodes[4].key, 1 | (3 << 16) | (2 << 21));
  ASSERT_GE(GetTranslateElemNumber(), 1);
  EXPECT_EQ(Elements()[0].fieldGroup, 2);
}

TEST_F(PageTextSearchTest, TheCurrentPageScopeWithoutACurrentPageSearchesNothing) {
  SelectCircuitPages({1});
  settings.DocumentPageScope = 0;
  docuvane::PlanState()->plan_kind = 2;
  docuvane::PlanState()->current_page = 0;
  DrawTranslation(nullptr, 2);
  EXPECT_EQ(GetTranslateElemNumber(), 0);
  EXPECT_EQ(docuvane::PageTextSearch().pages, 0);
}

// Through the module's own callbacks, the progress dialog and its worker: a search runs to its
// end with the result 1; a search cancelled before its first page ends with 0 and an empty list,
// and the dialog waits for the worker.
TEST_F(PageTextSearchTest, TheProgressDialogRunsTheWorkerAndItsCancelStopsIt) {
  SelectCircuitPages({1});
  ModuleResources resources;
  ASSERT_TRUE(resources.loaded);
  standin::ui::AnswerNextDialog("AllPageTextResearch", 0);
  EXPECT_EQ(DrawTranslation(nullptr, 2), 1);
  EXPECT_EQ(GetTranslateElemNumber(), 2);

  standin::ThreadStartHold hold;
  standin::ui::AnswerNextDialog("AllPageTextResearch", 0,
                                {standin::ui::ClickOn(IDCANCEL), standin::ui::RunCode([&](HWND) { hold.Release(); })});
  EXPECT_EQ(DrawTranslation(nullptr, 2), 0);
  EXPECT_EQ(GetTranslateElemNumber(), 0);
  EXPECT_EQ(docuvane::PageTextSearch().result, 0);
  EXPECT_EQ(docuvane::State().ModuleWorkerBusy.load(), 0);
}

// The project's progress-text switch shows in the dialog's check box 1811; flipping it there is
// kept in the project settings, which are marked changed; a run that leaves it alone changes nothing.
TEST_F(PageTextSearchTest, TheProgressTextSwitchOfTheDialogGoesBackIntoTheProjectSettings) {
  SelectCircuitPages({1});
  ModuleResources resources;
  ASSERT_TRUE(resources.loaded);
  for (const bool flip : {false, true}) {
    SCOPED_TRACE(flip ? "flipped" : "left alone");
    settings.run_show_progress_texts = 1;
    settings.change_marker = 0;
    UINT shown = BST_UNCHECKED;
    // The box flipped before the worker starts: a quick worker would otherwise end the run first.
    standin::ThreadStartHold hold;
    standin::ui::AnswerNextDialog("AllPageTextResearch", 0, {standin::ui::RunCode([&](HWND d) {
                                    shown = IsDlgButtonChecked(d, 1811);
                                    if (flip) {
                                      CheckDlgButton(d, 1811, BST_UNCHECKED);
                                      SendMessageA(d, WM_COMMAND, 1811, 0);
                                    }
                                    hold.Release();
                                  })});
    EXPECT_EQ(DrawTranslation(nullptr, 2), 1);
    EXPECT_EQ(shown, static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(settings.run_show_progress_texts, flip ? 0 : 1);
    EXPECT_EQ(settings.change_marker, flip ? 1 : 0);
  }
}

// ---- The jump to a picked element ----

class TextSearchJumpTest : public PageTextSearchTest {
 protected:
  static std::vector<TranslateElement>& Given() {
    static std::vector<TranslateElement> given;
    return given;
  }
  static int AddGiven(HWND, int) {
    for (const TranslateElement& e : Given()) TranslateElemListaAdd(&e, 0);
    return 1;
  }
  struct Posted {
    WPARAM command;
    LPARAM parameter;
  };
  std::vector<Posted> Jump(const TranslateElement& e) {
    Given() = {e};
    SetSTROVANFunctionPointer(AddGiven, TextSearchPick);
    DrawcoreSetTranslationChoice(0);
    docuvane::PageTextSearch().chosen = -1;
    DrawTranslation(nullptr, 2);
    EXPECT_EQ(docuvane::PageTextSearch().chosen, 0);
    docuvane::GoToTranslateElement(nullptr);
    std::vector<Posted> out;
    MSG msg;
    while (PeekMessageA(&msg, mainWindow, 0, 0, PM_REMOVE))
      if (msg.message == WM_COMMAND) out.push_back({msg.wParam, msg.lParam});
    return out;
  }
  static TranslateElement Element(int code, int placeSlot, int page) {
    TranslateElement e{};
    e.address = 0x1234;
    e.fieldSlot = 0;
    e.listCode = static_cast<uint8_t>(code);
    e.placeSlot = static_cast<uint8_t>(placeSlot);
    e.page = static_cast<int16_t>(page);
    strcpy(e.text, "K1");
    return e;
  }
};

TEST_F(TextSearchJumpTest, AValidElementPostsTheSwitchToItsModule) {
  const std::vector<Posted> posted = Jump(Element(2, 0, 3));
  ASSERT_EQ(posted.size(), 3u);
  EXPECT_EQ(posted[0].command, 21004u);
  EXPECT_EQ(posted[1].command, 32106u);
  EXPECT_EQ(posted[2].command, 658u);
  EXPECT_EQ(posted[2].parameter, 0x1234);
  EXPECT_EQ(docuvane::PlanState()->page_of_kind_2, 3);
  EXPECT_EQ(GetTranslateElemNumber(), 0) << "the host list is emptied";
}

TEST_F(TextSearchJumpTest, ElementsOutOfRangeOrIntoAnEmptySlotDoNothing) {
  struct Case {
    TranslateElement element;
    int slotFilled;
    const char* why;
  };
  TranslateElement badField = Element(2, 0, 1);
  badField.fieldSlot = 255;
  const Case kCases[] = {
      {Element(5, 255, 1), 1, "a place slot of 255"},
      {Element(11, 0, 1), 1, "a list code above 10"},
      {Element(2, 0, 0), 1, "page 0"},
      {Element(2, 0, 513), 1, "page 513"},
      {badField, 1, "field slot 255"},
      {Element(5, 0, 1), 0, "the place module's slot is empty"},
  };
  for (const Case& c : kCases) {
    hubrix_double::SetResult("IsModuleSlotFilled", c.slotFilled);
    EXPECT_TRUE(Jump(c.element).empty()) << c.why;
  }
  hubrix_double::SetResult("IsModuleSlotFilled", 1);
}

}  // namespace
}  // namespace docuvanetest
