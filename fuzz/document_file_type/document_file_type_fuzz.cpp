// An attached document's entry from what the documents store and the machine's file-type registry
// hold: the input is a document record (834 bytes, as the store keeps it) and behind it the
// default value of the extension's class and the class's "DefaultIcon" value, separated by a zero.
// The record's texts are cut at their fields as the list reads them; the class and icon values are
// written into the registry; then the entry is filled from the record's file reference. Whatever
// they hold, the entry's texts stay within their fields and its icons are the library's or its own.
#include <string.h>

#include <string>

#include <windows.h>

#include "common/base/module_state.h"
#include "documents/document_list.h"
#include "fuzz_support.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace {

std::vector<planora::DocumentEntry>& Entries() {
  static std::vector<planora::DocumentEntry> entries(planora::kMaxDocuments + 1);
  return entries;
}

void Module() {
  static bool ready = [] {
    fuzz::MakeFolder("Projects/Proj.All/Doc");
    planora::DocumentList& d = planora::Documents();
    d.entries = Entries().data();
    strcpy(d.projectFolder, "C:\\Projects\\Proj.All\\");
    return true;
  }();
  (void)ready;
}

void SetDefault(const std::string& key, const std::string& value) {
  HKEY opened = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, ("Software\\Classes\\" + key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_ALL_ACCESS, nullptr, &opened, &disposition) != ERROR_SUCCESS)
    return;
  RegSetValueExA(opened, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>(value.size() + 1));
  RegCloseKey(opened);
}

void Check(const planora::DocumentEntry& e) {
  if (strnlen(e.fileName, sizeof e.fileName) == sizeof e.fileName) __builtin_trap();
  if (strnlen(e.folder, sizeof e.folder) == sizeof e.folder) __builtin_trap();
  if (strnlen(e.typeText, sizeof e.typeText) == sizeof e.typeText) __builtin_trap();
  if (e.fileSize < 0) __builtin_trap();
  if (planora::DocumentFileInfo(&e).size() > 780) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Module();
  planora::DocumentRecord record;
  memset(&record, 0, sizeof record);
  memcpy(&record, data, size < sizeof record ? size : sizeof record);
  planora::CutDocumentRecordTexts(record);
  std::string rest;
  if (size > sizeof record) rest.assign(reinterpret_cast<const char*>(data) + sizeof record, size - sizeof record);
  const size_t zero = rest.find('\0');
  const std::string className = rest.substr(0, zero);
  const std::string icon = zero == std::string::npos ? std::string() : rest.substr(zero + 1);
  const char* dot = strrchr(record.fileName, '.');
  const std::string extension = dot ? dot : record.fileName;
  if (!extension.empty() && !className.empty()) {
    SetDefault(extension, className);
    SetDefault(className, "Type of " + className);
    SetDefault(className + "\\DefaultIcon", icon.c_str());
  }
  planora::FillDocumentEntry(record.fileName, record.folder, record.relative, 0);
  Check(Entries()[0]);
  planora::DestroyDocumentIcons();
  return 0;
}

// Records as the list writes them: a datasheet in the project's "Doc\" folder with its class
// and icon file, a file of its own icon ("%1"), and an absolute path without a registered type.
void WriteSeeds(fuzz::Seeds& seeds) {
  auto seed = [&seeds](const char* name, const char* file, const char* folder, int relative, const std::string& tail) {
    planora::DocumentRecord r;
    memset(&r, 0, sizeof r);
    memcpy(r.version, "V7.10", 6);
    strcpy(r.fileName, file);
    strcpy(r.folder, folder);
    strcpy(r.name, "Datasheet");
    r.position = 1;
    r.page = 1;
    r.relative = static_cast<int16_t>(relative);
    std::string bytes(reinterpret_cast<const char*>(&r), sizeof r);
    seeds.push_back({name, bytes + tail});
  };
  seed("datasheet.bin", "Sheet.dsh", "Doc\\", 1, std::string("Zarvo.Datasheet") + '\0' + "C:\\ZarvoWin32\\Icons\\sheet.ico,2");
  seed("own_icon.bin", "Memo.note", "Doc\\", 1, std::string("Zarvo.Note") + '\0' + "%1");
  seed("unregistered.bin", "Data.xyz", "C:\\Data\\", 0, "");
}
