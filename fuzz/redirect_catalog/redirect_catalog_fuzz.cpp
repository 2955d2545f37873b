// The installation's remembered block redirections ("BlocksDevices.Block" and
// "BlocksSymbols.Block" in the template folder), read into the catalogue's lists as the first
// opening of a block reads them. Every target read must lie inside its list.
//
// Input: one byte choosing the file (even: the devices file, odd: the symbols file), then the
// file's bytes.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore/testing.h>
#include <windows.h>

#include "blocks/redirect_catalog.h"
#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"

namespace {

constexpr size_t kDatas = 50;

void Module() {
  static bool ready = [] {
    common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    const std::string path = schemora::RememberedDevicesPath();
    const std::string folder = path.substr(0, path.rfind('\\'));
    for (size_t at = folder.find('\\', 3); at != std::string::npos; at = folder.find('\\', at + 1))
      CreateDirectoryA(folder.substr(0, at).c_str(), nullptr);
    CreateDirectoryA(folder.c_str(), nullptr);
    return true;
  }();
  (void)ready;
}

// The lists as a catalogue over a store of a few types has them.
void FreshLists() {
  schemora::RedirectCatalog& c = schemora::Catalog();
  c = schemora::RedirectCatalog();
  schemora::RedirectTypeEntry type;
  memset(&type, 0, sizeof type);
  c.types.assign(schemora::kRedirectMinTypes, type);
  schemora::RedirectDataEntry data;
  memset(&data, 0, sizeof data);
  c.datas.assign(kDatas, data);
  schemora::RedirectSymbolEntry symbol;
  memset(&symbol, 0, sizeof symbol);
  c.symbols.assign(2 * schemora::kRedirectOwnSymbols, symbol);
}

bool WriteWhole(const char* path, const void* data, size_t size) {
  HANDLE out = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (out == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(out, data, static_cast<DWORD>(size), &written, nullptr) && written == size;
  CloseHandle(out);
  return ok;
}

std::string ReadWhole(const char* path) {
  HANDLE in = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (in == INVALID_HANDLE_VALUE) return "";
  std::string text(65536, '\0');
  DWORD read = 0;
  ReadFile(in, text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
  CloseHandle(in);
  text.resize(read);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  Module();
  FreshLists();
  const bool symbols = data[0] & 1;
  const char* path = symbols ? schemora::RememberedSymbolsPath() : schemora::RememberedDevicesPath();
  if (!WriteWhole(path, data + 1, size - 1)) return 0;
  if (symbols) schemora::LoadRememberedSymbolRedirects();
  else schemora::LoadRememberedDeviceRedirects();
  const schemora::RedirectCatalog& c = schemora::Catalog();
  for (const auto& t : c.types)
    if (t.target < 0 || t.target > static_cast<int>(c.types.size()) || t.loadedTarget != t.target) abort();
  for (const auto& d : c.datas)
    if (d.target < 0 || d.target > static_cast<int>(c.datas.size())) abort();
  for (const auto& s : c.symbols)
    if (s.target < 0 || s.target > static_cast<int>(c.symbols.size())) abort();
  return 0;
}

// The two files as the catalogue writes them: device types and nominal data with targets, and
// symbols with own and certified targets.
void WriteSeeds(fuzz::Seeds& seeds) {
  Module();
  FreshLists();
  schemora::RedirectCatalog& c = schemora::Catalog();
  c.types[3].target = 12;
  c.types[8190].target = 1;
  c.datas[2].target = 7;
  c.symbols[4].target = 2049;
  c.symbols[2100].target = 3;
  if (schemora::SaveRememberedDeviceRedirects() != 0 || schemora::SaveRememberedSymbolRedirects() != 0) abort();
  seeds.push_back({"devices.Block", std::string(1, '\0') + ReadWhole(schemora::RememberedDevicesPath())});
  seeds.push_back({"symbols.Block", std::string(1, '\1') + ReadWhole(schemora::RememberedSymbolsPath())});
}
