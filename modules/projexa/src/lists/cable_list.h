// The cable list files ".Kab" of a master data folder: the header and the cable entries, read in
// every layout written since version 6.00 into one list of current-layout records in memory.
// Nothing of the system writes these files; older layouts are converted in memory only.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <vector>

namespace projexa {

#pragma pack(push, 1)

// The 427-byte header of the current layout.
struct CableListHeader {
  char signature[39];  // "Brinvexo STROVAN V10.0 Kabellist file!"
  int32_t count;
  uint8_t reserved_43;
  uint8_t field_flags[255];  // one byte per field 1..255
  uint8_t reserved_299[128];
};

// One end of a cable entry, 149 bytes.
struct CableListEnd {
  int16_t value_0;
  uint8_t bytes_2[3];
  int16_t value_5;
  uint8_t byte_7;
  int16_t value_8;
  int16_t value_10;  // -2 for an end converted from V8.40
  uint8_t reserved_12[33];
  char text_45[18];
  char text_63[18];
  char text_81[35];
  char text_116[33];
};

// One cable entry of the current layout, 813 bytes.
struct CableListRecord {
  uint8_t byte_0;
  int16_t number;
  char group[18];  // "!Egyéb.." (the other group): not a cable type of the master data
  CableListEnd first_end;
  CableListEnd second_end;
  uint8_t byte_319;
  uint8_t skip;  // non-zero: passed over by the master-data pruning
  uint8_t reserved_321[32];
  char text_353[25];
  char text_378[17];
  char text_395[28];
  char text_423[31];
  int16_t cable_type;  // element of the cable database (of the other-materials list for "other")
  char text_456[11];
  uint8_t byte_467;
  double value_468;
  uint8_t bytes_476[3];
  double values_479[3];
  uint8_t bytes_503[3];
  uint8_t value_506[6];
  uint8_t value_512[6];
  int32_t value_518;
  uint8_t reserved_522[33];
  int32_t value_555;
  uint8_t reserved_559[33];
  uint8_t value_592[6];
  uint8_t value_598[6];
  int32_t value_604;
  uint8_t reserved_608[33];
  int32_t value_641;
  uint8_t reserved_645[33];
  uint8_t byte_678;
  uint8_t byte_679;
  int32_t value_680;
  uint8_t byte_684;
  uint8_t reserved_685[128];
};

#pragma pack(pop)

static_assert(sizeof(CableListHeader) == 427);
static_assert(offsetof(CableListHeader, count) == 39);
static_assert(offsetof(CableListHeader, field_flags) == 44);
static_assert(sizeof(CableListEnd) == 149);
static_assert(offsetof(CableListEnd, value_5) == 5);
static_assert(offsetof(CableListEnd, value_8) == 8);
static_assert(offsetof(CableListEnd, text_45) == 45);
static_assert(offsetof(CableListEnd, text_116) == 116);
static_assert(sizeof(CableListRecord) == 813);
static_assert(offsetof(CableListRecord, first_end) == 21);
static_assert(offsetof(CableListRecord, second_end) == 170);
static_assert(offsetof(CableListRecord, skip) == 320);
static_assert(offsetof(CableListRecord, text_353) == 353);
static_assert(offsetof(CableListRecord, text_378) == 378);
static_assert(offsetof(CableListRecord, text_395) == 395);
static_assert(offsetof(CableListRecord, text_423) == 423);
static_assert(offsetof(CableListRecord, cable_type) == 454);
static_assert(offsetof(CableListRecord, value_468) == 468);
static_assert(offsetof(CableListRecord, values_479) == 479);
static_assert(offsetof(CableListRecord, value_506) == 506);
static_assert(offsetof(CableListRecord, value_518) == 518);
static_assert(offsetof(CableListRecord, value_555) == 555);
static_assert(offsetof(CableListRecord, value_592) == 592);
static_assert(offsetof(CableListRecord, value_604) == 604);
static_assert(offsetof(CableListRecord, value_641) == 641);
static_assert(offsetof(CableListRecord, byte_678) == 678);
static_assert(offsetof(CableListRecord, value_680) == 680);
static_assert(offsetof(CableListRecord, byte_684) == 684);

constexpr char kCableListSignature[] = "Brinvexo STROVAN V10.0 Kabellist file!";

// The list read last: its header, its records (count of them) and whether it came from an older
// layout.
struct CableList {
  CableListHeader header;
  std::vector<CableListRecord> records;
  int capacity = 0;
  int count = 0;
  bool converted = false;
};
CableList& CableLists();

// 1 when a list was read (possibly empty), 0 when none is available (a missing file, a foreign
// signature: message 755 with the path). The file is the module's data folder + name + ".Kab".
int LoadCableListFile(const char* name);
void FreeCableList();
// 0 when the memory holds the count's records, 1 when it is short (the old memory stays).
int EnsureCableListCapacity();
// The other-group text "!Egyéb.." (or the central library's string 169 once it is read).
const char* OtherCableGroup();

}  // namespace projexa
