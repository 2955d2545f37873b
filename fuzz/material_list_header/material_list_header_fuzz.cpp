// The material list file (".Lis") as the project folder inventory reads its three list names:
// whatever the file holds and however long it is, each name ends inside its 22 bytes, a file the
// reader understood begins with one of the three headers, and one it did not has no names.
#include <string.h>

#include <string>

#include "cleanup/project_inventory.h"
#include "fuzz_support.h"

namespace {
constexpr const char* kRelative = "Projects/Fuzz.All/Anyag.Lis";
constexpr const char* kFile = "C:\\Projects\\Fuzz.All\\Anyag.Lis";
const char* const kHeaders[] = {"Brinvexo STROVAN V9.10 Anyaglista file!", "Brinvexo STROVAN V7.00 Anyaglista file!",
                                "Brinvexo STROVAN V6.00 Anyaglista file!"};

// A list file of the layout: its header, the three names at their place, zeros elsewhere.
std::string ListFile(const char* header, size_t size, size_t names, const char* cables) {
  std::string bytes(size, '\0');
  memcpy(&bytes[0], header, strlen(header) + 1);
  memcpy(&bytes[names], cables, strlen(cables));
  memcpy(&bytes[names + 22], "Keszulekek", 10);
  memcpy(&bytes[names + 44], "EgyebAnyagok", 12);
  return bytes;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::MakeFolder("Projects/Fuzz.All");
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  docuvane::MaterialListNames names;
  const int understood = docuvane::ReadMaterialListNames(kFile, &names);
  for (const char* name : {names.cables, names.devices, names.others})
    if (!memchr(name, 0, 22)) __builtin_trap();
  bool known = false;
  for (const char* h : kHeaders) known = known || (size > strlen(h) && memcmp(data, h, strlen(h) + 1) == 0);
  if ((understood == 1) != known) __builtin_trap();
  if (!understood && (names.cables[0] || names.devices[0] || names.others[0])) __builtin_trap();
  return 0;
}

// Files of each version as such a list file is laid out, a long name, and cut files.
void WriteSeeds(fuzz::Seeds& seeds) {
  const std::string current = ListFile(kHeaders[0], 2302, 1574, "Kabelok");
  seeds.push_back({"v9_10.Lis", current});
  seeds.push_back({"v7_00.Lis", ListFile(kHeaders[1], 1048, 812, "Kabel7")});
  seeds.push_back({"v6_00.Lis", ListFile(kHeaders[2], 858, 638, "Kabel6")});
  seeds.push_back({"name_without_end.Lis", ListFile(kHeaders[0], 2302, 1574, "KKKKKKKKKKKKKKKKKKKKKK")});
  seeds.push_back({"cut_in_names.Lis", current.substr(0, 1600)});
  seeds.push_back({"header_only.Lis", current.substr(0, 40)});
  seeds.push_back({"unknown.Lis", ListFile("Brinvexo STROVAN V8.00 Anyaglista file!", 2302, 1574, "Kabelok")});
  seeds.push_back({"empty.Lis", std::string()});
}
