// The company sign "Cegjel.dat" of a project folder as a footer loads it. Whatever the file holds
// and however long it is, each text ends inside its 22 bytes and holds what the file has at its
// field (up to the first zero) over the held text; the file itself is only read.
#include <string.h>

#include <string>

#include "common/titleblock/company_sign.h"
#include "fuzz_support.h"

namespace {
constexpr const char* kFile = "Projects/Fuzz.All/Cegjel.dat";
constexpr const char* kHeld = "held text of twenty!";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::MakeFolder("Projects/Fuzz.All");
  if (!fuzz::WriteFile(kFile, data, size)) return 0;
  common::SetCompanySignDefaults(kHeld, kHeld, kHeld);
  common::ResetCompanySign();
  common::LoadCompanySignFile("C:\\Projects\\Fuzz.All");
  const common::CompanySignTexts& sign = common::CompanySign();
  const char* texts[3] = {sign.company, sign.town, sign.street};
  for (int f = 0; f < 3; ++f) {
    if (!memchr(texts[f], 0, 22)) __builtin_trap();
    // What the field should hold: the held text with the file's bytes of the field over it.
    char expected[22];
    memset(expected, 0, sizeof expected);
    strcpy(expected, kHeld);
    const size_t from = static_cast<size_t>(f) * 21;
    if (size > from) memcpy(expected, data + from, size - from < 21 ? size - from : 21);
    if (strcmp(expected, texts[f]) != 0) __builtin_trap();
  }
  if (fuzz::ReadFile(kFile) != std::string(reinterpret_cast<const char*>(data), size)) __builtin_trap();
  return 0;
}

// Signs as the save writes them (empty, short texts, three full fields) and files cut and grown.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::MakeFolder("Projects/Fuzz.All");
  struct Sign {
    const char* name;
    const char* company;
    const char* town;
    const char* street;
  };
  const Sign kSigns[] = {{"empty.dat", "", "", ""},
                         {"office.dat", "Brinvexo Kft.", "1111 Budapest", "F\xF5 utca 1."},
                         {"full_fields.dat", "XXXXXXXXXXXXXXXXXXXXXXX", "YYYYYYYYYYYYYYYYYYYYYYY", "ZZZZZZZZZZZZZZZZZZZZZ"}};
  std::string office;
  for (const Sign& s : kSigns) {
    common::SetCompanySignDefaults(s.company, s.town, s.street);
    common::ResetCompanySign();
    common::CompanySign().company[20] = s.company[20];  // a 21st character, as the editor may store it
    common::SaveCompanySignFile("C:\\Projects\\Fuzz.All");
    seeds.push_back({s.name, fuzz::ReadFile(kFile)});
    if (s.name[0] == 'o') office = fuzz::ReadFile(kFile);
  }
  seeds.push_back({"cut_0.dat", std::string()});
  seeds.push_back({"cut_30.dat", office.substr(0, 30)});
  seeds.push_back({"cut_62.dat", office.substr(0, 62)});
  seeds.push_back({"grown_80.dat", office + std::string(17, '\x7F')});
}
