// The setting of the function list's tests: the module framework's fixture with a project "Demo"
// under "C:\Projects\" (its ".All" folder and an empty company sign), the installation's settings
// folder, the function list's settings forgotten before and after, and a source held in memory.
#pragma once

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <windows.h>

#include <testsupport/dialog_module_fixture.h>

#include "common/project/project_store.h"
#include "core/docuvane_state.h"
#include "functionlist/function_list_run.h"
#include "functionlist/function_list_settings.h"
#include "records/ond.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace docuvanetest {

// Fields by number, each with the places the walk would read.
class MemoryListSource : public docuvane::FunctionListSource {
 public:
  int CurrentField() override { return current; }
  bool FieldPlanned(int number) override { return std::find(planned.begin(), planned.end(), number) != planned.end(); }
  int ReadField(int number, bool devices, bool terminals, const std::function<bool()>& mayGoOn,
                docuvane::FunctionListField& out) override {
    read.push_back(number);
    if (failing.count(number)) return failing[number];
    out = fields[number];
    out.number = number;
    for (docuvane::FunctionListPlace& p : out.places) {
      if (!devices) p.devices.clear();
      if (!terminals) p.strips.clear();
    }
    if (afterField) afterField(number);
    (void)mayGoOn;
    return 0;
  }

  int current = 1;
  std::vector<int> planned = {1};
  std::map<int, docuvane::FunctionListField> fields;
  std::map<int, int> failing;
  std::vector<int> read;
  std::function<void(int)> afterField;
};

// Field 1 "=AE.01" with place "+NE" (name "Elosztó"): device "-K1" with two described points (the
// second on card "A1") and device "-K2" with one; strip "-X1" with ":12a" and ":12b".
inline docuvane::FunctionListField SampleField() {
  docuvane::FunctionListField f;
  f.number = 1;
  f.fieldSign = "=";
  f.heading = "=AE.01  -  :Bet\xe1p";
  docuvane::FunctionListPlace p;
  p.place = "AE.01+NE";
  p.name = "Eloszt\xf3";
  p.devices.push_back({"-K1", {{"", ":13", "Motor \"A\"; 5 kW"}, {"A1", ":A1/14", "Szivatty\xfa \xf5\xfb"}}});
  p.devices.push_back({"-K2", {{"", ":1", "<b>bold</b> & more"}}});
  p.strips.push_back({"-X1", {{"", ":12a", "L1 bemenet"}, {"", ":12b", "L1 kimenet"}}});
  f.places.push_back(p);
  return f;
}

class FunctionListFixture : public testsupport::DialogModuleFixture {
 protected:
  void SetUp() override {
    DialogModuleFixture::SetUp();
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, "Demo");
    for (const char* folder : {"C:\\ZarvoWin32", "C:\\ZarvoWin32\\UserSettings", "C:\\ZarvoWin32\\Tmp", "C:\\Projects",
                               "C:\\Projects\\Demo.All"})
      CreateDirectoryA(folder, nullptr);
    strcpy(docuvane::State().ProjectFolderPath, "C:\\Projects\\Demo.All\\");
    root->WriteFile("Projects/Demo.All/Cegjel.dat", std::string(63, '\0'));
    settings.current_field = 1;
    settings.terminal_sign = ':';
    settings.place_sign = '+';
    ond->OperationRunFlag = 1;
    docuvane::ForgetFunctionListSettings();
    source.fields[1] = SampleField();
  }
  void TearDown() override {
    docuvane::ForgetFunctionListSettings();
    docuvane::State().ProjectFolderPath[0] = 0;
    DialogModuleFixture::TearDown();
  }
  docuvane::FunctionListSettings& Live() { return docuvane::FunctionList().live; }
  std::string Read(const std::string& relative) const { return root->ReadFile(relative); }
  // The run on this thread into the project's folder.
  docuvane::FunctionListOutcome Run(const docuvane::FunctionListSettings& s,
                                    const ProjectHeaderRecord* header = nullptr) {
    docuvane::FunctionListHtmlOptions options;
    if (header) options.project = *header;
    options.projectName = "Demo";
    options.company = "Tervez\xf5 Kft.";
    options.town = "1111 Budapest";
    options.street = "F\xf5 utca 1.";
    options.madeOnDate = "2026.12.30";
    return docuvane::WriteFunctionList(mainWindow, s, source, options, [this] { return ond->OperationRunFlag == 1; });
  }

  MemoryListSource source;
};

}  // namespace docuvanetest
