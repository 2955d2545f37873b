// The setting of the project manager's tests: the module framework's fixture (scratch root with a
// copy of the installation, host record, application record, main window, the central library as
// its recording double), a projects folder "C:\Projects\" with facilities made by the record
// database's own calls, and the module entered as the central library enters it and driven through
// the procedure it puts into the host's window-procedure slot.
#pragma once

#include <stdio.h>

#include <functional>
#include <string>
#include <vector>

#include <commctrl.h>
#include <standin/call_log.h>
#include <testsupport/dialog_module_fixture.h>

#include "common/entry/module_entry.h"
#include "core/projexa_state.h"

namespace projexatest {

constexpr char kCurrentSignature[] = "ProjectData for Brinvexo STROVAN V100L";
constexpr char kFieldSignature[] = "FieldData for Brinvexo STROVAN V100L";

using testsupport::MainWindowCommands;

class ProjexaFixture : public testsupport::DialogModuleFixture {
 public:
  void SetUp() override {
    DialogModuleFixture::SetUp();
    root->CopyInstallation();
    strcpy(system.projects_folder, "C:\\Projects\\");
    CreateDirectoryA("C:\\Projects", nullptr);
    strcpy(system.project_name, "................");
    memcpy(host->language_code, "Hun", 4);
    SetUpDialogModule(32100);
  }

  // A facility "<name>.All" with its project store of that signature (none: no store), its
  // header's title line and owner, and field 1 with its own field store (header kind 2).
  void MakeFacility(const std::string& folder, const std::string& name, const char* signature,
                    const char* title = "Title", const char* owner = "", bool withField = true) {
    const std::string all = "C:\\Projects\\" + folder + ".All";
    CreateDirectoryA(all.c_str(), nullptr);
    if (!signature) return;
    const short levels[] = {256, 255, 255, 0};
    const std::string store = all + "\\" + name + ".Let";
    ASSERT_EQ(DataBaseUnitNewOpen(9, store.c_str(), levels), 0);
    DataBaseNameWrite(9, 0, 1, signature);
    ProjectHeaderRecord h;
    memset(&h, 0, sizeof h);
    memcpy(h.version, "V7.00", 6);
    strcpy(h.name, title);
    strcpy(h.second_name, "Second");
    strcpy(h.text_84, owner);
    DataBaseSegmensWrite(9, 1, 1, 1, &h, sizeof h);
    FieldHeaderRecord f;
    memset(&f, 0, sizeof f);
    memcpy(f.version, "V7.00", 6);
    f.state = 2;
    strcpy(f.id, "ME001");
    strcpy(f.name, "Main field");
    if (withField) {
      DataBaseSetSegmens(9, 2, 1, 5);
      DataBaseSegmensWrite(9, 2, 1, 1, &f, sizeof f);
      // The register knows field 1 with its store, as the field's own header says.
      WriteRegister(9, {{1, 2, "ME001", "Main field"}});
    }
    DataBaseUnitClose(9);
    if (!withField) return;
    const std::string fieldFolder = all + "\\MEZO_1";
    CreateDirectoryA(fieldFolder.c_str(), nullptr);
    const short fieldLevels[] = {256, 255, 255, 255, 513, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(9, (fieldFolder + "\\Mezo.Dat").c_str(), fieldLevels), 0);
    DataBaseNameWrite(9, 0, 1, kFieldSignature);
    DataBaseSegmensWrite(9, 0, 1, 1, &f, sizeof f);
    DataBaseUnitClose(9);
  }

  // The field register of an open project store: the field table with every field's default id
  // and the descriptions, with the given fields' states, ids and first name lines.
  struct RegisteredField {
    int field;
    int state;
    const char* id;
    const char* name;
  };
  static void WriteRegister(int unit, const std::vector<RegisteredField>& fields) {
    ProjectFieldTable table;
    memset(&table, 0, sizeof table);
    memcpy(table.version, "V10.0", 6);
    for (int n = 1; n <= 255; ++n) {
      snprintf(table.field_ids[n - 1], sizeof table.field_ids[0], "ME%03i", n == 255 ? 0 : n);
      table.field_numbers[n - 1] = 1;
    }
    ProjectFieldDescriptions d;
    memset(&d, 0, sizeof d);
    memcpy(d.version, "V8.40", 6);
    for (const RegisteredField& f : fields) {
      d.field_state[f.field - 1] = static_cast<uint8_t>(f.state);
      snprintf(table.field_ids[f.field - 1], sizeof table.field_ids[0], "%s", f.id);
      snprintf(d.names[f.field - 1], sizeof d.names[0], "%s", f.name);
    }
    DataBaseSetSegmens(unit, 1, 1, 8);
    DataBaseSegmensWrite(unit, 1, 1, 3, &table, sizeof table);
    DataBaseSegmensWrite(unit, 1, 1, 4, &d, sizeof d);
  }

  void Enter() {
    entered = true;
    ASSERT_EQ(OndApplMain(host, ond), 0);
  }
  // Opens the main dialog (21001) and plays the actions in it; then OK, unless an action ended it.
  void RunMainDialog(const std::vector<standin::ui::ControlAction>& actions, INT_PTR button = IDOK) {
    standin::ui::AnswerNextDialog("ApplDialogBox", button, actions);
    Command(21001);
  }

  static std::string Cell(HWND dialog, int row, int column) {
    char text[260] = {0};
    ListView_GetItemText(GetDlgItem(dialog, 2006), row, column, text, sizeof text);
    return text;
  }
  bool entered = false;
};

}  // namespace projexatest
