// The field register of a facility and the field stores in its folder, as the project manager's
// opening brings them into step: the input holds the project store's field table and field
// descriptions, and for fields 1 to 3 the field store's signature and header and the header in the
// project store, each behind a 16-bit length (an empty signature: no store for that field). They
// are written into a fresh facility "Fuzz", which is opened with the register walk (as after a
// refresh when the input's first byte is odd) and closed with saving.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>
#include <tabulon_testing.h>

#include "common/base/module_state.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "core/projexa_state.h"
#include "facility/open_facility.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace {

constexpr int kFields = 3;
constexpr int kParts = 2 + 3 * kFields;
constexpr int kUnit = 9;
const char kFolder[] = "ZarvoWin32/Projects/Fuzz.All";
const char kProjectSignature[] = "ProjectData for Brinvexo STROVAN V100L";

struct Records {
  std::vector<uint8_t> ond = std::vector<uint8_t>(sizeof(Ond), 0);
  ProjectSettingsRecord settings;
  PlanStateRecord plan;
  SystemStateBlock system;
  ProjectFieldDescriptions block;
};

Records& Shared() {
  static Records r;
  return r;
}

void Attach() {
  Records& r = Shared();
  memset(r.ond.data(), 0, r.ond.size());
  memset(&r.settings, 0, sizeof r.settings);
  memset(&r.plan, 0, sizeof r.plan);
  memset(&r.system, 0, sizeof r.system);
  Ond* ond = reinterpret_cast<Ond*>(r.ond.data());
  memcpy(ond->version, "V10.0", 6);
  ond->record_size = sizeof(Ond);
  ond->project_settings = &r.settings;
  ond->plan_state = &r.plan;
  ond->system_state = &r.system;
  strcpy(r.system.projects_folder, "C:\\ZarvoWin32\\Projects\\");
  strcpy(r.system.project_name, "Fuzz");
  r.settings.current_field = 1;
  common::ModuleState& m = common::Module();
  m.host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  m.ond = ond;
  m.settings = &r.settings;
  m.planState = &r.plan;
  projexa::State() = projexa::ProjexaState();
  // The module's start locks the descriptions block; the walk runs only with it.
  projexa::State().descriptionsBlock = &r.block;
}

std::vector<std::string> Split(const uint8_t* data, size_t size) {
  std::vector<std::string> parts;
  size_t at = 0;
  while (static_cast<int>(parts.size()) < kParts) {
    size_t length = 0;
    if (at + 2 <= size) length = static_cast<size_t>(data[at] | (data[at + 1] << 8));
    at = at + 2 <= size ? at + 2 : size;
    if (length > size - at) length = size - at;
    parts.push_back(std::string(reinterpret_cast<const char*>(data + at), length));
    at += length;
  }
  return parts;
}

std::string Windows(const std::string& relative) {
  std::string path = "C:\\" + relative;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

bool NewStore(const std::string& relative, const short* levels, const std::string& signature) {
  fuzz::MakeFolder(relative.substr(0, relative.rfind('/')));
  for (const char* end : {"", "-wal", "-shm", "-journal"}) fuzz::RemoveFile(relative + end);
  if (DataBaseUnitNewOpen(kUnit, Windows(relative).c_str(), levels) < 0) return false;
  DataBaseNameWrite(kUnit, 0, 1, std::string(signature.c_str(), strnlen(signature.c_str(), 63)).c_str());
  return true;
}

void Segment(int level, int element, int segment, const std::string& bytes) {
  if (bytes.empty()) return;
  DataBaseSetSegmens(kUnit, level, element, segment > 5 ? segment : 5);
  DataBaseSegmensWrite(kUnit, level, element, segment, bytes.data(), static_cast<int>(bytes.size()));
}

void Quiet(int, const char*) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tabulon::testing::Reset();
  DataBaseSetErrorMapping(Quiet);
  Attach();
  const std::vector<std::string> p = Split(data, size);
  const short levels[] = {1, 8, 255, 0};
  if (!NewStore(std::string(kFolder) + "/Fuzz.Let", levels, kProjectSignature)) return 0;
  DataBaseSetSegmens(kUnit, 1, 1, 8);
  Segment(1, 1, 3, p[0]);
  Segment(1, 1, 4, p[1]);
  for (int n = 1; n <= kFields; ++n) Segment(2, n, 1, p[2 + 3 * (n - 1) + 2]);
  DataBaseUnitClose(kUnit);
  const short fieldLevels[] = {16, 255, 256, 4090, 513, 0};
  for (int n = 1; n <= kFields; ++n) {
    const std::string& signature = p[2 + 3 * (n - 1)];
    const std::string store = std::string(kFolder) + "/MEZO_" + std::to_string(n) + "/Mezo.Dat";
    fuzz::RemoveFile(store);
    if (signature.empty() || !NewStore(store, fieldLevels, signature)) continue;
    Segment(0, 1, 1, p[2 + 3 * (n - 1) + 1]);
    DataBaseUnitClose(kUnit);
  }
  projexa::State().listRefresh = size > 0 && (data[0] & 1);
  if (projexa::OpenCurrentProject(nullptr, 1) == 0) projexa::CloseCurrentProject(nullptr, 1);
  return 0;
}

namespace {

template <typename T>
std::string Bytes(const T& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

std::string Pack(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) {
    out.push_back(static_cast<char>(part.size() & 0xff));
    out.push_back(static_cast<char>(part.size() >> 8));
    out += part;
  }
  return out;
}

FieldHeaderRecord Header(int state, const char* id, const char* name) {
  FieldHeaderRecord h;
  memset(&h, 0, sizeof h);
  memcpy(h.version, "V7.00", 6);
  h.state = static_cast<uint8_t>(state);
  strcpy(h.id, id);
  strcpy(h.name, name);
  return h;
}

}  // namespace

void WriteSeeds(fuzz::Seeds& seeds) {
  ProjectFieldTable table;
  memset(&table, 0, sizeof table);
  memcpy(table.version, "V10.0", 6);
  ProjectFieldDescriptions d;
  memset(&d, 0, sizeof d);
  memcpy(d.version, "V8.40", 6);
  for (int n = 1; n <= 255; ++n) {
    snprintf(table.field_ids[n - 1], sizeof table.field_ids[0], "ME%03i", n == 255 ? 0 : n);
    table.field_numbers[n - 1] = 1;
  }
  d.field_state[0] = 2;
  strcpy(d.names[0], "Main field");
  d.field_state[1] = 2;
  strcpy(d.names[1], "Vanished");
  const std::string field = "FieldData for Brinvexo STROVAN V100L";
  // Field 1 in step, field 2 registered but without its store, field 3's store unregistered with
  // field 1's id.
  seeds.push_back({"register_and_folders.bin",
                   Pack({Bytes(table), Bytes(d), field, Bytes(Header(2, "ME001", "Main field")),
                         Bytes(Header(2, "ME001", "Main field")), "", "", Bytes(Header(2, "ME002", "Vanished")), field,
                         Bytes(Header(2, "ME001", "Found three")), ""})});
  // An older 82-byte header in a store the register does not know, and a foreign store.
  seeds.push_back({"older_and_foreign_stores.bin",
                   Pack({Bytes(table), Bytes(d), field, Bytes(Header(2, "ME001", "Main")).substr(0, 82), "",
                         "Something else", Bytes(Header(2, "ME002", "x")), "", field, "", ""})});
  seeds.push_back({"no_register.bin", Pack({"", "", field, "", "", field, "", "", field, "", ""})});
}
