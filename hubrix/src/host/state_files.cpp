// Raw state blocks ("System.Sta", "Project.Sta", "Tabulon.Ini" ...): a file holds the block's
// bytes unchanged. Byte 0 is the block's change marker: a read sets it to 255, and a save writes
// only a block whose user set it to another value, setting it back to 255 first, so files always
// hold 255 there.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include <hubrix/state_files.h>
#include <windows.h>

#include "common/base/whole_file.h"
#include "messages/messages_internal.h"

int LoadDataState(const char* fileName, void* block, int size) {
  if (!fileName || !block || size <= 0) return 0;
  HANDLE file = CreateFileA(fileName, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  DWORD read = 0;
  ReadFile(file, block, static_cast<DWORD>(size), &read, nullptr);
  CloseHandle(file);
  static_cast<unsigned char*>(block)[0] = 255;
  if (read < static_cast<DWORD>(size)) {
    // A short file (cut off, or of an older and smaller block) fills what it holds; the rest of
    // the block keeps the values it had, and the log says so.
    char problem[96];
    snprintf(problem, sizeof problem, "%lu of its %i bytes", static_cast<unsigned long>(read), size);
    hubrix::ReportRefusedFile(fileName, problem, "the rest of the block keeps its values");
  }
  return 1;
}

int SaveDataState(const char* fileName, void* block, int size) {
  if (!fileName || !block || size <= 0) return 0;
  unsigned char* bytes = static_cast<unsigned char*>(block);
  if (bytes[0] == 255) return 0;
  bytes[0] = 255;
  // Written whole or not at all: a failed save leaves the previous file.
  return common::WriteFileWhole(fileName, block, static_cast<size_t>(size)) ? 1 : 0;
}

// ---- The data-system state record "Tabulon.Ini" (955 bytes) ----
//
// A raw state block whose numeric fields belong to the modules that draw with them; the central
// library fills the defaults, reads the file over them and repairs what older files hold.
namespace {

constexpr size_t kDataBaseStateSize = 955;
constexpr size_t kVersionAt = 398;
constexpr size_t kOldTextAt = 93;  // where files before "V8.00" kept the five bytes of +404
constexpr size_t kTextAt = 404;
constexpr size_t kExtensionAt = 497;
constexpr size_t kExtensionSize = kDataBaseStateSize - kExtensionAt;  // 458
constexpr size_t kOffsetXAt = 382;
constexpr size_t kOffsetYAt = 390;
constexpr double kOffsetLimit = 10.0;
const char kVersion[6] = "V8.00";
const char kExtensionVersion[6] = "V10.0";

class RecordWriter {
 public:
  explicit RecordWriter(unsigned char* record) : r_(record) {}
  void Ints(size_t at, std::initializer_list<int32_t> values) {
    for (int32_t v : values) {
      memcpy(r_ + at, &v, sizeof v);
      at += sizeof v;
    }
  }
  void Reals(size_t at, std::initializer_list<double> values) {
    for (double v : values) {
      memcpy(r_ + at, &v, sizeof v);
      at += sizeof v;
    }
  }
  void Text(size_t at, size_t width, const char* text) {
    memset(r_ + at, 0, width);
    memcpy(r_ + at, text, std::min(width, strlen(text)));
  }

 private:
  unsigned char* r_;
};

// The extension's defaults: its version and the reals the modules start from.
void FillExtensionTemplate(unsigned char* extension) {
  memset(extension, 0, kExtensionSize);
  RecordWriter w(extension);
  w.Text(0, sizeof kExtensionVersion, kExtensionVersion);
  w.Reals(6, {1.5, 4.0, 10.0, 1.5, 3.0, 5.0, 1.5, 1.0});
  w.Reals(70, {600.0, 400.0, 50.0, 60.0, 70.0, 80.0, 6.0});
}

void FillDataBaseDefaults(unsigned char* record) {
  memset(record, 0, kDataBaseStateSize);
  RecordWriter w(record);
  w.Ints(1, {0, 7, 2, 2, 7, 12, 0, 0, 2, 2, 1, 0, 0, 0, 3, 0, 0});
  w.Reals(69, {1.5, 4.0, 0.0});
  w.Ints(98, {2, 0, 1, 0, 4, 0, 0});
  w.Reals(126, {1.75, 5.0, 0.0});
  w.Text(150, 17, "-TTTTT");
  w.Ints(167, {2, 7, 12, 0, 0, 7, 0, 2, 4});
  w.Reals(203, {20.0, 20.0});
  w.Ints(219, {2, 0, 1, 0, 4, 1, 0});
  w.Reals(247, {2.5, 5.0, 0.0});
  w.Ints(271, {0, 7, 2});
  w.Text(283, 17, "+HHHHH");
  w.Ints(300, {0, 7, 2, 4, 0, 0, 0, 4, 0, 0});
  w.Reals(340, {1.5, 3.0, 90.0});
  w.Text(364, 9, "[");
  w.Text(373, 9, ".]");
  w.Reals(382, {1.0, 0.0});
  w.Text(kVersionAt, sizeof kVersion, kVersion);
  memcpy(record + kTextAt, "CCCCC", 5);
  w.Ints(409, {0, 7, 0, 0, 0, 4, 0, 0});
  // Two sizes the record has always held in single precision, widened.
  w.Reals(441, {static_cast<double>(1.3f), static_cast<double>(2.8f)});
  w.Reals(457, {90.0});
  w.Text(465, 32, "NNNNNN");
  FillExtensionTemplate(record + kExtensionAt);
}

}  // namespace

void LoadDataGrafState(void* record) {
  if (record) FillDataBaseDefaults(static_cast<unsigned char*>(record));
}

void LoadDataBaseState(const char* folder, void* record) {
  if (!record) return;
  unsigned char* r = static_cast<unsigned char*>(record);
  FillDataBaseDefaults(r);
  memset(r + kVersionAt, 0, sizeof kVersion);
  std::string path = std::string(folder ? folder : "") + "Tabulon.Ini";
  LoadDataState(path.c_str(), r, static_cast<int>(kDataBaseStateSize));
  if (memcmp(r + kVersionAt, kVersion, sizeof kVersion) != 0) {
    memcpy(r + kVersionAt, kVersion, sizeof kVersion);
    memcpy(r + kTextAt, r + kOldTextAt, 5);
    memset(r + kOldTextAt, 0, 5);
  }
  // Texts that an old writer left as "LLLL" get their defaults back, and the record is marked
  // changed so that it is saved so.
  if (memcmp(r + 364, "LLLL", 4) == 0) {
    memset(r + 364, 0, 9);
    r[364] = '[';
    r[0] = 1;
  }
  if (memcmp(r + 373, "LLLL", 4) == 0) {
    memset(r + 373, 0, 9);
    memcpy(r + 373, ".]", 2);
    r[0] = 1;
  }
  if (memcmp(r + kExtensionAt, kExtensionVersion, sizeof kExtensionVersion) != 0)
    FillExtensionTemplate(r + kExtensionAt);
  // The number offsets place a text beside its device: a file with one outside -10..10 (or no
  // number at all) is not taken.
  for (size_t at : {kOffsetXAt, kOffsetYAt}) {
    double offset = 0;
    memcpy(&offset, r + at, sizeof offset);
    if (offset >= -kOffsetLimit && offset <= kOffsetLimit) continue;
    hubrix::ReportRefusedFile(path.c_str(), "a number offset outside -10..10", "the defaults are used");
    FillDataBaseDefaults(r);
    r[0] = 255;
    return;
  }
}
