// The plan registry's runs on the fixture's facility (one field "AE.01" without plan pages): the
// selected fields' scope with and without a selected field, a run stopped from its progress window
// in each form, and a run killed while it writes its file.
#include <gtest/gtest.h>

#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include <standin/threads.h>
#include <standin/ui_script.h>
#include <testsupport/kill_rounds.h>

#include <commctrl.h>
#include <tabulon.h>

#include "common/project/project_store.h"
#include "common/titleblock/stamp_data.h"
#include "core/docuvane_state.h"
#include "libs/pageoutput/page_selection.h"
#include "libs/pageselection/page_selections.h"
#include "libs/planregistry/registry_collect.h"
#include "libs/planregistry/registry_dialog.h"
#include "libs/planregistry/registry_volume_list.h"
#include "records/project_settings_record.h"
#include "registry/registry_volume_dialog.h"
#include "registry_fixture.h"

namespace docuvanetest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

class RegistryRunTest : public RegistryDialogFixture {
 protected:
  std::string ProjectFile(const char* name) { return ReadAll(root->Host(std::string("Projects/Doc.All/") + name)); }
  bool ProjectFileExists(const char* name) { return root->Exists(std::string("Projects/Doc.All/") + name); }
  // How often the message was shown since the count of messages was `from`.
  static int Shown(long long id, size_t from) {
    const std::vector<long long> ids = Messages();
    int n = 0;
    for (size_t i = from; i < ids.size(); ++i) n += ids[i] == id;
    return n;
  }
};

// Scope 1 lists the registry's selected fields: none selected refuses the run with 22001 and
// writes nothing; the field selected gives its text registry, which for a field without plan
// pages is the field header alone.
TEST_F(RegistryRunTest, TheSelectedFieldsScopeNeedsASelectedField) {
  struct Case {
    uint8_t selection;
    bool written;
  };
  for (const Case c : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.selection);
    MakeFacility();
    DeleteFileA("C:\\Projects\\Doc.All\\Reg1.Txt");
    const size_t shownBefore = Messages().size();
    prepare = [c](ProjectSettingsRecord& s) {
      memset(s.registry_field_selection, 0, sizeof s.registry_field_selection);
      s.registry_field_selection[0] = c.selection;
      s.registry_field_scope = 0;
    };
    std::vector<ProgressAnswer> runs;
    if (c.written) runs.push_back({"RajzjegyzekGenBox", {}});
    OpenRegistry({ClickOn(32104), TypeText(29012, "Reg1"), ClickOn(29015), ClickOn(23002), ClickOn(1651)}, IDCANCEL,
                 runs);
    EXPECT_EQ(Shown(planregistry::kRegistryNoSelectedField, shownBefore), c.written ? 0 : 1);
    ASSERT_EQ(ProjectFileExists("Reg1.Txt"), c.written);
    if (!c.written) continue;
    const std::string text = ProjectFile("Reg1.Txt");
    EXPECT_NE(text.find("=AE.01  ( 1. mez\xF5..)"), std::string::npos) << text;
    EXPECT_NE(text.find("Main field"), std::string::npos);
    EXPECT_EQ(text.find(" rajz:"), std::string::npos) << "no kind header without plan pages";
    EXPECT_EQ(after.registry_field_scope, 0) << "Cancel keeps the stored scope, the run put it back";
  }
}

// The field selection "SelectedField" (2025, enabled with scope 1): all, none, a click on the
// field's row, and OK or Cancel; only OK keeps the marks in the selection bits.
TEST_F(RegistryRunTest, TheFieldSelectionKeepsItsMarksOnOk) {
  struct Case {
    uint8_t stored;
    std::vector<standin::ui::ControlAction> actions;
    INT_PTR button;
    uint8_t kept;
    const char* why;
  };
  const Case cases[] = {
      {0, {ClickOn(2061)}, IDOK, 1, "all fields marked"},
      {1, {ClickOn(2065)}, IDOK, 0, "no field marked"},
      {1, {ClickOn(2064)}, IDOK, 0, "the inverse"},
      {0, {PickRow(2066, 0)}, IDOK, 1, "the field's row clicked"},
      {0, {ClickOn(2061)}, IDCANCEL, 0, "Cancel keeps the stored selection"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    MakeFacility();
    prepare = [&c](ProjectSettingsRecord& s) {
      memset(s.registry_field_selection, 0, sizeof s.registry_field_selection);
      s.registry_field_selection[0] = c.stored;
    };
    bool enabledForScope1 = false;
    OpenRegistry({ClickOn(23002), RunCode([&](HWND dialog) {
                    enabledForScope1 = IsWindowEnabled(GetDlgItem(dialog, 2025)) != 0;
                    standin::ui::AnswerNextDialog("SelectedField", c.button, c.actions);
                  }),
                  ClickOn(2025)},
                 IDCANCEL);
    EXPECT_TRUE(enabledForScope1);
    EXPECT_EQ(after.registry_field_selection[0], c.kept);
  }
}

// The page choice (32103, with selected pages only) edits the page selections of the registry's
// fields: the current field's plans dialog for scope 0, the field list for the other scopes; the
// project's page scope is as stored afterwards.
TEST_F(RegistryRunTest, ThePageChoiceOpensTheEditorOfTheScopesFields) {
  struct Case {
    int scopeRadio;
    const char* editor;
  };
  for (const Case& c : {Case{23001, "MezoTervBox"}, Case{23003, "MezoKijelolBox"}}) {
    SCOPED_TRACE(c.editor);
    MakeFacility();
    prepare = [](ProjectSettingsRecord& s) { s.DocumentPageScope = 0; };
    OpenRegistry({ClickOn(c.scopeRadio), ClickOn(32102),
                  RunCode([&c](HWND) { standin::ui::AnswerNextDialog(c.editor, IDCANCEL); }), ClickOn(32103)},
                 IDCANCEL);
    bool shown = false;
    for (const standin::ui::Event& e : standin::ui::Events()) shown = shown || e.name == c.editor;
    EXPECT_TRUE(shown);
    EXPECT_EQ(after.DocumentPageScope, 0);
  }
}

// Selected pages only: a plan whose selection lists some of its pages is listed only when its
// first page is among them; all pages list it, none leave it out.
TEST_F(RegistryRunTest, SelectedPagesOnlyListsAPlanByItsFirstPage) {
  struct Case {
    uint8_t state;
    uint32_t bits;
    bool listed;
    const char* why;
  };
  const Case cases[] = {
      {pageoutput::kSelectionSome, 2u, false, "page 2 of 2 chosen, page 1 not"},
      {pageoutput::kSelectionSome, 1u, true, "page 1 of 2 chosen"},
      {pageoutput::kSelectionAll, 3u, true, "every page chosen"},
      {pageoutput::kSelectionNone, 0u, false, "no page chosen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    MakeFacility();
    // The circuit plan: two pages and its title block.
    ASSERT_GE(DataBaseUnitOpen(9, "C:\\Projects\\Doc.All\\MEZO_1\\Mezo.Dat", 1), 0);
    const int16_t counts[5] = {0, 2, 0, 0, 0};
    DataBaseSetSegmens(9, 0, 5, 14);
    ASSERT_GE(DataBaseSegmensWrite(9, 0, 5, 2, counts, sizeof counts), 0);
    PlanStampData stamp;
    memset(&stamp, 0, sizeof stamp);
    memcpy(stamp.version, "V8.10", 6);
    stamp.record_size = sizeof stamp;
    strcpy(stamp.drawing_number, "E 7");
    ASSERT_GE(DataBaseSegmensWrite(9, 0, 5, 1, &stamp, sizeof stamp), 0);
    DataBaseUnitClose(9);
    DeleteFileA("C:\\Projects\\Doc.All\\MEZO_1\\Selected.Inf");
    prepare = [](ProjectSettingsRecord& s) { s.registry_flags = 1; };
    OpenRegistry({RunCode([&c](HWND) {
                    // The field's choice of circuit pages, saved as its plans dialog saves it.
                    ASSERT_EQ(OpenFieldData(nullptr, 1), 0);
                    ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
                    pageoutput::PageSelectionRecord& circuit = *pageselection::SelectionOf(2, 0);
                    circuit.head.state = c.state;
                    circuit.head.selectedCount = __builtin_popcount(c.bits);
                    circuit.bits[0] = c.bits;
                    circuit.head.changed = 1;
                    pageselection::SavePageSelections();
                    docuvane::CloseFieldStore();
                  }),
                  ClickOn(32104), TypeText(29012, "Reg1"), ClickOn(29015), ClickOn(1651)},
                 IDCANCEL, {{"RajzjegyzekGenBox", {}}});
    const std::string text = ProjectFile("Reg1.Txt");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find("E 7") != std::string::npos, c.listed) << text;
  }
}

// Stopped from the progress window before its worker ran: the text form is finished whole (its
// footer written), the HTML page is left without footer and end tags; both say they were stopped.
TEST_F(RegistryRunTest, AStoppedRunSaysSoAndLeavesItsFile) {
  struct Case {
    int kindRadio;
    const char* progress;
    const char* file;
    bool finished;
  };
  for (const Case& c : {Case{32104, "RajzjegyzekGenBox", "Reg1.Txt", true},
                        Case{32106, "HTMLRegistryGenBox", "Reg1.Html", false}}) {
    SCOPED_TRACE(c.file);
    MakeFacility();
    const size_t shownBefore = Messages().size();
    std::unique_ptr<standin::ThreadStartHold> hold;
    OpenRegistry({ClickOn(c.kindRadio), TypeText(29012, "Reg1"), ClickOn(29015),
                  RunCode([&hold](HWND) { hold = std::make_unique<standin::ThreadStartHold>(); }), ClickOn(1651)},
                 IDOK, {{c.progress, {ClickOn(IDCANCEL), RunCode([&hold](HWND) { hold->Release(); })}}});
    EXPECT_TRUE(planregistry::RegistryRun().stopped);
    EXPECT_FALSE(planregistry::RegistryRun().failed);
    EXPECT_EQ(Shown(planregistry::kRegistryRunStopped, shownBefore), 1) << "the dialog says the run was stopped";
    const std::string written = ProjectFile(c.file);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.find("Brinvexo STROVAN V10.1") != std::string::npos, c.finished) << "the footer";
    if (!c.finished) { EXPECT_EQ(written.find("</html>"), std::string::npos); }
  }
}

// The volume list's worker behind "CollectionRegistry": the open field's registry collected and
// the list filled; stopped before the worker ran, the list stays empty.
TEST_F(RegistryRunTest, TheVolumeListWorkerFillsTheListOrStops) {
  MakeFacility();
  struct Case {
    bool stop;
    size_t rows;
  };
  for (const Case& c : {Case{false, 4}, Case{true, 0}}) {
    SCOPED_TRACE(c.stop);
    std::vector<planregistry::VolumeListRow> rows;
    int listed = -1;
    RunMainDialog({RunCode([&](HWND dialog) {
      ASSERT_EQ(OpenFieldData(dialog, 1), 0);
      HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", LVS_REPORT | LVS_OWNERDRAWFIXED, 0, 0, 300, 100, dialog,
                                  nullptr, nullptr, nullptr);
      ListControlDesc desc;
      memset(&desc, 0, sizeof desc);
      desc.column_count = 15;
      desc.current_item = -1;
      std::unique_ptr<standin::ThreadStartHold> hold;
      if (c.stop) hold = std::make_unique<standin::ThreadStartHold>();
      std::vector<standin::ui::ControlAction> progress;
      if (c.stop) progress = {ClickOn(IDCANCEL), RunCode([&hold](HWND) { hold->Release(); })};
      standin::ui::AnswerNextDialog("CollectionRegistry", 0, progress);
      planregistry::MarkRegistryChanged();
      docuvane::ShowCollectionRegistry(dialog, list, &desc, &rows);
      listed = ListView_GetItemCount(list);
      DestroyWindow(list);
      docuvane::CloseFieldStore();
    })});
    Unload();
    ASSERT_EQ(rows.size(), c.rows);
    if (c.stop) continue;
    EXPECT_EQ(listed, 4);
    EXPECT_EQ(rows[0].code, planregistry::kRegistryTitleRow);
    EXPECT_EQ(rows[1].code, -1) << "field 1's row";
    EXPECT_EQ(rows[3].code, 0) << "the registry pages' entry of the home field";
  }
}

// A run killed while it writes leaves the older registry or the newer one, never a part: the child
// writes the text form with 10 lines per page (paged) and with 256 (one page) by turns.
TEST_F(RegistryRunTest, AKilledRunLeavesTheOlderRegistryOrTheNewerOne) {
  MakeFacility();
  std::string small, large;
  bool killed = false;
  RunMainDialog({RunCode([&](HWND dialog) {
    planregistry::PlanRegistryRun& run = planregistry::RegistryRun();
    run.options = planregistry::RegistryOptions();
    run.options.outputKind = planregistry::kRegistryText;
    run.path = "C:\\Projects\\Doc.All\\Reg1.Txt";
    auto write = [&run, dialog](int round) {
      run.stop = 0;
      run.options.linesPerPage = round % 2 ? 256 : 10;
      return planregistry::WriteLineRegistry(dialog);
    };
    if (!write(0)) return;
    small = ProjectFile("Reg1.Txt");
    if (!write(1)) return;
    large = ProjectFile("Reg1.Txt");
    for (int round = 0; round < 3; ++round) {
      const int done = testsupport::KillWhileWriting(write, 2, static_cast<useconds_t>(700 * round));
      if (done < 1) return;
      const std::string now = ProjectFile("Reg1.Txt");
      EXPECT_TRUE(now == small || now == large) << "a registry of " << now.size() << " bytes";
    }
    killed = true;
  })});
  Unload();
  ASSERT_TRUE(killed);
  EXPECT_NE(large, small);
}

}  // namespace
}  // namespace docuvanetest
