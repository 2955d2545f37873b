// The page connection file reader: the input is a field's "PageWire.Inf" as the analysis (or an
// older program) left it. The shared reader takes its records (all, and those on the grid, whose
// cells are then read); the circuit module lists its records as the connection list's rows,
// reads the record of an element from it and, in write mode, updates that record or appends one;
// all are run, the write on the input and again on what the first write left.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "field_project.h"
#include "fuzz_support.h"
#include "libs/pageconnect/page_connect_record.h"
#include "libs/sheet/logical_page.h"
#include "pageconnect/connect_list.h"
#include "pageconnect/page_connect_file.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace {

const char kFile[] = "Projects/Proj.All/MEZO_1/PageWire.Inf";

// The circuit module's state with a project "Proj" and its field 1.
void Project() {
  static bool ready = [] {
    common::ModuleState& m = fuzz::FieldOneProject();
    m.settings->link_designation_option = 1;
    m.settings->link_dash_option = 1;
    m.settings->link_wire_text_option = 1;
    return true;
  }();
  (void)ready;
}

int Run(int write, int page, int column, int row) {
  char designation[72], place[64];
  int placeField = 0;
  return schemora::WritePageConnectRecord(nullptr, 1, 0, write, designation, place, &placeField, page, column, row, 2,
                                          7, 8, 9, 3, "FUZZ", 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Project();
  if (size > 64 * 1024) return 0;
  if (!fuzz::WriteFile(kFile, data, size)) return 0;
  // The key comes from the input's first record, so that the update path is reached too.
  const int page = size > 57 ? data[56] | (data[57] << 8) : 1;
  const int column = size > 58 ? data[58] : 0, row = size > 59 ? data[59] : 0;
  std::vector<schemora::PageConnectRecord> records;
  int recordSize = 0;
  pageconnect::ParsePageConnectFile(data, size, false, &records, &recordSize);
  if (pageconnect::ReadPageConnectFile("C:\\Projects\\Proj.All\\MEZO_1\\PageWire.Inf", true, &records) ==
      pageconnect::kPageConnectRead) {
    // A record on the grid names a cell: its target, texts and far-end text are read.
    unsigned sum = 0;
    for (const pageconnect::PageConnectRecord& r : records) {
      sum += sheet::CellIndex(r.column, r.row) < kGridCells ? 1u : 0u;
      sum += static_cast<unsigned>(strnlen(r.far_end_text, sizeof r.far_end_text) +
                                   strnlen(r.wire_type_name, sizeof r.wire_type_name) + r.wire_type);
    }
    if (sum == 0xFFFFFFFFu) return 0;
  }
  if (schemora::ReadPageConnectRecords(1, &records, &recordSize) == schemora::kPageConnectRead) {
    const schemora::ConnectListContext context{1, 3, 0};
    for (const schemora::PageConnectRecord& r : records)
      if (schemora::IsConnectRecordListed(r, context, 1, 1)) schemora::MakeConnectListRow(r, recordSize, context);
  }
  Run(0, page, column, row);
  Run(1, page, column, row);
  Run(1, 512, 80, 49);
  Run(0, 512, 80, 49);
  return 0;
}

// Files as the module's own writer leaves them: a new file with one record, then that record
// linked and a second appended.
void WriteSeeds(fuzz::Seeds& seeds) {
  Project();
  fuzz::RemoveFile(kFile);
  Run(1, 3, 20, 20);
  seeds.push_back({"one_record.inf", fuzz::ReadFile(kFile)});
  Run(1, 4, 79, 49);
  seeds.push_back({"two_records.inf", fuzz::ReadFile(kFile)});
  // The analysis' writer with the fields it fills, and each older header with two records and a
  // partial third of its size.
  pageconnect::PageConnectRecord a{}, b{};
  a.own_number = 1; a.page = 1; a.column = 10; a.row = 20; a.partner_number = 2; a.target_page = 2; a.kind = 1;
  a.target_column = 11; a.target_row = 21; strcpy(a.far_end_text, "-K1:13"); a.wire_type = 3;
  strcpy(a.wire_type_name, "H07V-K"); strcpy(a.connection_name, "L1");
  b = a; b.own_number = 2; b.page = 2; b.column = 11; b.row = 21; b.partner_number = 1; b.target_page = 1;
  b.target_column = 10; b.target_row = 20; b.kind = 9; b.far_end_text[0] = 2;
  const std::vector<uint8_t> written = pageconnect::PageConnectFileBytes({a, b});
  seeds.push_back({"analysis_pair.inf", std::string(written.begin(), written.end())});
  seeds.push_back({"analysis_empty.inf", std::string(written.begin(), written.begin() + 53)});
  const struct { const char* name; const char* header; int size; } kOlder[] = {
      {"v800.inf", "Brinvexo_STROVAN Windows'NT/XP V8.00 Lap conectings:", 240},
      {"v710.inf", "Brinvexo_STROVAN Windows'9x/NT V7.10 Lap conectings:", 168},
      {"v630.inf", "Brinvexo_STROVAN Windows'95/NT V6.30 Lap conectings:", 111},
      {"v700.inf", "Brinvexo_STROVAN Windows'95/NT V7.00 Lap conectings:", 135},
  };
  for (const auto& o : kOlder) {
    std::string header(o.header);
    header.resize(53, '\0');
    const std::string record(static_cast<size_t>(o.size), '\x01');
    seeds.push_back({o.name, header + record + record + record.substr(0, static_cast<size_t>(o.size / 2))});
  }
}
