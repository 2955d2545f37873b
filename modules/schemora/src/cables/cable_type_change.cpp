// The cable type change (see cable_type_change.h): the records, the mapping file, the rules and
// the change itself.
#include "cable_type_change.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <memory>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>

#include "cables/cable_data_dialog.h"
#include "cables/cable_edit_table.h"
#include "cables/cable_state.h"
#include "common/base/atomic_file.h"
#include "common/base/module_state.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "frame/circuit_state.h"
#include "host/strovan_libraries.h"
#include "libs/csv/csv_lines.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "common/masterdata/pickora_exports.h"

namespace schemora {
namespace {

// The first value selects the manufacturer databases; the second is the unit on which the data
// folder's own cable file is opened when a target names no maker.
constexpr int kCertifiedCables = 6, kDataFolderCableUnit = 8;
constexpr int kStopIcon = 16, kOkOnly = 0;
constexpr size_t kRefusalLimit = 489, kRefusalBytes = 520;
const char kFileName[] = "CableTypeChange.Csv";
// Twelve columns, six for each side in the same order, which is why ParseSide and WriteSide serve
// both halves of a line.
const char kHeader[] =
    "FromManufacturer;FromType;FromConstruct;FromTypeId;FromConstructId;FromCore;ToManufacturer;ToType;ToConstruct;"
    "ToTypeId;ToConstructId;ToCore";
const char kNoType[] = "Nincs tipusa";
const char kNoConstruction[] = "Nincs...  ";
const char kNotPossible[] = "A k\xe1" "bel t\xed" "pus csere a be\xe1ll\xed" "tott felt\xe9telek szerint nem lehets\xe9ges!";
const char kLeftOut[] = "\nA csere a k\xf6vetkez\xf5 k\xe1" "belekre nem hajthat\xf3 v\xe9gre:";

// Record texts may fill their whole width without a closing zero, so the length is bounded by the
// field size.
std::string Bounded(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }
// The whole buffer is zeroed first, so nothing of a longer earlier text stays behind the new one.
// At most size - 1 characters are kept, which leaves the closing zero; size must be at least 1.
void Put(char* out, size_t size, const std::string& text) {
  memset(out, 0, size);
  memcpy(out, text.data(), std::min(text.size(), size - 1));
}

// The two values IsThisCableOptical needs are taken bytewise from the start of the data block:
// four bytes at offset 0 and two at offset 4.
bool Optical(const CableTypeData& data) {
  int32_t fibre = 0;
  int16_t wave = 0;
  memcpy(&fibre, &data, sizeof fibre);
  memcpy(&wave, reinterpret_cast<const uint8_t*>(&data) + 4, sizeof wave);
  return IsThisCableOptical(fibre, wave) != 0;
}

bool InRange(const CableTypeChangeRecord& r) {
  return r.typeId >= 1 && r.typeId <= 128 && r.constructionId >= 1 && r.constructionId <= 8192 && r.cores >= 1 &&
         r.cores <= kChangeCores;
}

// The fields of one line: ";" between them, a field in double quotes when it holds ";".
std::vector<std::string> SplitFields(const std::string& line) {
  // Starting with one field means that an empty line gives one empty field and "a;b;" gives three,
  // the last empty. Quote characters switch the state and are not kept.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    else if (c == ';' && !quoted) fields.emplace_back();
    else fields.back() += c;
  }
  return fields;
}

bool Number(const std::string& text, long* value) {
  // The whole text has to be a number: an empty field and "12a" are both refused, because the
  // conversion must end at the closing zero.
  if (text.empty()) return false;
  char* end = nullptr;
  *value = strtol(text.c_str(), &end, 10);
  return end && *end == 0;
}

// A maker keeps 32 characters, a type name 24 and a construction name 27.
bool ParseSide(const std::vector<std::string>& f, size_t at, CableTypeChangeRecord& r) {
  // The caller must make sure that six fields follow from position at: three names, then the type,
  // the construction and the core count.
  long type = 0, construction = 0, cores = 0;
  if (!Number(f[at + 3], &type) || !Number(f[at + 4], &construction) || !Number(f[at + 5], &cores)) return false;
  Put(r.maker, sizeof r.maker, f[at]);
  Put(r.typeName, 25, f[at + 1]);
  Put(r.constructionName, 28, f[at + 2]);
  // Values are limited before they are narrowed, and the comparison in the return finds any that
  // were changed. A type of 70000 becomes 32767, differs from what was read, and the line is
  // refused.
  r.typeId = static_cast<int16_t>(std::max(-32768L, std::min(32767L, type)));
  r.constructionId = static_cast<int16_t>(std::max(-32768L, std::min(32767L, construction)));
  r.cores = static_cast<int32_t>(std::max(-100000L, std::min(100000L, cores)));
  return type == r.typeId && construction == r.constructionId && InRange(r);
}

bool ParseLine(const std::string& raw, CableMappingLine& line) {
  const std::vector<std::string> f = SplitFields(raw);
  // Anything but twelve fields is refused. After a failure the two sides may be partly filled, so
  // the reader keeps the raw text of such a line.
  if (f.size() != 12) return false;
  return ParseSide(f, 0, line.from) && ParseSide(f, 6, line.to);
}

bool WriteSide(csv::CsvFile& file, const CableTypeChangeRecord& r) {
  // AppendCsvField answers nonzero on failure. The name widths are the ones ParseSide keeps, so a
  // written name is not cut when it is read again.
  char number[16];
  if (csv::AppendCsvField(file, Bounded(r.maker, 32).c_str()) || csv::AppendCsvField(file, Bounded(r.typeName, 24).c_str()) ||
      csv::AppendCsvField(file, Bounded(r.constructionName, 27).c_str()))
    return false;
  for (int value : {static_cast<int>(r.typeId), static_cast<int>(r.constructionId), static_cast<int>(r.cores)}) {
    snprintf(number, sizeof number, "%i", value);
    if (csv::AppendCsvField(file, number)) return false;
  }
  return true;
}

std::string MakerOf(const CableRecord& r) { return Bounded(r.manufacturer.name, sizeof r.manufacturer.name); }

// Null for an index outside the table and for rows that are no cable, such as field headers.
// Callers rely on this to pass over the header entries of the run.
CableEditEntry* CableRow(int index) {
  CableEditTable& t = EditTable();
  if (index < 0 || index >= t.count) return nullptr;
  CableEditEntry& e = t.Row(index);
  return e.RowKind == kRowCable ? &e : nullptr;
}

}  // namespace

CableTypeChangeRun& CableTypeChange() {
  static CableTypeChangeRun run;
  return run;
}

// Empty when no system state is there. Nothing is put between folder and project name, so the
// folder must end with its own backslash: "P:\Work\" and "Mill" give
// "P:\Work\Mill.All\CableTypeChange.Csv".
std::string CableTypeChangeFilePath() {
  const Ond* ond = common::Module().ond;
  if (!ond || !ond->system_state) return std::string();
  const SystemStateBlock& s = *ond->system_state;
  return Bounded(s.projects_folder, sizeof s.projects_folder) + Bounded(s.project_name, sizeof s.project_name) + ".All\\" +
         kFileName;
}

// Returns 1 when the file cannot be opened and 0 otherwise, even if lines in it could not be
// parsed. The mapping is emptied first in both cases.
int ReadCableTypeChangeFile(const char* path, CableMapping& mapping) {
  mapping = CableMapping();
  HANDLE handle = CreateFileA(path ? path : "", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return 1;
  std::unique_ptr<csv::CsvFile> file(new csv::CsvFile(handle));
  // Line by line through the byte reader; a line longer than the CSV line buffer is kept cut.
  std::string line;
  bool header = true;
  auto take = [&](bool ended) {
    // The first line is taken as the header whatever it holds; what counts is whether a line break
    // ended it. An empty file, or one cut within the header, leaves headerWhole false.
    if (header) {
      header = false;
      mapping.headerWhole = ended;
      return;
    }
    if (line.empty()) return;
    CableMappingLine entry;
    entry.parsed = ParseLine(line, entry);
    // A line that does not parse is kept as text, so that WriteCableTypeChangeFile can put it back
    // in its place.
    if (!entry.parsed) entry.raw = line;
    mapping.lines.push_back(entry);
  };
  for (;;) {
    const int c = csv::ReadCsvByte(*file);
    if (c == 0) {
      // The last line may lack its line break and is still taken. An empty file passes here once
      // for the header.
      if (!line.empty() || header) take(false);
      break;
    }
    if (c == '\r' || c == '\n') {
      // With "\r\n" the "\r" takes the line and clears it, and the "\n" then finds it empty and
      // does nothing. With "\n" alone the line is still filled and is taken here.
      if (c == '\r' || !line.empty() || header) take(true);
      line.clear();
      continue;
    }
    if (line.size() < static_cast<size_t>(csv::kCsvBufferBytes - 3)) line += static_cast<char>(c);
  }
  CloseHandle(handle);
  return 0;
}

// Commit comes only after every line has been written; any failure returns before it.
bool WriteCableTypeChangeFile(const char* path, const CableMapping& mapping) {
  if (!path || !path[0]) return false;
  common::AtomicFile out(path);
  if (!out.Create()) return false;
  std::unique_ptr<csv::CsvFile> file(new csv::CsvFile(out.handle()));
  csv::ClearCsvLineBuffer(*file);
  // The header passes through the same field writer as the data lines, so both follow one quoting
  // rule.
  for (const std::string& field : SplitFields(kHeader))
    if (csv::AppendCsvField(*file, field.c_str())) return false;
  if (csv::WriteCsvLine(*file)) return false;
  for (const CableMappingLine& line : mapping.lines) {
    if (!line.parsed) {
      // Raw lines bypass the CSV line buffer. They lost their line break in reading and get it
      // back here.
      const std::string raw = line.raw + "\r\n";
      if (!out.Write(raw.data(), raw.size())) return false;
      continue;
    }
    csv::ClearCsvLineBuffer(*file);
    if (!WriteSide(*file, line.from) || !WriteSide(*file, line.to) || csv::WriteCsvLine(*file)) return false;
  }
  return out.Commit();
}

// A line is found by the type and construction numbers of its source alone, the same key that
// LoadCableTypeChangeTarget uses. The first match gets the new target, so a repeated choice
// replaces the old one instead of adding a line; without a match a line is appended.
void SetCableMappingTarget(CableMapping& mapping, const CableTypeChangeRecord& from, const CableTypeChangeRecord& to) {
  for (CableMappingLine& line : mapping.lines)
    if (line.parsed && line.from.typeId == from.typeId && line.from.constructionId == from.constructionId) {
      line.to = to;
      return;
    }
  CableMappingLine line;
  line.parsed = true;
  line.from = from;
  line.to = to;
  mapping.lines.push_back(line);
}

// Needs run.source to be set. The target is reset at the start and filled only at the very end, so
// each false return leaves a default record and never a half-read one.
bool LoadCableTypeChangeTarget(HWND owner) {
  CableTypeChangeRun& run = CableTypeChange();
  run.target = CableTypeChangeRecord();
  CableMapping mapping;
  if (ReadCableTypeChangeFile(CableTypeChangeFilePath().c_str(), mapping) != 0 || !mapping.headerWhole) return false;
  const CableMappingLine* found = nullptr;
  for (const CableMappingLine& line : mapping.lines)
    if (line.parsed && line.from.typeId == run.source.typeId && line.from.constructionId == run.source.constructionId) {
      found = &line;
      break;
    }
  if (!found) return false;
  CableTypeChangeRecord target = found->to;
  // The target's cable data and cores come from the master data; a target whose data cannot be read
  // is no target, so that no cable gets zeroed cable data and empty core names.
  int unit = kDataFolderCableUnit;
  bool opened = false;
  // A target with a maker is read from that maker's database, where only units 17 to 128 are
  // accepted. Without a maker the data folder's file is opened, and opened records that it has to
  // be closed here again.
  if (target.maker[0]) {
    unit = OpenQualifiedDataBase_Manufacturer(owner, kCertifiedCables, target.maker, 0);
    if (unit < 17 || unit > 128) return false;
  } else {
    ApplDllVezMu* host = Host();
    const std::string folder = std::string(host ? host->install_root : "") + "ZarvoWin32\\Data\\";
    if (OpenMasterDataFile(unit, folder.c_str(), MASTERDATA_CABLES, "Kabelek", common::kCableSignature, 0) < 0) return false;
    opened = true;
  }
  CableOpticalData optical{};
  const int dataRead = LoadCableOpticalData(unit, target.typeId, &optical);
  // ReadCableTypeRecord fills a record shared through ElementRecords(). It is cleared first so
  // that the core count of an earlier type cannot pass the check below.
  ClearCableTypeRecord();
  const int constructionRead = ReadCableTypeRecord(unit, target.constructionId);
  const CableTypeRecord& record = common::ElementRecords().cable;
  // Closing comes before the results are checked, so the unit is released on failure as well. The
  // record read is in memory and stays usable.
  if (opened) CloseDataBaseUnitQuiet(unit);
  if (!dataRead || constructionRead < 0 || record.coreCount < 1 || record.coreCount > kChangeCores) return false;
  memcpy(&target.data, optical.bytes, sizeof target.data);
  // The core count from the master data replaces the one in the mapping file, which may be out of
  // date.
  target.cores = record.coreCount;
  for (int k = 0; k < kChangeCores; ++k) {
    memset(target.coreNames[k], 0, sizeof target.coreNames[k]);
    if (k < target.cores) memcpy(target.coreNames[k], record.cores[k][0], strnlen(record.cores[k][0], 15));
  }
  run.target = target;
  return true;
}

// Uses the mapped target when it can be loaded; otherwise the target is a default record that
// carries only two display texts.
void SuggestCableTypeChangeTarget(HWND owner) {
  CableTypeChangeRun& run = CableTypeChange();
  if (LoadCableTypeChangeTarget(owner) && run.target.typeId >= 1) return;
  run.target = CableTypeChangeRecord();
  Put(run.target.typeName, sizeof run.target.typeName, kNoType);
  Put(run.target.constructionName, sizeof run.target.constructionName, kNoConstruction);
}

// Entries hold row numbers of the edit table, not pointers, so they must be collected again once
// rows are added, removed or moved.
void CollectCableTypeChangeCandidates() {
  CableTypeChangeRun& run = CableTypeChange();
  run.entries.clear();
  CableEditTable& t = EditTable();
  for (int i = 0; i < t.count; ++i) {
    const CableEditEntry& e = t.Row(i);
    CableChangeEntry entry;
    entry.index = static_cast<int16_t>(i);
    // Field headers are entered too, without core counts. CableRow gives null for them, so the
    // check and the change skip them.
    if (e.RowKind == kRowFieldHeader) {
      run.entries.push_back(entry);
      continue;
    }
    if (e.RowKind != kRowCable) continue;
    const CableRecordBuffer& b = e.WorkImage;
    // A candidate must agree with the source in type, construction and maker. Makers are compared
    // up to their closing zero, so leftover bytes behind it do not matter.
    if (b.record.type_index != run.source.typeId || b.record.construction_index != run.source.constructionId ||
        MakerOf(b.record) != Bounded(run.source.maker, sizeof run.source.maker))
      continue;
    // Count and highest position differ when cores are skipped: with cores 1, 2 and 5 in use, used
    // is 3 and highest is 5. A used byte of 128 or more is negative as int8_t and counts as
    // unused.
    int used = 0, highest = 0;
    for (int k = 0; k < kCableCores; ++k)
      if (static_cast<int8_t>(b.cores[k].used) > 0) ++used, highest = k + 1;
    // The record's core_setting is added to the cores in use: 3 used and a setting of 2 ask for 5
    // cores.
    entry.usedCores = static_cast<int16_t>(used + b.record.core_setting);
    entry.highestCore = static_cast<int16_t>(highest);
    run.entries.push_back(entry);
  }
}

// Lists the marked cables that are not changeable, so CheckCableTypeChange must have set those
// flags first. When nothing can be changed, the general sentence stands alone.
std::string CableTypeChangeRefusal(bool someChangeable) {
  const CableTypeChangeRun& run = CableTypeChange();
  std::string text = kNotPossible;
  if (!someChangeable) return text;
  text += kLeftOut;
  for (const CableChangeEntry& entry : run.entries) {
    const CableEditEntry* e = CableRow(entry.index);
    if (!e || !entry.marked || entry.changeable) continue;
    // The length is tested before a line is added, so the text can still grow by up to 63
    // characters: from 489 to 552. The final cut brings it back to 519.
    if (text.size() > kRefusalLimit) {
      text += "\n-...";
      break;
    }
    char line[64];
    snprintf(line, sizeof line, "\n-%i. %s", e->CableIndex + FirstCableNumber(e->FieldIndex + 1),
             Bounded(e->WorkImage.record.field_id, sizeof e->WorkImage.record.field_id).c_str());
    text += line;
  }
  if (text.size() > kRefusalBytes - 1) text.resize(kRefusalBytes - 1);
  return text;
}

// Sets run.state and returns it: 1 when all marked cables can change, 3 when only some can, 2 when
// the change is refused. Flags and state are reset first, so each early exit stands as a refusal
// and no flag of an earlier target survives.
int CheckCableTypeChange(HWND owner, int showMessages) {
  CableTypeChangeRun& run = CableTypeChange();
  for (CableChangeEntry& entry : run.entries) entry.changeable = 0;
  run.state = 2;
  // Every exit goes through here, so the OK button and the two repainted controls always match the
  // state; without a dialog only the state is returned.
  auto shown = [&]() {
    if (run.dialog) {
      EnableWindow(GetDlgItem(run.dialog, IDOK), run.state == 1 || run.state == 3);
      InvalidateRect(GetDlgItem(run.dialog, 1723), nullptr, TRUE);
      InvalidateRect(GetDlgItem(run.dialog, 1828), nullptr, TRUE);
    }
    return run.state;
  };
  if (run.target.typeId < 1) return shown();
  const int sourceCores = run.source.cores, targetCores = run.target.cores;
  // partNumber 0 asks for the same number of cores and 1 for at least as many: from 12 cores a
  // target with 16 passes only with 1. With 2 the source count is not compared, and the cores in
  // use decide for each cable below.
  if ((run.partNumber == 0 && targetCores != sourceCores) || (run.partNumber == 1 && targetCores < sourceCores)) {
    if (showMessages) StrovanBoxQuestion(owner, Resources(), -1, kNotPossible, kStopIcon, kOkOnly);
    return shown();
  }
  // The source tells its kind by flag bit 0, while the target's kind is worked out from its data
  // block. A change between optical and other cables is refused for every marked cable.
  const bool sourceOptical = (run.source.flags & 1) != 0, targetOptical = Optical(run.target.data);
  int marked = 0, changeable = 0;
  for (CableChangeEntry& entry : run.entries) {
    if (!entry.marked || !CableRow(entry.index)) continue;
    ++marked;
    // The cores in use must fit by their count and by their highest position: a core beyond the
    // new count would keep its marks on the sheet without a core behind them.
    if (targetCores >= entry.usedCores && targetCores >= entry.highestCore && sourceOptical == targetOptical) {
      entry.changeable = 1;
      ++changeable;
    }
  }
  run.state = changeable == marked ? 1 : changeable > 0 ? 3 : 2;
  if (run.state != 1 && showMessages)
    StrovanBoxQuestion(owner, Resources(), -1, CableTypeChangeRefusal(changeable > 0).c_str(), kStopIcon, kOkOnly);
  return shown();
}

int PickCableType(HWND owner, int mode, char* maker, int16_t* typeId, int16_t* constructionId, int32_t* cores,
                  char* typeName, char* constructionName, char* coreNames, CableTypeData* data) {
  using SetTorzsMainProc = pickora_exports::SetTorzsMainProc;
  using SetKabelTipusProc = pickora_exports::SetKabelTipusProc;
  StrovanLibraryHold hold{LoadStrovanLibrary(owner, "Pickora.dll", "Pickora.Dll")};
  if (!hold.library) return 0;
  auto setTorzsMain = reinterpret_cast<SetTorzsMainProc>(StrovanLibraryEntry(owner, hold.library, "SetTorzsMain"));
  // SetTorzsMain hands the library the host data and has to succeed before SetKabelTipus is
  // called.
  if (!setTorzsMain || !setTorzsMain(Host(), TheOnd())) return 0;
  auto setKabelTipus = reinterpret_cast<SetKabelTipusProc>(StrovanLibraryEntry(owner, hold.library, "SetKabelTipus"));
  if (!setKabelTipus) return 0;
  // The library works on copies of the three numbers, so a choice that is not confirmed leaves the
  // caller's values as they were.
  short type = *typeId, construction = *constructionId;
  int count = *cores;
  if (!setKabelTipus(owner, &type, &construction, &count, typeName, constructionName, coreNames,
                     reinterpret_cast<unsigned char*>(data), mode, maker))
    return 0;
  *typeId = type;
  *constructionId = construction;
  *cores = count;
  // The module flag that the cable data dialog's own type choice raises too.
  if (Optical(*data)) OpticalDataUsed() = 1;
  return 1;
}

// Opens the type choice with the source's values as the starting point. The previous target stays
// until a type and its maker are both known, so giving up the choice changes nothing.
void PickTargetCableType(HWND owner) {
  CableTypeChangeRun& run = CableTypeChange();
  char maker[sizeof(ManufacturerRef) + 8] = {};
  // The buffer is zeroed and its last byte is never written, so the maker is closed even if the
  // source field has no zero.
  memcpy(maker, run.source.maker, std::min(sizeof maker - 1, strnlen(run.source.maker, sizeof run.source.maker)));
  int16_t type = run.source.typeId, construction = run.source.constructionId;
  int32_t cores = run.source.cores;
  // Here the choice starts from the largest need among the marked cables instead of the source's
  // core count: needs of 3, 7 and 5 give 7.
  if (run.partNumber == 2) {
    cores = 0;
    for (const CableChangeEntry& entry : run.entries)
      if (entry.marked && CableRow(entry.index)) cores = std::max<int32_t>(cores, entry.usedCores);
  }
  // The base depends on whether fewer or more cores may be offered by partNumber, and
  // projectSelect adds 2: partNumber 0 without it gives 32, partNumber 2 with it gives 1058.
  const int mode = (run.partNumber >= 1 ? 1056 : 32) + (run.projectSelect ? 2 : 0);
  char typeName[32] = {}, constructionName[32] = {};
  // One zeroed block with 32 bytes for each core; the name of core k, counted from 0, starts at 32
  // * k.
  std::unique_ptr<char[]> names(new char[kChangeCores * 32]());
  CableTypeData data{};
  if (!PickCableType(owner, mode, maker, &type, &construction, &cores, typeName, constructionName, names.get(), &data))
    return;
  if (type < 1) return;
  ManufacturerRef chosen{};
  // The maker comes from the database selected during the choice, not from the buffer passed in. A
  // result below 12 drops the choice before run.target is touched.
  if (GetSelectedQualifiedDataBase_ManufacturerUnit(owner, kCertifiedCables, &chosen) < 12) return;
  CableTypeChangeRecord& t = run.target;
  // The reset removes the cores and names of the previous target before the new ones go in.
  t = CableTypeChangeRecord();
  t.typeId = type;
  t.constructionId = construction;
  t.cores = std::max(0, std::min<int32_t>(cores, kChangeCores));
  Put(t.maker, sizeof t.maker, Bounded(chosen.name, sizeof chosen.name));
  Put(t.typeName, sizeof t.typeName, Bounded(typeName, 24));
  Put(t.constructionName, sizeof t.constructionName, Bounded(constructionName, 27));
  t.data = data;
  for (int k = 0; k < kChangeCores; ++k) Put(t.coreNames[k], sizeof t.coreNames[k], Bounded(names.get() + 32 * k, 31));
  if (run.dialog) ShowTargetCableType(run.dialog);
  // The check must follow each new target, because the changeable flags and the OK button still
  // belong to the old one.
  CheckCableTypeChange(owner, 1);
}

// Works only on the images in the edit table and returns how many were changed. It trusts the
// flags from CheckCableTypeChange and makes no core check of its own, so that check must have run
// for the current target.
int ApplyCableTypeChange() {
  const CableTypeChangeRun& run = CableTypeChange();
  const CableTypeChangeRecord& t = run.target;
  int changed = 0;
  for (const CableChangeEntry& entry : run.entries) {
    CableEditEntry* e = CableRow(entry.index);
    if (!e || !entry.marked || !entry.changeable) continue;
    CableRecordBuffer& b = e->WorkImage;
    CableRecord& r = b.record;
    r.type_index = t.typeId;
    r.construction_index = t.constructionId;
    Put(r.type_name, sizeof r.type_name, Bounded(t.typeName, sizeof t.typeName));
    Put(r.construction_name, sizeof r.construction_name, Bounded(t.constructionName, sizeof t.constructionName));
    // The whole reference is cleared, so nothing of the old maker stays beside the new name.
    memset(&r.manufacturer, 0, sizeof r.manufacturer);
    Put(r.manufacturer.name, sizeof r.manufacturer.name, Bounded(t.maker, sizeof t.maker));
    r.manufacturer.version = -1;
    r.type_data = t.data;
    // Bit 0 has to agree with the new type data; the other flag bits are kept.
    if (Optical(t.data)) r.flags |= 1;
    else r.flags &= static_cast<uint8_t>(~1);
    // The count is limited before it is narrowed to one byte.
    r.core_count = static_cast<uint8_t>(std::max(0, std::min<int32_t>(t.cores, kChangeCores)));
    // The loop runs over all cores of the record, not just the new ones: going from 12 to 8 cores
    // empties the names of cores 9 to 12. Only names are written, and the used marks stay.
    for (int k = 0; k < kCableCores; ++k) {
      memset(b.cores[k].name, 0, sizeof b.cores[k].name);
      if (k < r.core_count) Put(b.cores[k].name, sizeof b.cores[k].name, Bounded(t.coreNames[k], 31));
    }
    ++changed;
  }
  return changed;
}

// Reads the file anew before changing it, so the other lines, including those that did not parse,
// are carried over.
void StoreCableTypeChangeMapping() {
  const CableTypeChangeRun& run = CableTypeChange();
  const std::string path = CableTypeChangeFilePath();
  if (path.empty()) return;
  CableMapping mapping;
  if (ReadCableTypeChangeFile(path.c_str(), mapping) == 0) {
    // Without a complete header the content read cannot be relied on, so the file is left as it
    // is.
    if (!mapping.headerWhole) return;
  } else {
    mapping = CableMapping();
  }
  SetCableMappingTarget(mapping, run.source, run.target);
  WriteCableTypeChangeFile(path.c_str(), mapping);  // a mapping that cannot be written is given up
}

}  // namespace schemora
