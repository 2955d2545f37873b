// The setting every test of the module framework starts from: a scratch drive root, the host
// record of the graphics stand-in, an application record allocated and filled here (zero-filled,
// version texts and sizes set, its records attached), a main window created with the window core,
// and the library's kept pointers aimed at them. The central library is the recording double.
#pragma once

#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <tabulon.h>
#include <tabulon_testing.h>
#include <standin/ui_script.h>
#include <testsupport/scratch.h>
#include <windows.h>

#include "common/base/module_state.h"
#include "common/pages/page_dialogs.h"
#include "common/pages/page_hooks.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/plan_nature_record.h"
#include "common/project/project_paths.h"
#include "common/project/project_records.h"
#include "common/project/project_settings.h"
#include "common/project/project_store.h"
#include "common/report/error_report_internal.h"
#include "hubrix_double.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace testsupport {

inline LRESULT CALLBACK PlainWindowProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

// The module framework's globals back to how a freshly loaded module has them, so that a test does
// not see what the tests before it in the same process left (docs/STYLE.md, "Tests in one process").
inline void ResetModuleFramework() {
  common::Module() = common::ModuleState();
  common::Stores() = common::ProjectStoreState();
  common::PlanData() = common::PlanDataState();
  common::Pages() = common::PageNumbering();
  // A module's start installs its page hooks; a fresh library has none.
  common::PageHooks() = common::ModulePageHooks();
  common::PageDialogs() = common::PageDialogHooks();
  common::PageChoice() = common::PageDialogValues();
  common::report::Report() = common::report::ReportState();
  common::ForgetDefaultTexts();
  common::ResetPlanMarkerTextSource();
  common::ResetDataFolder();
}

class ModuleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetModuleFramework();
    root = std::make_unique<testsupport::ScratchRoot>();
    hubrix_double::Reset();
    standin::ui::ClearQueue();
    standin::ui::ClearEvents();
    host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    hubrix_double::SetHostRecord(host);
    host->display_settings = hostDisplay537;
    host->display_translation_settings = hostDisplay552;

    ondBytes.assign(sizeof(Ond), 0);
    ond = reinterpret_cast<Ond*>(ondBytes.data());
    memcpy(ond->version, "V10.0", 6);
    ond->record_size = sizeof(Ond);
    memset(&settings, 0, sizeof settings);
    memset(&plan, 0, sizeof plan);
    memset(&system, 0, sizeof system);
    memset(&nature, 0, sizeof nature);
    memset(&display, 0, sizeof display);
    ond->project_settings = &settings;
    ond->plan_state = &plan;
    ond->system_state = &system;
    ond->plan_nature = &nature;
    ond->project_display_settings = &display;
    ond->module_index = 21;

    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = PlainWindowProc;
    wc.lpszClassName = "CommonTestMain";
    RegisterClassA(&wc);
    mainWindow = CreateWindowExA(0, "CommonTestMain", "Host", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr, nullptr,
                                 nullptr, nullptr);
    host->main_window = mainWindow;

    common::ModuleState& m = common::Module();
    m.host = host;
    m.ond = ond;
    m.settings = &settings;
    m.planState = &plan;
  }

  void TearDown() override {
    if (mainWindow) DestroyWindow(mainWindow);
    common::Module() = common::ModuleState();
    common::Stores().projectOpen = false;
    common::Stores().fieldOpen = false;
    tabulon::testing::Reset();
    root.reset();
  }

  // A project "Proj" under "C:\Projects\" with the given store signature (none: no store) and a
  // field store for the field with the given signature; the project store stays open as unit 0.
  void MakeProject(const char* projectSignature, int field = 1,
                   const char* fieldSignature = "FieldData for Brinvexo STROVAN V100L") {
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, "Proj");
    CreateDirectoryA("C:\\Projects", nullptr);
    CreateDirectoryA("C:\\Projects\\Proj.All", nullptr);
    if (projectSignature) {
      const short levels[] = {256, 255, 255, 0};
      ASSERT_EQ(DataBaseUnitNewOpen(0, "C:\\Projects\\Proj.All\\Proj.Let", levels), 0);
      DataBaseNameWrite(0, 0, 1, projectSignature);
      common::Stores().projectOpen = true;
    }
    if (field > 0 && fieldSignature) MakeFieldStore(field, fieldSignature);
  }

  // The data, centre, manufacturers' and projects folders of the system state block made and named,
  // no project chosen yet, and the host's settings INI named: where the master-database and list
  // modules' tests start.
  void UseScopeFolders() {
    for (const char* folder :
         {"C:\\ZarvoWin32\\Data", "C:\\ZarvoWin32\\Center", "C:\\ZarvoWin32\\Gyarto", "C:\\Projects"})
      CreateDirectoryA(folder, nullptr);
    strcpy(system.data_folder, "C:\\ZarvoWin32\\Data\\");
    strcpy(system.centre_folder, "C:\\ZarvoWin32\\Center\\");
    strcpy(system.manufacturers_folder, "C:\\ZarvoWin32\\Gyarto\\");
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, "................");
    strcpy(host->settings_ini_path, "C:\\ZarvoWin32\\Zarvo.ini");
  }

  std::string FieldFolder(int field) {
    char nn[16];
    snprintf(nn, sizeof nn, "%2i", field);
    if (nn[0] == ' ') nn[0] = '_';
    return std::string("C:\\Projects\\Proj.All\\MEZO") + nn;
  }

  void MakeFieldStore(int field, const char* signature) {
    std::string folder = FieldFolder(field);
    CreateDirectoryA(folder.c_str(), nullptr);
    // Level 4 holds the logical pages 1..512 and the scratch page 513, as in a facility.
    const short levels[] = {256, 255, 255, 255, 513, 0};
    std::string path = folder + "\\Mezo.Dat";
    ASSERT_EQ(DataBaseUnitNewOpen(5, path.c_str(), levels), 0);
    DataBaseNameWrite(5, 0, 1, signature);
    DataBaseUnitClose(5);
  }

  // Writes the field header of a field into the open project store.
  void WriteFieldHeader(int element, uint8_t state, const char* id, const char* name) {
    FieldHeaderRecord h;
    memset(&h, 0, sizeof h);
    memcpy(h.version, "V7.00", 6);
    h.state = state;
    strcpy(h.id, id);
    strcpy(h.name, name);
    ASSERT_EQ(DataBaseSegmensWrite(0, 2, element, 1, &h, sizeof h), 0);
  }

  // The texts of the message boxes shown so far (Drawcore's and the window core's boxes).
  std::vector<standin::ui::Event> Boxes() {
    std::vector<standin::ui::Event> out;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Box) out.push_back(e);
    return out;
  }

  // The one box of a library that could not load its resource library: the load error with the
  // stop icon, naming the resource library's path.
  void ExpectOnlyTheLoadError(const std::string& path) {
    const std::vector<standin::ui::Event> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "LoadLibrary ERROR");
    EXPECT_EQ(boxes[0].name, path);
    EXPECT_EQ(boxes[0].flags, 16u);
  }

  // Records of another version or size that a library's SetTorzsMain refuses, with the text of
  // the box it shows.
  struct RefusedRecords {
    const char* hostVersion;
    int hostSize;
    const char* ondVersion;
    int ondSize;
    const char* text;
  };
  // Each case's records set and the binding called: it gives 0 and shows one box of the case's text
  // with the system error caption, and `more` checks the rest of the case. Afterwards the good
  // records are set again (version "V9.11" and the size the host record had, "V10.0" and Ond's).
  void ExpectRecordsRefused(int (*bind)(ApplDllVezMu*, Ond*), const std::vector<RefusedRecords>& cases,
                            const std::function<void(const RefusedRecords&)>& more = nullptr) {
    const int goodHostSize = host->record_size;
    for (const RefusedRecords& c : cases) {
      standin::ui::ClearEvents();
      strcpy(host->version, c.hostVersion);
      host->record_size = c.hostSize;
      strcpy(ond->version, c.ondVersion);
      ond->record_size = c.ondSize;
      EXPECT_EQ(bind(host, ond), 0) << c.text;
      const std::vector<standin::ui::Event> boxes = Boxes();
      ASSERT_EQ(boxes.size(), 1u) << c.text;
      EXPECT_EQ(boxes[0].name, c.text);
      EXPECT_EQ(boxes[0].caption, "Brinvexo STROVAN V9.00 system ERROR:");
      if (more) more(c);
    }
    strcpy(host->version, "V9.11");
    host->record_size = goodHostSize;
    strcpy(ond->version, "V10.0");
    ond->record_size = sizeof(Ond);
  }

  std::unique_ptr<testsupport::ScratchRoot> root;
  ApplDllVezMu* host = nullptr;
  std::vector<uint8_t> ondBytes;
  Ond* ond = nullptr;
  ProjectSettingsRecord settings;
  PlanStateRecord plan;
  SystemStateBlock system;
  PlanNatureRecord nature;
  ProjectDisplaySettings display;
  uint8_t hostDisplay537[537] = {0};
  uint8_t hostDisplay552[552] = {0};
  HWND mainWindow = nullptr;
};

}  // namespace testsupport
