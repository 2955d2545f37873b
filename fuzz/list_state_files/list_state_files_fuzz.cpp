// The list state files "AnyagLista.Sta" and "KabelLists.Sta" as the project folder inventory takes
// the name of a list from them: whatever the file holds, the name ends inside its buffer, is at
// most the 58 bytes after the first one, and is the file's text from its second byte.
#include <string.h>

#include <string>

#include "cleanup/project_inventory.h"
#include "fuzz_support.h"

namespace {
constexpr const char* kRelative = "Projects/Fuzz.All/AnyagLista.Sta";
constexpr const char* kFile = "C:\\Projects\\Fuzz.All\\AnyagLista.Sta";

// A state record as the lists leave it: the unchanged mark, the list's name, zeros to 59 bytes.
std::string StateFile(const char* name) {
  std::string bytes(59, '\0');
  bytes[0] = static_cast<char>(255);
  memcpy(&bytes[1], name, strlen(name));
  return bytes;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::MakeFolder("Projects/Fuzz.All");
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  for (size_t room : {size_t(64), size_t(8), size_t(1)}) {
    char name[64];
    memset(name, 'X', sizeof name);
    if (!docuvane::ReadListStateName(kFile, name, room)) __builtin_trap();
    const size_t n = strnlen(name, room);
    if (n >= room || n > 58) __builtin_trap();
    if (n && (size < 1 + n || memcmp(name, data + 1, n) != 0)) __builtin_trap();
  }
  return 0;
}

void WriteSeeds(fuzz::Seeds& seeds) {
  seeds.push_back({"material.Sta", StateFile("AnyagLista")});
  seeds.push_back({"cables.Sta", StateFile("KabelLista")});
  seeds.push_back({"full_name.Sta", StateFile("NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN")});
  seeds.push_back({"short.Sta", StateFile("Anyag").substr(0, 4)});
  seeds.push_back({"empty.Sta", std::string()});
}
