// Writer of a field's field connect cables file "Kabelok.000" in its current layout and in its two
// older ones, for the facility builder and the tests of its readers. The bytes are laid out here by
// hand (header text, index count at 43, index records from 47, then the core blocks) so that a
// reader's mistake about the layout is not repeated by the writer.
#pragma once

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

namespace testsupport {

enum class FieldConnectVersion { V840, V900, V1000 };

struct FieldConnectCoreSpec {
  uint8_t used = 0;  // the state byte the gathering stored
  int16_t page = 0;  // 0: the core arrives at no page of the field
  uint8_t column = 0, row = 0;
  std::string name;  // at most 15 characters
};

struct FieldConnectCableSpec {
  uint8_t sourceField = 0, cableField = 0;  // the index record's two key bytes
  int16_t cableNumber = 0;
  std::vector<FieldConnectCoreSpec> cores;
};

// The three cables the builder's files hold: cable 4 of keys (1, 0) with three cores, the second
// arriving nowhere; cable 7 of the same keys without cores; cable 4 again under keys (2, 1) with
// one core.
inline std::vector<FieldConnectCableSpec> FieldConnectSampleCables() {
  return {
      {1, 0, 4, {{1, 2, 10, 20, "bk"}, {1, 0, 0, 0, "bn"}, {0, 3, 79, 49, "gy"}}},
      {1, 0, 7, {}},
      {2, 1, 4, {{1, 1, 0, 0, "rd"}}},
  };
}

// The file's bytes in the version's layout.
inline std::string FieldConnectCablesFile(FieldConnectVersion version, const std::vector<FieldConnectCableSpec>& cables) {
  const char* header = version == FieldConnectVersion::V840   ? "Brinvexo_STROVAN Field Connect Cables:V8.40"
                       : version == FieldConnectVersion::V900 ? "Brinvexo_STROVAN Field Connect Cables:V9.00"
                                                              : "Brinvexo_STROVAN Field Connect Cables:V10.0";
  const size_t width = version == FieldConnectVersion::V840 ? 225 : version == FieldConnectVersion::V900 ? 616 : 887;
  const size_t countAt = version == FieldConnectVersion::V1000 ? 207 : 148;
  constexpr size_t kHeaderBytes = 43, kRecordsAt = 47, kCoreBytes = 21;

  std::string file(header, kHeaderBytes);
  const int32_t count = static_cast<int32_t>(cables.size());
  file.append(reinterpret_cast<const char*>(&count), sizeof count);
  std::string blocks;
  int32_t blockAt = static_cast<int32_t>(kRecordsAt + cables.size() * width);
  for (const FieldConnectCableSpec& c : cables) {
    std::string record(width, '\0');
    memcpy(&record[0], &blockAt, sizeof blockAt);
    record[4] = static_cast<char>(c.sourceField);
    record[5] = static_cast<char>(c.cableField);
    memcpy(&record[6], &c.cableNumber, sizeof c.cableNumber);
    record[countAt] = static_cast<char>(c.cores.size());
    file += record;
    for (const FieldConnectCoreSpec& k : c.cores) {
      std::string core(kCoreBytes, '\0');
      core[0] = static_cast<char>(k.used);
      memcpy(&core[1], &k.page, sizeof k.page);
      core[3] = static_cast<char>(k.column);
      core[4] = static_cast<char>(k.row);
      memcpy(&core[5], k.name.data(), k.name.size() < 16 ? k.name.size() : 15);
      blocks += core;
    }
    blockAt += static_cast<int32_t>(c.cores.size() * kCoreBytes);
  }
  return file + blocks;
}

}  // namespace testsupport
