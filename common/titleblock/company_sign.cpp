// The company sign file "Cegjel.dat" (see company_sign.h).
#include "company_sign.h"

#include <string.h>

#include <windows.h>

#include "common/base/atomic_file.h"

namespace common {
namespace {

struct CompanySignState {
  CompanySignTexts held;
  CompanySignTexts defaults;
};
CompanySignState& SignState() {
  static CompanySignState state;
  return state;
}

void CopySignText(char* to, const char* from) {
  const size_t length = from ? strnlen(from, 20) : 0;
  memset(to, 0, 22);
  if (length) memcpy(to, from, length);
}

}  // namespace

CompanySignTexts& CompanySign() { return SignState().held; }

void ResetCompanySign() { SignState().held = SignState().defaults; }

void SetCompanySignDefaults(const char* company, const char* town, const char* street) {
  CompanySignTexts& d = SignState().defaults;
  CopySignText(d.company, company);
  CopySignText(d.town, town);
  CopySignText(d.street, street);
}

std::string CompanySignPath(const char* folder) {
  std::string path = folder ? folder : "";
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  return path + kCompanySignFile;
}

void LoadCompanySignFile(const char* folder) {
  const std::string path = CompanySignPath(folder);
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    // Only a missing file is made anew: one that is there but cannot be opened now (held open by
    // the title-block editor) keeps what it holds.
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) SaveCompanySignFile(folder);
    return;
  }
  CompanySignRecord record;
  DWORD read = 0;
  const BOOL ok = ReadFile(file, &record, sizeof record, &read, nullptr);
  CloseHandle(file);
  if (!ok) return;
  // The bytes the file has go over the held texts, field by field; the 22nd byte of each stays 0.
  CompanySignTexts& held = CompanySign();
  char* const fields[3] = {held.company, held.town, held.street};
  const char* bytes = reinterpret_cast<const char*>(&record);
  for (DWORD f = 0; f < 3 && read > f * 21; ++f) {
    const DWORD have = read - f * 21 < 21 ? read - f * 21 : 21;
    memcpy(fields[f], bytes + f * 21, have);
    fields[f][21] = 0;
  }
}

bool SaveCompanySignFile(const char* folder) {
  const CompanySignTexts& held = CompanySign();
  CompanySignRecord record;
  memcpy(record.company, held.company, 21);
  memcpy(record.town, held.town, 21);
  memcpy(record.street, held.street, 21);
  AtomicFile file(CompanySignPath(folder));
  return file.Create() && file.Write(&record, sizeof record) && file.Commit();
}

}  // namespace common
