// The setting of the documentation module's tests: the module framework's fixture (scratch root
// with a copy of the installation, host record, application record, main window, the central
// library as its recording double), a facility "Doc" under "C:\Projects\" made by the record
// database's own calls, and the module entered as the central library enters it and driven through
// the procedure it puts into the host's window-procedure slot.
#pragma once

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <commdlg.h>
#include <standin/call_log.h>
#include <tabulon.h>
#include <testsupport/dialog_module_fixture.h>

#include "common/entry/module_entry.h"
#include "common/project/project_records.h"
#include "core/docuvane_state.h"
#include "libs/pageoutput/print_dialog.h"
#include "libs/pageoutput/printer_settings.h"
#include "libs/planregistry/plan_type_order.h"
#include "records/appl_dll_vez_mu.h"

namespace docuvanetest {

constexpr char kCurrentSignature[] = "ProjectData for Brinvexo STROVAN V100L";
constexpr char kFieldSignature[] = "FieldData for Brinvexo STROVAN V100L";

inline LRESULT CALLBACK HostMainProc(HWND, UINT, WPARAM, LPARAM) { return 77; }

class DocuvaneFixture : public testsupport::DialogModuleFixture {
 public:
  void SetUp() override {
    DialogModuleFixture::SetUp();
    root->CopyInstallation();
    strcpy(system.projects_folder, "C:\\Projects\\");
    CreateDirectoryA("C:\\Projects", nullptr);
    strcpy(system.project_name, "Doc");
    memcpy(host->language_code, "Hun", 4);
    host->window_proc_slot = HostMainProc;
    host->module_command_id = 32102;
    settings.current_field = 1;
    settings.change_marker = 255;
    RecordMainWindowCommands();
    standin::ClearCallLog();
    // The plan type order is the library's for the process: every case starts from its defaults,
    // whatever the case before it chose.
    planregistry::PlanTypes() = planregistry::PlanTypeOrder();
  }

  void TearDown() override {
    // What a case leaves behind when its module did not unload: the stores and the module state.
    docuvane::State().ModuleWorkerBusy = 0;
    docuvane::State().ModuleWorkerThread = nullptr;
    // The printer chosen: the host's print dialog record gives its blocks and context back.
    PRINTDLGA record;
    memcpy(&record, host->print_dialog, sizeof record);
    if (record.hDevMode) GlobalFree(record.hDevMode);
    if (record.hDevNames) GlobalFree(record.hDevNames);
    if (record.hDC) DeleteDC(record.hDC);
    memset(host->print_dialog, 0, sizeof host->print_dialog);
    pageoutput::Printer() = pageoutput::PrinterState();
    pageoutput::PrintDialog() = pageoutput::PrintDialogState();
    DialogModuleFixture::TearDown();
  }

  // The facility "Doc.All" with its project store of that signature and field 1 of that state in
  // its header and register, with its own field store.
  void MakeFacility(const char* signature = kCurrentSignature, int fieldState = 2) {
    const std::string all = "C:\\Projects\\Doc.All";
    CreateDirectoryA(all.c_str(), nullptr);
    DeleteFileA((all + "\\Doc.Let").c_str());
    DeleteFileA((all + "\\MEZO_1\\Mezo.Dat").c_str());
    const short levels[] = {256, 255, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(9, (all + "\\Doc.Let").c_str(), levels), 0);
    DataBaseNameWrite(9, 0, 1, signature);
    FieldHeaderRecord f;
    memset(&f, 0, sizeof f);
    memcpy(f.version, "V7.00", 6);
    f.state = static_cast<uint8_t>(fieldState);
    strcpy(f.id, "AE.01");
    strcpy(f.name, "Main field");
    DataBaseSetSegmens(9, 2, 1, 5);
    DataBaseSegmensWrite(9, 2, 1, 1, &f, sizeof f);
    ProjectFieldDescriptions d;
    memset(&d, 0, sizeof d);
    memcpy(d.version, "V8.40", 6);
    d.field_state[0] = static_cast<uint8_t>(fieldState);
    DataBaseSetSegmens(9, 1, 1, 8);
    DataBaseSegmensWrite(9, 1, 1, 4, &d, sizeof d);
    DataBaseUnitClose(9);
    CreateDirectoryA((all + "\\MEZO_1").c_str(), nullptr);
    const short fieldLevels[] = {256, 255, 255, 255, 513, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(9, (all + "\\MEZO_1\\Mezo.Dat").c_str(), fieldLevels), 0);
    DataBaseNameWrite(9, 0, 1, kFieldSignature);
    DataBaseSegmensWrite(9, 0, 1, 1, &f, sizeof f);
    DataBaseUnitClose(9);
  }

  void Enter() { ASSERT_EQ(OndApplMain(host, ond), 0); }

  // Enters the module, opens the main dialog (21001) and plays the actions in it; then the button,
  // unless an action ended it. The module stays loaded until Unload.
  void RunMainDialog(const std::vector<standin::ui::ControlAction>& actions, INT_PTR button = IDOK) {
    Enter();
    PostedCommands();
    standin::ui::AnswerNextDialog("ApplDialogBoxLog", button, actions);
    Command(21001);
  }
  // The host's unload (21004), as the posted command reaches the module's procedure.
  void Unload() { Command(21004); }

  // The ids of the module's messages shown (StrovanBoxQuestion), in order.
  static std::vector<long long> Messages() {
    std::vector<long long> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion")) out.push_back(c.numbers[2]);
    return out;
  }

  static std::string ReadAll(const std::string& path) {
    std::string out;
    if (FILE* f = fopen(path.c_str(), "rb")) {
      char buffer[4096];
      size_t n;
      while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
      fclose(f);
    }
    return out;
  }
  std::string PrintSta() { return ReadAll(root->Host("ZarvoWin32/Strovan/Print.Sta")); }
  static int32_t IntAt(const std::string& bytes, size_t at) {
    int32_t v = 0;
    if (bytes.size() >= at + 4) memcpy(&v, bytes.data() + at, 4);
    return v;
  }
};

}  // namespace docuvanetest
