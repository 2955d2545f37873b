// Wire template files (see wire_templates.h).
#include "wires/wire_templates.h"

#include <string.h>

#include <vector>

#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/base/user_ini.h"
#include "common/base/whole_file.h"
#include "common/pages/page_runs.h"
#include "frame/circuit_state.h"
#include "records/appl_dll_vez_mu.h"
#include "wires/plan_wire_table.h"

namespace schemora {
namespace {

constexpr char kSection[] = "WireUserList";
constexpr char kDefaultName[] = "WireList.Wls";
constexpr char kTemplateFolder[] = "ZarvoWin32\\Template\\";
constexpr int kFilterString = 22113, kTitleString = 22114;
constexpr int kLoadButtonText = 1830, kSaveButtonText = 1831;
constexpr int kOverwriteMessage = 22115, kCannotOpenMessage = 22116, kNotATemplateMessage = 22117,
              kTableFullMessage = 22118;
constexpr int kStopIcon = 16, kQuestionIcon = 32;
constexpr int kYesNo = 4;

// The dialog's texts, loaded once from the module's and the central library's strings.
struct ChooserTexts {
  bool loaded = false;
  char filter[67] = "Vezet\xe9k sablonok (*.Wls)";
  char title[48] = "Vezet\xe9k sablon \xe1llom\xe1ny kijel\xf6l\xe9se:...........";
};
ChooserTexts& Texts() {
  static ChooserTexts texts;
  if (!texts.loaded) {
    texts.loaded = true;
    char text[128] = {};
    if (LoadStringA(Resources(), kFilterString, text, sizeof texts.filter) > 0) strcpy(texts.filter, text);
    if (LoadStringA(Resources(), kTitleString, text, sizeof texts.title) > 0) strcpy(texts.title, text);
  }
  return texts;
}

std::string DefaultFolder() {
  const ApplDllVezMu* host = common::Module().host;
  return std::string(host ? host->install_root : "") + kTemplateFolder;
}

std::string TemplatePath() {
  const WireTemplateSettings& s = WireTemplates();
  return std::string(s.folder) + s.name;
}

// The names of two records as the table holds them (at most 32 characters).
bool SameName(const WireTypeRecord& a, const WireTypeRecord& b) { return strncmp(a.name, b.name, 32) == 0; }

// A numbered slot of the table holding the record's name, or -1.
int NumberedSlotNamed(const WireTypeRecord& r) {
  const int count = WireTableCount();
  for (int p = 0; p < count && p < kMaxWireTypes; ++p) {
    const WireTypeRecord* slot = WireTypeAt(p);
    if (slot->number != 0 && SameName(*slot, r)) return p;
  }
  return -1;
}

// The first free slot among the 128: a record without a number, or one past the count.
int FreeSlot() {
  const int count = WireTableCount();
  for (int p = 0; p < kMaxWireTypes; ++p)
    if (p >= count || WireTypeAt(p)->number == 0) return p;
  return -1;
}

// The template's records, each with its texts terminated within their fields (the file is read
// as it comes, its texts need not end where the table's do).
std::vector<WireTypeRecord> TemplateRecords(const std::string& bytes) {
  std::vector<WireTypeRecord> out;
  for (size_t at = kWireTemplateHeaderBytes; at + kWireTypeRecordBytes <= bytes.size(); at += kWireTypeRecordBytes) {
    WireTypeRecord r;
    memcpy(&r, bytes.data() + at, sizeof r);
    r.name[sizeof r.name - 1] = 0;
    r.short_name[sizeof r.short_name - 1] = 0;
    out.push_back(r);
  }
  return out;
}

// The file whole, or false when it cannot be opened or read.
bool ReadTemplateFile(const std::string& path, std::string* bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // A template holds at most a few hundred records; anything far beyond is read up to this.
  constexpr DWORD kMostBytes = kWireTemplateHeaderBytes + kWireTypeRecordBytes * 4096;
  const DWORD size = GetFileSize(file, nullptr);
  const DWORD wanted = size == INVALID_FILE_SIZE ? 0 : (size > kMostBytes ? kMostBytes : size);
  bytes->assign(wanted, '\0');
  DWORD read = 0;
  const bool ok = wanted == 0 || ReadFile(file, &(*bytes)[0], wanted, &read, nullptr);
  CloseHandle(file);
  if (!ok) return false;
  bytes->resize(read);
  return true;
}

}  // namespace

WireTemplateSettings& WireTemplates() {
  static WireTemplateSettings settings;
  return settings;
}

void ReadWireTemplateSettings() {
  WireTemplateSettings& s = WireTemplates();
  if (s.read) return;
  s.read = true;
  char fallback[kWireTemplateNameBytes] = {};
  strcpy(fallback, kDefaultName);
  ReadUserIniString(kSection, "WireName", s.name, fallback, kWireTemplateNameBytes - 1);
  memcpy(s.storedName, s.name, sizeof s.name);
  fallback[0] = 0;
  ReadUserIniString(kSection, "WirePath", s.folder, fallback, kWireTemplateNameBytes - 1);
  memcpy(s.storedFolder, s.folder, sizeof s.folder);
  if (!s.folder[0]) {
    CopyStringLimited(s.folder, DefaultFolder().c_str(), kWireTemplateNameBytes);
  }
}

void StoreWireTemplateSettings() {
  WireTemplateSettings& s = WireTemplates();
  if (!s.read) return;
  WriteUserIniString(kSection, "WireName", s.storedName, s.name);
  WriteUserIniString(kSection, "WirePath", s.storedFolder, s.folder);
}

int ChooseWireTemplateFile(HWND owner, int buttonTextId) {
  ReadWireTemplateSettings();
  WireTemplateSettings& s = WireTemplates();
  ChooserTexts& t = Texts();
  char okText[18] = "Rendben.........";
  VrSysString(buttonTextId, okText, sizeof okText);
  // The filter pairs the text with its pattern.
  std::string filter = std::string(t.filter) + '\0' + "*.Wls" + '\0' + '\0';
  char name[260] = {}, folder[260] = {};
  CopyStringLimited(name, s.name, sizeof name);
  CopyStringLimited(folder, s.folder, sizeof folder);
  if (!ShowOpenFileDialog(owner, name, folder, sizeof name, filter.c_str(), 1, "Wls", t.title, okText)) return 0;
  CopyStringLimited(s.name, name, kWireTemplateNameBytes);
  CopyStringLimited(s.folder, folder, kWireTemplateNameBytes);
  return 1;
}

int ImportWireTemplateFile(HWND owner, const std::string& path) {
  std::string bytes;
  if (!ReadTemplateFile(path, &bytes)) {
    StrovanBoxQuestion(owner, Resources(), kCannotOpenMessage, path.c_str(), kStopIcon, 0);
    return 1;
  }
  if (bytes.size() < static_cast<size_t>(kWireTemplateHeaderBytes) ||
      memcmp(bytes.data(), kWireTemplateHeader, kWireTemplateHeaderBytes) != 0) {
    StrovanBoxQuestion(owner, Resources(), kNotATemplateMessage, path.c_str(), kStopIcon, 0);
    return 1;
  }
  StoreWireTemplateSettings();
  PlanWireTypes& t = WireTypes();
  if (WireTableCount() < 0) SetWireTableCount(0);
  const std::vector<WireTypeRecord> records = TemplateRecords(bytes);
  // First the types of the plan that the template names take its styles, texts and mark kind;
  // each keeps its number and base flag.
  for (const WireTypeRecord& r : records) {
    const int count = WireTableCount();
    for (int p = 0; p < count && p < kMaxWireTypes; ++p) {
      WireTypeRecord* slot = WireTypeAt(p);
      if (slot->number == 0 || !SameName(*slot, r)) continue;
      const uint8_t number = slot->number, base = slot->base_flag;
      memcpy(slot, &r, sizeof r);
      slot->number = number;
      slot->base_flag = base;
      t.changed = 1;
    }
  }
  // Then every name the plan does not have yet is added into a free slot with the next number
  // (a name met twice in the file is added once).
  IndexPlanWireTypes();
  const int first = t.count;
  int added = 0;
  bool full = false;
  for (const WireTypeRecord& r : records) {
    if (NumberedSlotNamed(r) >= 0) continue;
    const int p = FreeSlot();
    if (p < 0) {
      full = true;
      break;
    }
    WireTypeRecord* slot = WireTypeAt(p);
    memcpy(slot, &r, sizeof r);
    slot->base_flag = 0;
    slot->number = static_cast<uint8_t>(first + ++added);
    if (WireTableCount() < p + 1) SetWireTableCount(p + 1);
    t.changed = 1;
  }
  if (full) StrovanBoxQuestion(owner, Resources(), kTableFullMessage, path.c_str(), kStopIcon, 0);
  IndexPlanWireTypes();
  return 0;
}

int LoadWireTemplate(HWND owner) {
  if (!ChooseWireTemplateFile(owner, kLoadButtonText)) return 1;
  return ImportWireTemplateFile(owner, TemplatePath());
}

std::string WireTemplateBytes() {
  std::string bytes(kWireTemplateHeader, kWireTemplateHeaderBytes);
  IndexPlanWireTypes();
  const PlanWireTypes& t = WireTypes();
  for (int n = 1; n <= t.count; ++n) {
    const WireTypeRecord* r = WireTypeAt(t.index[n]);
    if (r) bytes.append(reinterpret_cast<const char*>(r), kWireTypeRecordBytes);
  }
  return bytes;
}

bool ExportWireTemplateFile(const std::string& path) {
  const std::string bytes = WireTemplateBytes();
  return common::WriteFileWhole(path.c_str(), bytes.data(), bytes.size());
}

// The file is written whole or not at all (a temporary beside it, renamed over it), so an
// interrupted export leaves the old template or the new one.
void SaveWireTemplate(HWND owner) {
  if (!ChooseWireTemplateFile(owner, kSaveButtonText)) return;
  const std::string path = TemplatePath();
  if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES &&
      StrovanBoxQuestion(owner, Resources(), kOverwriteMessage, path.c_str(), kQuestionIcon, kYesNo) != IDYES)
    return;
  StoreWireTemplateSettings();
  if (!ExportWireTemplateFile(path))
    StrovanBoxQuestion(owner, Resources(), kCannotOpenMessage, path.c_str(), kStopIcon, 0);
}

}  // namespace schemora
