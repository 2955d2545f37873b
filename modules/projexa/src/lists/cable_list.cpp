// Reading the cable list files (see cable_list.h).
#include "lists/cable_list.h"

#include <string.h>

#include <new>
#include <string>

#include <hubrix/messages.h>
#include <windows.h>

#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "core/projexa_state.h"

namespace projexa {

namespace {

constexpr int kOldLayoutLimit = 4096;
constexpr int kSpareRecords = 9;
constexpr int kRefusedMessage = 755;

// The accepted layouts, newest first: the header bytes read and the size of a record.
struct Layout {
  const char* signature;
  size_t headerSize;
  size_t recordSize;
  int limit;  // records at most (0: what the file holds)
};
// The values index kLayouts, so both must keep the same order. LoadCableListFile tries them in
// turn, and ConvertOlder picks the record converter by them.
enum LayoutIndex { kV100, kV840, kV800, kV700, kV600 };
const Layout kLayouts[] = {
    {"Brinvexo STROVAN V10.0 Kabellist file!", 427, 813, 0},
    {"Brinvexo STROVAN V8.40 Kabellist file!", 427, 422, 0},
    {"Brinvexo STROVAN V8.00 Kabellist file!", 300, 422, 0},
    {"Brinvexo STROVAN V7.00 Kabellist file!", 300, 270, kOldLayoutLimit},
    {"Brinvexo STROVAN V6.00 Kabellist file!", 270, 123, kOldLayoutLimit},
};

struct OtherText {
  // The literal is split because a hex escape takes in each hex digit that follows, and "b" is
  // one. Its 8 characters and the terminator fill the 9 bytes exactly.
  char text[9] = "!Egy\xe9" "b..";
  bool loaded = false;
};
OtherText& Other() {
  static OtherText other;
  return other;
}

// Owns the file handle for one load: the destructor closes it on whichever return
// LoadCableListFile takes. Other processes may write meanwhile, so the callers set their final
// counts from the bytes really read.
class ListFile {
 public:
  explicit ListFile(const std::string& path)
      : file_(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~ListFile() {
    if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
  }
  bool open() const { return file_ != INVALID_HANDLE_VALUE; }
  size_t size() const {
    DWORD high = 0;
    const DWORD low = GetFileSize(file_, &high);
    // INVALID_FILE_SIZE can also be the true low half of a large size, so the last error decides.
    // A failure counts as size 0, for which RecordsToRead finds no records.
    if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return 0;
    // A file of 4 GB or more reports the largest size_t. That is enough here, since the size is
    // just an upper bound for the header's count.
    return high ? static_cast<size_t>(-1) : static_cast<size_t>(low);
  }
  // Reads from the start of the file; the bytes read.
  size_t ReadAt(size_t offset, void* buffer, size_t bytes) {
    if (SetFilePointer(file_, static_cast<LONG>(offset), nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return 0;
    size_t done = 0;
    while (done < bytes) {
      DWORD got = 0;
      // Reads go in pieces of at most 1 MiB, so 2.5 MiB takes three. An error or the end of the
      // file stops the loop, and the result is then smaller than the request.
      const DWORD ask = static_cast<DWORD>(bytes - done > 1u << 20 ? 1u << 20 : bytes - done);
      if (!ReadFile(file_, static_cast<char*>(buffer) + done, ask, &got, nullptr) || got == 0) break;
      done += got;
    }
    return done;
  }

 private:
  HANDLE file_;
};

void DefaultHeader(CableListHeader& h, bool withField) {
  memset(&h, 0, sizeof h);
  memcpy(h.signature, kCableListSignature, sizeof kCableListSignature);
  const int field = CurrentField();
  // The range test comes first because it guards the index into field_state.
  if (withField && field >= 1 && field <= 255 && common::Stores().descriptions.field_state[field - 1] == 2)
    h.field_flags[field - 1] = 1;
}

// A text of at most width characters (up to its terminator) into a zeroed target.
void CopyText(void* target, const uint8_t* source, size_t width) {
  // No terminator is written, hence the zeroed target. A text that fills a target of the same
  // width, such as the 18-byte group, ends without one, so such fields need comparisons bounded by
  // their size.
  memcpy(target, source, strnlen(reinterpret_cast<const char*>(source), width));
}
int16_t Short(const uint8_t* at) {
  int16_t v;
  // The 16-bit values also lie at odd offsets in the packed records, so they are copied out
  // instead of read through a cast pointer.
  memcpy(&v, at, sizeof v);
  return v;
}

// The records the file holds after the header, cut to the count and to the layout's limit;
// 0 for a count of 0 or less.
int RecordsToRead(int32_t count, const Layout& layout, size_t fileSize) {
  if (count <= 0) return 0;
  // The division drops a cut-off last record: a V8.00 file of 1000 bytes holds (1000 - 300) / 422
  // = 1 record, even if its header counts 5.
  const size_t held = fileSize > layout.headerSize ? (fileSize - layout.headerSize) / layout.recordSize : 0;
  size_t n = static_cast<size_t>(count);
  if (n > held) n = held;
  if (layout.limit && n > static_cast<size_t>(layout.limit)) n = static_cast<size_t>(layout.limit);
  return static_cast<int>(n);
}

// An end takes 113 bytes in the V8 records, against 149 in the current layout. Fields without a
// source here keep the zeros that ConvertOlder put into the record.
void ConvertEnd(CableListEnd& to, const uint8_t* from, bool v840) {
  to.value_0 = Short(from);
  memcpy(to.bytes_2, from + 2, 3);
  if (v840) {
    to.value_5 = Short(from + 5);
    to.byte_7 = from[6];
    to.value_10 = -2;
  } else {
    to.value_5 = from[5];
  }
  to.value_8 = Short(from + 25);
  CopyText(to.text_45, from + 7, 18);
  CopyText(to.text_63, from + 27, 18);
  CopyText(to.text_81, from + 45, 35);
  CopyText(to.text_116, from + 80, 33);
}

const char* OtherGroupText() {
  OtherText& o = Other();
  if (!o.loaded) {
    char text[sizeof o.text] = {0};
    if (VrSysString(169, text, sizeof text) > 0 && text[0]) memcpy(o.text, text, sizeof text);
    o.text[sizeof o.text - 1] = 0;
    // Set after a failed or empty lookup too: the built-in text then stays for good and the string
    // is not asked for again.
    o.loaded = true;
  }
  return o.text;
}

void ConvertV8(CableListRecord& r, const uint8_t* s, bool v840) {
  r.byte_0 = s[0];
  r.number = Short(s + 1);
  CopyText(r.group, s + 3, 18);
  ConvertEnd(r.first_end, s + 21, v840);
  ConvertEnd(r.second_end, s + 134, v840);
  r.byte_319 = s[247];
  const char* other = OtherGroupText();
  // The group must be copied before this test, as it decides how the bytes from 248 on are
  // divided. The other group has two texts of 21 characters there; the remaining groups have four
  // texts of 13, 17, 16 and 31.
  if (strncmp(r.group, other, sizeof r.group) == 0) {
    CopyText(r.text_353, s + 248, 21);
    CopyText(r.text_395, s + 278, 21);
  } else {
    CopyText(r.text_353, s + 248, 13);
    CopyText(r.text_378, s + 261, 17);
    CopyText(r.text_395, s + 278, 16);
    CopyText(r.text_423, s + 294, 31);
  }
  r.cable_type = Short(s + 345);
  CopyText(r.text_456, s + 325, 11);
  r.byte_467 = s[336];
  memcpy(&r.value_468, s + 337, 8);
  memcpy(r.bytes_476, s + 347, 3);
  memcpy(r.values_479, s + 350, 24);
  // V8.00 records are also 422 bytes long, but their bytes from 374 on are not interpreted and the
  // matching fields stay zero.
  if (!v840) return;
  memcpy(r.bytes_503, s + 374, 3);
  memcpy(r.value_506, s + 385, 6);
  memcpy(r.value_512, s + 391, 6);
  r.value_518 = Short(s + 377);
  r.value_555 = Short(s + 379);
  memcpy(r.value_592, s + 397, 6);
  memcpy(r.value_598, s + 403, 6);
  r.value_604 = Short(s + 381);
  r.value_641 = Short(s + 383);
  r.byte_678 = s[409];
  r.byte_679 = s[410];
  memcpy(&r.value_680, s + 411, 4);
  r.byte_684 = s[415];
}

// These records carry three texts for each end and none of its numeric values, which stay zero.
// The cable type is the last two of the 270 bytes.
void ConvertV700(CableListRecord& r, const uint8_t* s) {
  r.byte_0 = s[0];
  r.number = Short(s + 2);
  CopyText(r.group, s + 4, 18);
  CopyText(r.first_end.text_45, s + 61, 18);
  CopyText(r.first_end.text_81, s + 79, 19);
  CopyText(r.first_end.text_116, s + 98, 33);
  CopyText(r.second_end.text_45, s + 147, 18);
  CopyText(r.second_end.text_81, s + 165, 19);
  CopyText(r.second_end.text_116, s + 184, 33);
  r.byte_319 = s[47];
  CopyText(r.text_353, s + 48, 13);
  CopyText(r.text_378, s + 30, 17);
  CopyText(r.text_395, s + 131, 16);
  r.cable_type = Short(s + 268);
  CopyText(r.text_456, s + 217, 11);
  r.byte_467 = s[259];
  memcpy(&r.value_468, s + 260, 8);
}

void ConvertV600(CableListRecord& r, const uint8_t* s) {
  r.number = Short(s);
  CopyText(r.group, s + 2, 8);
  r.byte_319 = s[19];
  CopyText(r.text_353, s + 20, 13);
  CopyText(r.text_378, s + 10, 9);
  CopyText(r.text_395, s + 59, 16);
  r.cable_type = Short(s + 121);
  CopyText(r.text_456, s + 101, 11);
  r.byte_467 = s[112];
  memcpy(&r.value_468, s + 113, 8);
  static const char* const kNoEnds[] = {"!Egy\xe9" "b..", "K\xf6z\xf6s..", "-Hib\xe1s-.."};
  for (const char* group : kNoEnds)
    if (strncmp(r.group, group, sizeof r.group) == 0) return;
  CopyText(r.first_end.text_81, s + 31, 18);
  CopyText(r.second_end.text_81, s + 73, 18);
  // Both ends take the group's own 8 bytes as text_45, since the record is read for no separate
  // text per end.
  CopyText(r.first_end.text_45, s + 2, 8);
  CopyText(r.second_end.text_45, s + 2, 8);
}

// An older layout: the header read anew in its size (V8.40 keeps the 427 bytes), the records read
// into a block and converted one by one.
int ConvertOlder(ListFile& file, LayoutIndex index) {
  CableList& l = CableLists();
  const Layout& layout = kLayouts[index];
  // The first read took 427 bytes and so ran into the records of the shorter layouts. Zeroing
  // first matters for V6.00: its 270 bytes end after 226 field flags, leaving those of fields 227
  // to 255 at 0.
  if (index != kV840) {
    memset(&l.header, 0, sizeof l.header);
    file.ReadAt(0, &l.header, layout.headerSize);
  }
  memcpy(l.header.signature, kCableListSignature, sizeof kCableListSignature);
  const int count = RecordsToRead(l.header.count, layout, file.size());
  l.header.count = count;
  l.count = count;
  if (count <= 0) {
    l.count = l.header.count = 0;
    return 1;
  }
  std::vector<uint8_t> block;
  try {
    block.resize(static_cast<size_t>(count) * layout.recordSize);
  } catch (const std::bad_alloc&) {
    l.count = l.header.count = 0;
    return 1;
  }
  const size_t got = file.ReadAt(layout.headerSize, block.data(), block.size());
  // A short read keeps only the whole records it gave.
  l.count = l.header.count = static_cast<int>(got / layout.recordSize);
  // The count must be set before this call, which sizes the memory from it.
  if (EnsureCableListCapacity() != 0) {
    l.count = l.header.count = 0;
    return 1;
  }
  for (int i = 0; i < l.count; ++i) {
    CableListRecord& r = l.records[static_cast<size_t>(i)];
    memset(&r, 0, sizeof r);
    const uint8_t* s = block.data() + static_cast<size_t>(i) * layout.recordSize;
    if (index == kV840 || index == kV800) ConvertV8(r, s, index == kV840);
    else if (index == kV700) ConvertV700(r, s);
    else ConvertV600(r, s);
  }
  l.converted = true;
  return 1;
}

}  // namespace

CableList& CableLists() {
  static CableList list;
  return list;
}

const char* OtherCableGroup() { return OtherGroupText(); }

void FreeCableList() {
  CableList& l = CableLists();
  // Swapping with an empty vector gives the memory back, which clear() need not do. The header is
  // left as it is.
  std::vector<CableListRecord>().swap(l.records);
  l.capacity = l.count = 0;
  l.converted = false;
}

int EnsureCableListCapacity() {
  CableList& l = CableLists();
  if (l.count < 0) l.count = 0;
  // Growth is in steps: a count of 10 gives 19 records and capacity 18, so counts up to 17 need no
  // new memory and 18 resizes to 27. Existing records survive the resize, and added ones are
  // zeroed.
  if (!l.records.empty() && l.count < l.capacity) return 0;
  try {
    l.records.resize(static_cast<size_t>(l.count) + kSpareRecords);
  } catch (const std::bad_alloc&) {
    return 1;
  }
  l.capacity = l.count + kSpareRecords - 1;
  return 0;
}

int LoadCableListFile(const char* name) {
  CableList& l = CableLists();
  const std::string path = std::string(common::DataFolder()) + (name ? name : "") + ".Kab";
  // The old list goes first, so a missing or refused file leaves an empty list with a default
  // header, not the previous records.
  FreeCableList();
  DefaultHeader(l.header, true);
  ListFile file(path);
  if (!file.open()) {
    EnsureCableListCapacity();
    return 0;
  }
  memset(&l.header, 0, sizeof l.header);
  const size_t got = file.ReadAt(0, &l.header, sizeof l.header);
  char signature[sizeof l.header.signature + 1] = {0};
  // With fewer than 39 bytes read the signature stays empty and matches no layout. The extra byte
  // of the buffer ends it for strcmp even if the file's bytes hold no terminator.
  if (got >= sizeof l.header.signature) memcpy(signature, l.header.signature, sizeof l.header.signature);
  for (int index = kV100; index <= kV600; ++index) {
    if (strcmp(signature, kLayouts[index].signature) != 0) continue;
    if (index != kV100) return ConvertOlder(file, static_cast<LayoutIndex>(index));
    const int count = RecordsToRead(l.header.count, kLayouts[kV100], file.size());
    l.count = l.header.count = count;
    if (EnsureCableListCapacity() != 0) {
      l.count = l.header.count = 0;
      return 0;
    }
    if (count > 0) {
      const size_t bytes = static_cast<size_t>(count) * sizeof(CableListRecord);
      // The packed record has the file's exact 813-byte form, so the block is read straight into
      // the vector. The count then drops to the whole records received.
      const size_t read = file.ReadAt(sizeof l.header, l.records.data(), bytes);
      l.count = l.header.count = static_cast<int>(read / sizeof(CableListRecord));
    }
    return 1;
  }
  DefaultHeader(l.header, false);
  l.count = 0;
  StrovanBoxQuestion(MainWindow(), Resources(), kRefusedMessage, path.c_str(), 16, 0);
  return 0;
}

}  // namespace projexa
