// What the project manager's benchmarks set up alike: the module's state with a projects folder
// "C:\Projects\" and one current facility (no module entered, no host), and that facility's
// project store with fields 1..n registered, each with its field store holding its header.
#pragma once

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "common/base/module_state.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "core/projexa_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace projexabench {

// The module's records and state for the facility `project` (its folder and store made by
// WriteFacilityRegister), on the memory temp folder and a scratch root.
struct BenchModule {
  const char* temp = testsupport::UseMemoryTemp();
  testsupport::ScratchRoot root;
  std::vector<uint8_t> ondBytes = std::vector<uint8_t>(sizeof(Ond), 0);
  ProjectSettingsRecord settings{};
  PlanStateRecord plan{};
  SystemStateBlock system{};
  ProjectFieldDescriptions block{};

  explicit BenchModule(const char* project) {
    Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
    memcpy(ond->version, "V10.0", 6);
    ond->record_size = sizeof(Ond);
    ond->system_state = &system;
    ond->project_settings = &settings;
    ond->plan_state = &plan;
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, project);
    common::Module() = common::ModuleState();
    common::ModuleState& m = common::Module();
    m.host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    m.ond = ond;
    m.settings = &settings;
    m.planState = &plan;
    projexa::State() = projexa::ProjexaState();
    projexa::State().descriptionsBlock = &block;
    CreateDirectoryA("C:\\Projects", nullptr);
  }
  ~BenchModule() { common::Module() = common::ModuleState(); }
  Ond* ond() { return reinterpret_cast<Ond*>(ondBytes.data()); }
};

// The folder of field n of the facility: "C:\Projects\<project>.All\MEZO_<n>".
inline std::string FieldFolder(const char* project, int n) {
  char name[16];
  snprintf(name, sizeof name, "MEZO%2i", n);
  for (char* c = name; *c; ++c)
    if (*c == ' ') *c = '_';
  return std::string("C:\\Projects\\") + project + ".All\\" + name;
}

// The header of registered field n: state 2, id "ME<nnn>", name "Field <n>".
inline FieldHeaderRecord RegisteredFieldHeader(int n) {
  FieldHeaderRecord h;
  memset(&h, 0, sizeof h);
  memcpy(h.version, "V7.00", 6);
  h.state = 2;
  snprintf(h.id, sizeof h.id, "ME%03i", n == 255 ? 0 : n);
  snprintf(h.name, sizeof h.name, "Field %i", n);
  return h;
}

// "<project>.All\<project>.Let" made with its field register: fields 1..fields registered (state
// 2) and their headers in the project store; the field stores are the caller's.
inline void WriteFacilityRegister(const char* project, int fields) {
  const std::string all = std::string("C:\\Projects\\") + project + ".All";
  CreateDirectoryA(all.c_str(), nullptr);
  const short levels[] = {1, 8, 255, 0};
  DataBaseUnitNewOpen(9, (all + "\\" + project + ".Let").c_str(), levels);
  DataBaseNameWrite(9, 0, 1, "ProjectData for Brinvexo STROVAN V100L");
  DataBaseSetSegmens(9, 1, 1, 8);
  ProjectFieldTable table;
  memset(&table, 0, sizeof table);
  memcpy(table.version, "V10.0", 6);
  ProjectFieldDescriptions d;
  memset(&d, 0, sizeof d);
  memcpy(d.version, "V8.40", 6);
  for (int n = 1; n <= 255; ++n) {
    snprintf(table.field_ids[n - 1], sizeof table.field_ids[0], "ME%03i", n == 255 ? 0 : n);
    table.field_numbers[n - 1] = 1;
    if (n > fields) continue;
    d.field_state[n - 1] = 2;
    snprintf(d.names[n - 1], sizeof d.names[0], "Field %i", n);
    const FieldHeaderRecord h = RegisteredFieldHeader(n);
    DataBaseSetSegmens(9, 2, n, 5);
    DataBaseSegmensWrite(9, 2, n, 1, &h, sizeof h);
  }
  DataBaseSegmensWrite(9, 1, 1, 3, &table, sizeof table);
  DataBaseSegmensWrite(9, 1, 1, 4, &d, sizeof d);
  DataBaseUnitClose(9);
}

// Field n's store made at its folder with the field levels, its signature and its header; left
// open on unit 9 for the caller's own segments.
inline void OpenNewFieldStore(const char* project, int n) {
  const std::string folder = FieldFolder(project, n);
  CreateDirectoryA(folder.c_str(), nullptr);
  const short fieldLevels[] = {16, 255, 256, 4090, 513, 0};
  DataBaseUnitNewOpen(9, (folder + "\\Mezo.Dat").c_str(), fieldLevels);
  DataBaseNameWrite(9, 0, 1, "FieldData for Brinvexo STROVAN V100L");
  const FieldHeaderRecord h = RegisteredFieldHeader(n);
  DataBaseSegmensWrite(9, 0, 1, 1, &h, sizeof h);
}

}  // namespace projexabench
