#include "batch/dxf_batch_names.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include <vector>

#include <hubrix/messages.h>

#include "common/base/user_ini.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_records.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "common/titleblock/stamp_data.h"
#include "core/docuvane_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace docuvane {

namespace {

constexpr char kSection[] = "DXF_Files";
const char* const kStandardPlanNames[8] = {"Tervjegyz\xe9k", "\xc1ramut", "Elrendez\xe9s", "Szerel\xe9s",
                                           "Egyvonal",     "M\xfbszaki", "K\xe1" "bel", "Anyag"};

void Copy(char* out, size_t size, const char* text) { snprintf(out, size, "%.*s", static_cast<int>(size - 1), text ? text : ""); }

// "%3i" with a blank in the first two places as "_": 7 -> "__7", 12 -> "_12".
std::string FieldNumber(int field) {
  char text[16];
  snprintf(text, sizeof text, "%3i", field);
  for (int i = 0; i < 2 && text[i]; ++i)
    if (text[i] == ' ') text[i] = '_';
  return text;
}

std::string FieldPart(const DxfBatchSettings& s, const DxfBatchNames& names, const DxfPageNaming& page) {
  if (s.bFieldMod == 2) return PlainNamePart(page.fieldDesignation);
  return PlainNamePart(std::string(s.bFieldMod == 1 ? s.sDXFField : names.fieldWord) + FieldNumber(page.field));
}

std::string ProjectFolder(const DxfBatchSettings& s, const DxfPageNaming& page) {
  std::string path = s.sDXFPath;
  if (s.bProjetName == 1) path += PlainNamePart(page.project) + "\\";
  return path;
}

bool Separator(char c) { return c == '\\' || c == '/'; }

}  // namespace

DxfBatchNames& DxfNames() {
  static DxfBatchNames names;
  return names;
}

int PlanNameIndex(int planKind) {
  switch (planKind) {
    case 1: case 2: case 3: case 4: return 1;
    case 10: return 2;
    case 8: return 3;
    case 6: return 4;
    case 12: return 5;
    case 18: return 6;
    case 20: return 7;
    default: return 0;
  }
}

void LoadDxfBatchSettings() {
  DxfBatchNames& n = DxfNames();
  char text[64];
  Copy(n.fieldWord, sizeof n.fieldWord, "Mezo");
  text[0] = 0;
  if (PlanString(153, text, 18) > 0 && text[0]) Copy(n.fieldWord, sizeof n.fieldWord, text);
  for (int k = 0; k < 8; ++k) {
    Copy(n.planNames[k], sizeof n.planNames[k], kStandardPlanNames[k]);
    text[0] = 0;
    if (PlanString(190 + k, text, 18) > 0 && text[0]) Copy(n.planNames[k], sizeof n.planNames[k], text);
  }
  DxfBatchSettings& s = n.settings;
  DxfBatchSettings& d = n.stored;
  if (!d.sDXFPath[0]) {
    const ApplDllVezMu* host = Host();
    std::string root = host ? std::string(host->install_root, strnlen(host->install_root, sizeof host->install_root)) : "";
    Copy(d.sDXFPath, sizeof d.sDXFPath, (root + "ZarvoWin32\\Tmp\\").c_str());
  }
  if (!d.sDXFField[0]) Copy(d.sDXFField, sizeof d.sDXFField, n.fieldWord);
  for (int k = 0; k < 8; ++k)
    if (!d.sDXFPlan[k][0]) Copy(d.sDXFPlan[k], sizeof d.sDXFPlan[k], n.planNames[k]);
  auto text_key = [&](const char* key, char* live, char* stored, int size) {
    char fallback[256];
    Copy(fallback, sizeof fallback, stored);
    ReadUserIniString(kSection, key, live, fallback, size);
    Copy(stored, static_cast<size_t>(size), live);
  };
  text_key("sDXFPath", s.sDXFPath, d.sDXFPath, sizeof s.sDXFPath);
  ReadUserIniInt(kSection, "bProjetName", &s.bProjetName, &d.bProjetName, 0, 1);
  text_key("sDXFField", s.sDXFField, d.sDXFField, sizeof s.sDXFField);
  ReadUserIniInt(kSection, "bFieldMod", &s.bFieldMod, &d.bFieldMod, 0, 2);
  ReadUserIniInt(kSection, "bPlanMod", &s.bPlanMod, &d.bPlanMod, 0, 2);
  ReadUserIniInt(kSection, "bPlaceMod", &s.bPlaceMod, &d.bPlaceMod, 0, 2);
  char key[32];
  for (int k = 0; k < 8; ++k) {
    snprintf(key, sizeof key, "sDXFPlan%i", k + 1);
    text_key(key, s.sDXFPlan[k], d.sDXFPlan[k], sizeof s.sDXFPlan[k]);
  }
}

void SaveDxfBatchSettings() {
  DxfBatchNames& n = DxfNames();
  DxfBatchSettings& s = n.settings;
  DxfBatchSettings& d = n.stored;
  auto text_key = [&](const char* key, char* stored, const char* live) {
    if (strcmp(stored, live) != 0) WriteUserIniString(kSection, key, stored, live);
  };
  text_key("sDXFPath", d.sDXFPath, s.sDXFPath);
  WriteUserIniInt(kSection, "bProjetName", d.bProjetName, s.bProjetName);
  text_key("sDXFField", d.sDXFField, s.sDXFField);
  WriteUserIniInt(kSection, "bFieldMod", d.bFieldMod, s.bFieldMod);
  WriteUserIniInt(kSection, "bPlanMod", d.bPlanMod, s.bPlanMod);
  WriteUserIniInt(kSection, "bPlaceMod", d.bPlaceMod, s.bPlaceMod);
  char key[32];
  for (int k = 0; k < 8; ++k) {
    snprintf(key, sizeof key, "sDXFPlan%i", k + 1);
    text_key(key, d.sDXFPlan[k], s.sDXFPlan[k]);
  }
  d.bProjetName = s.bProjetName;
  d.bFieldMod = s.bFieldMod;
  d.bPlanMod = s.bPlanMod;
  d.bPlaceMod = s.bPlaceMod;
}

std::string PlainNamePart(const std::string& part) {
  std::string out = part;
  for (char& c : out) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127 || strchr("\\/:*?\"<>|", c)) c = '_';
  }
  for (size_t i = 0; i < out.size() && (out[i] == '.' || out[i] == ' '); ++i) out[i] = '_';
  for (size_t i = out.size(); i > 0 && (out[i - 1] == '.' || out[i - 1] == ' '); --i) out[i - 1] = '_';
  return out;
}

// The steps of both paths, "." dropped and ".." taking one back; the folder's steps must begin the
// path's (letters compared without case, as the file system does).
bool IsInsideFolder(const std::string& folder, const std::string& path) {
  auto steps = [](const std::string& p) {
    std::vector<std::string> out;
    std::string step;
    auto take = [&] {
      if (step == "..") {
        if (!out.empty()) out.pop_back();
      } else if (!step.empty() && step != ".") {
        out.push_back(step);
      }
      step.clear();
    };
    for (char c : p) {
      if (Separator(c)) take();
      else step += static_cast<char>(tolower(static_cast<unsigned char>(c)));
    }
    take();
    return out;
  };
  const std::vector<std::string> f = steps(folder), p = steps(path);
  if (p.size() <= f.size()) return false;
  for (size_t i = 0; i < f.size(); ++i)
    if (f[i] != p[i]) return false;
  return true;
}

std::string BatchFieldFolder(const DxfBatchSettings& s, const DxfBatchNames& names, const DxfPageNaming& page) {
  const std::string folder = ProjectFolder(s, page) + FieldPart(s, names, page) + "\\";
  return IsInsideFolder(s.sDXFPath, folder) ? folder : std::string();
}

std::string BatchDxfPath(const DxfBatchSettings& s, const DxfBatchNames& names, const DxfPageNaming& page) {
  const int k = PlanNameIndex(page.planKind);
  std::string name;
  if (s.bPlanMod == 2) name = s.sDXFPlan[k];
  else if (s.bPlanMod == 1) name = page.ownPlanName && page.ownPlanName[0] == '?' ? "-" : page.ownPlanName;
  else name = names.planNames[k];
  if (s.bPlanMod != 1) {
    if (page.gost && page.planKind == 3) name += "-D";
    if (page.gost && page.planKind == 4) name += "-C";
    char number[16];
    if (k == 2 || k == 3) {
      if (s.bPlaceMod == 0) name += std::string("=") + page.fieldDesignation + "+" + page.placeName;
      else if (s.bPlaceMod == 1) name += std::string("-") + page.fieldDesignation + "-" + page.placeName;
      else {
        snprintf(number, sizeof number, "-%i", page.placeEntry);
        name += number;
      }
    } else if (k == 5) {
      snprintf(number, sizeof number, "-%i", page.technicalPlan);
      name += number;
    }
  }
  char tail[24];
  snprintf(tail, sizeof tail, "-%i.Dxf", page.page + page.pageOffset);
  const std::string folder = BatchFieldFolder(s, names, page);
  if (folder.empty()) return std::string();
  const std::string path = folder + PlainNamePart(name) + tail;
  return IsInsideFolder(s.sDXFPath, path) ? path : std::string();
}

DxfPageNaming CurrentPageNaming(int page) {
  static thread_local std::string designation, place, plan;
  DxfPageNaming n;
  n.project = CurrentProjectName();
  n.field = Settings() ? Settings()->current_field : 1;
  designation.clear();
  if (n.field >= 1 && n.field <= 255) {
    const char* id = common::Stores().fieldTable.field_ids[n.field - 1];
    designation.assign(id, strnlen(id, sizeof common::Stores().fieldTable.field_ids[0]));
  }
  n.fieldDesignation = designation.c_str();
  const PlanStateRecord* state = PlanState();
  n.planKind = state ? state->plan_kind : 2;
  const char* own = common::PlanStamp().plan_name;
  plan.assign(own, strnlen(own, sizeof common::PlanStamp().plan_name));
  n.ownPlanName = plan.c_str();
  place.clear();
  if (state) {
    if (const MountingPlaceRecord* p = common::PlaceAt(state->place_number))
      place.assign(p->designation, strnlen(p->designation, sizeof p->designation));
    n.placeEntry = state->place_number;
    n.technicalPlan = state->technical_plan_number;
  }
  n.placeName = place.c_str();
  n.page = page;
  n.pageOffset = common::Pages().pageOffset;
  const ApplDllVezMu* host = Host();
  n.gost = host && (host->system_flags & 0x10000);
  return n;
}

int MakeBatchFieldFolder(void* owner) {
  const DxfBatchNames& names = DxfNames();
  const std::string folder = BatchFieldFolder(names.settings, names, CurrentPageNaming(1));
  if (!folder.empty()) {
    const std::string bare = folder.substr(0, folder.size() - 1);
    CreateDirectoryA(bare.c_str(), nullptr);
    const DWORD attributes = GetFileAttributesA(bare.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return 1;
  }
  StrovanBoxQuestion(static_cast<HWND>(owner), Resources(), 80, folder.empty() ? names.settings.sDXFPath : folder.c_str(),
                     kStopIcon, 0);
  return 0;
}

bool MakeBatchDxfFileName(int page, char* out, size_t size) {
  if (!out || size == 0) return false;
  const DxfBatchNames& names = DxfNames();
  const std::string path = BatchDxfPath(names.settings, names, CurrentPageNaming(page));
  if (path.empty() || path.size() >= size) return false;
  Copy(out, size, path.c_str());
  return true;
}

}  // namespace docuvane
