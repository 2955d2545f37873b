// The attached documents store "Document.Dat" as the registry reads it: the input is level 0
// element 1 in the layout of fuzz::ElementInput (its name the store's signature, segment 1 the
// document list, the first two bytes of segment 2 the document count) followed by up to five
// document records, which become segment 1 of level-1 elements 1 to 5. Whatever the store holds,
// the reader lists at most 128 documents of elements 1 to 128 with every text ending inside its
// field, leaves unit 15 closed and the store file as it was.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "libs/planregistry/document_store.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace {

const char kStore[] = "Projects/Proj.All/MEZO_1/Document.Dat";
const char kStorePath[] = "C:\\Projects\\Proj.All\\MEZO_1\\Document.Dat";

struct DocumentStoreRecords {
  std::vector<char> ond = std::vector<char>(sizeof(Ond), 0);
  PlanStateRecord plan{};
  SystemStateBlock system{};
  ProjectSettingsRecord settings{};
};

void BindDocumentStoreProject() {
  static DocumentStoreRecords r;
  Ond* ond = reinterpret_cast<Ond*>(r.ond.data());
  memset(r.ond.data(), 0, r.ond.size());
  strcpy(r.system.projects_folder, "C:\\Projects\\");
  strcpy(r.system.project_name, "Proj");
  r.settings.current_field = 1;
  r.plan.plan_kind = 2;
  ond->system_state = &r.system;
  ond->plan_state = &r.plan;
  ond->project_settings = &r.settings;
  ond->project_version_code = 39;
  common::ModuleState& m = common::Module();
  m.host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  m.ond = ond;
  m.planState = &r.plan;
  m.settings = &r.settings;
  fuzz::MakeFolder("Projects/Proj.All/MEZO_1");
  DataBaseSetErrorMapping([](int, const char*) {});
}

void Ends(const char* text, size_t size) {
  if (!memchr(text, 0, size)) abort();
}

// The store written from the input; false when it could not be made.
bool WriteDocumentStoreInput(const fuzz::ElementInput& head) {
  fuzz::RemoveFile(kStore);
  const short levels[] = {1, planregistry::kMaxDocuments, 0};
  if (DataBaseUnitNewOpen(planregistry::kDocumentUnit, kStorePath, levels) < 0) return false;
  DataBaseNameWrite(planregistry::kDocumentUnit, 0, 1, head.name.c_str());
  if (!head.segments.empty())
    DataBaseSegmensWrite(planregistry::kDocumentUnit, 0, 1, 1, head.segments[0].data(),
                         static_cast<int>(head.segments[0].size()));
  if (head.segments.size() > 1 && head.segments[1].size() >= 2)
    DataBaseJellemzoWrite(planregistry::kDocumentUnit, 0, 1, head.segments[1].data(), 1);
  for (size_t s = 2; s < head.segments.size(); ++s)
    DataBaseSegmensWrite(planregistry::kDocumentUnit, 1, static_cast<int>(s - 1), 1, head.segments[s].data(),
                         static_cast<int>(head.segments[s].size()));
  return DataBaseUnitClose(planregistry::kDocumentUnit) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BindDocumentStoreProject();
  if (!WriteDocumentStoreInput(fuzz::ParseElementInput(data, size))) return 0;
  const std::string before = fuzz::ReadFile(kStore);
  const std::vector<planregistry::DocumentListEntry> entries = planregistry::ReadAttachedDocuments();
  if (entries.size() > static_cast<size_t>(planregistry::kMaxDocuments)) abort();
  for (const planregistry::DocumentListEntry& e : entries) {
    if (e.element < 1 || e.element > planregistry::kMaxDocuments) abort();
    Ends(e.fileName, sizeof e.fileName);
    Ends(e.folder, sizeof e.folder);
    Ends(e.name, sizeof e.name);
    for (const char* stamp : {e.names.stamp1, e.names.stamp2}) Ends(stamp, 25);
    Ends(e.names.stamp3, sizeof e.names.stamp3);
    for (const char* stamp : {e.names.stamp4, e.names.stamp5, e.names.stamp6}) Ends(stamp, 73);
    if (planregistry::AttachedDocumentPath(e).size() > 64 + 33 + 5 + 512) abort();
  }
  if (DataBaseUnitClose(planregistry::kDocumentUnit) != -TABULON_ERROR_NOT_OPEN) abort();
  if (fuzz::ReadFile(kStore) != before) abort();
  return 0;
}

// Stores as the plan registry module's dialog leaves them: two documents of group "A" and one of
// "B" (one in the project folder, one with a full path), one with an older record and a foreign
// signature.
void WriteSeeds(fuzz::Seeds& seeds) {
  BindDocumentStoreProject();
  struct Doc {
    const char* group;
    int position;
    int pages;
    const char* file;
    const char* folder;
    int relative;
    const char* version;
  };
  const std::vector<std::vector<Doc>> stores = {
      {{"A", 0, 2, "Sheet.doc", "Doc\\", 1, "V7.10"}, {"A", 0, 1, "Plan.doc", "Doc\\", 1, "V7.10"},
       {"B", 1, 3, "Manual.pdf", "C:\\Docs\\", 0, "V7.10"}},
      {{"Old", 0, 4, "Old.doc", "Doc\\", 1, "V7.00"}}};
  const char* signatures[] = {planregistry::kDocumentStoreSignature, "Document data for Brinvexo STROVAN V7.1"};
  for (size_t k = 0; k < stores.size(); ++k) {
    fuzz::ElementInput head;
    head.name = signatures[k];
    std::string order, count(2, '\0');
    count[0] = static_cast<char>(stores[k].size());
    for (size_t i = 0; i < stores[k].size(); ++i) {
      order += static_cast<char>(i + 1);
      order += '\0';
    }
    head.segments = {order, count};
    for (const Doc& d : stores[k]) {
      planregistry::DocumentRecord r;
      planregistry::MakeNewDocumentRecord(r);
      memcpy(r.version, d.version, 6);
      strcpy(r.name, d.group);
      strcpy(r.fileName, d.file);
      strcpy(r.folder, d.folder);
      r.position = static_cast<int16_t>(d.position);
      r.page = static_cast<int16_t>(d.pages);
      r.relative = static_cast<int16_t>(d.relative);
      head.segments.emplace_back(reinterpret_cast<const char*>(&r), sizeof r);
    }
    seeds.push_back({k == 0 ? "three_documents.bin" : "foreign_signature.bin", fuzz::ElementInputBytes(head)});
  }
}
