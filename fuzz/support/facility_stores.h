// What the project manager's fuzz targets share: the application's records a facility is opened
// with, the input cut into length-prefixed parts (and packed so for the seeds), and fresh stores
// with segments written from those parts.
#pragma once

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>
#include <tabulon_testing.h>

#include "common/base/module_state.h"
#include "common/project/project_records.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace fuzzfacility {

constexpr int kUnit = 9;

struct Records {
  std::vector<uint8_t> ond = std::vector<uint8_t>(sizeof(Ond), 0);
  ProjectSettingsRecord settings;
  PlanStateRecord plan;
  SystemStateBlock system;
  ProjectFieldDescriptions block;
};

inline Records& Shared() {
  static Records r;
  return r;
}

// The application record of a facility "Fuzz" in "C:\ZarvoWin32\Projects\", field 1 current, all
// else zero, given to the module state.
inline Records& Attach() {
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
  return r;
}

// The parts of the input: each a 16-bit length and that many bytes (fewer at the input's end).
inline std::vector<std::string> Split(const uint8_t* data, size_t size, int count) {
  std::vector<std::string> parts;
  size_t at = 0;
  while (static_cast<int>(parts.size()) < count) {
    size_t length = 0;
    if (at + 2 <= size) length = static_cast<size_t>(data[at] | (data[at + 1] << 8));
    at = at + 2 <= size ? at + 2 : size;
    if (length > size - at) length = size - at;
    parts.push_back(std::string(reinterpret_cast<const char*>(data + at), length));
    at += length;
  }
  return parts;
}

// The parts packed as `Split` reads them, for the seeds.
inline std::string Pack(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) {
    out.push_back(static_cast<char>(part.size() & 0xff));
    out.push_back(static_cast<char>(part.size() >> 8));
    out += part;
  }
  return out;
}

template <typename T>
std::string Bytes(const T& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// A part as a name: up to its first zero, at most 63 characters.
inline std::string Name(const std::string& part) { return std::string(part.c_str(), strnlen(part.c_str(), 63)); }

inline std::string Windows(const std::string& relative) {
  std::string path = "C:\\" + relative;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

// A fresh store at the relative path (any old one and its side files removed) with the levels and
// the signature, left open as unit kUnit.
inline bool MakeStore(const std::string& relative, const short* levels, const std::string& signature) {
  fuzz::MakeFolder(relative.substr(0, relative.rfind('/')));
  for (const char* end : {"", "-wal", "-shm", "-journal"}) fuzz::RemoveFile(relative + end);
  if (DataBaseUnitNewOpen(kUnit, Windows(relative).c_str(), levels) < 0) return false;
  DataBaseNameWrite(kUnit, 0, 1, Name(signature).c_str());
  return true;
}

// A segment of the open store written from a part; an empty part writes nothing.
inline void Segment(int level, int element, int segment, const std::string& bytes) {
  if (bytes.empty()) return;
  DataBaseSetSegmens(kUnit, level, element, segment > 5 ? segment : 5);
  DataBaseSegmensWrite(kUnit, level, element, segment, bytes.data(), static_cast<int>(bytes.size()));
}

inline void Quiet(int, const char*) {}

// An input's start: the record database reset and quiet, the records attached, the input cut into
// that many parts.
inline std::vector<std::string> Begin(const uint8_t* data, size_t size, int parts) {
  tabulon::testing::Reset();
  DataBaseSetErrorMapping(Quiet);
  Attach();
  return Split(data, size, parts);
}

// The project store "<folder>/Fuzz.Let" made from the first four parts (its signature, header,
// field table and field descriptions) and left open as unit kUnit; false when it cannot be made.
inline bool OpenProjectStore(const std::string& folder, const std::vector<std::string>& p) {
  const short levels[] = {256, 255, 255, 0};
  if (!MakeStore(folder + "/Fuzz.Let", levels, p[0])) return false;
  Segment(1, 1, 1, p[1]);
  Segment(1, 1, 3, p[2]);
  Segment(1, 1, 4, p[3]);
  return true;
}

}  // namespace fuzzfacility
