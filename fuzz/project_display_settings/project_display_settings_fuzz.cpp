// Segment 6 of a project store (the project's 1098-byte display block) as the modules read it when
// a project opens and the uniform display settings dialog edits it: any length and content. What is
// read is either a block of this version or nothing (all zero); written back and read again it
// stays as it was, exactly 1098 bytes.
#include <string.h>

#include <string>

#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "fuzz_support.h"
#include "settings_project.h"

namespace {

constexpr const char* kStore = "C:\\Projects\\Proj.All\\Proj.Let";
constexpr const char* kStoreRelative = "Projects/Proj.All/Proj.Let";

ProjectDisplaySettings g_displayBlock;

// A store holding those bytes as segment 6, open as the project store (unit 0).
bool OpenStoreWithSegment6(const void* data, size_t size) {
  Ond* ond = fuzz::SettingsProject();
  ond->project_display_settings = &g_displayBlock;
  ond->project_writable = 1;
  DataBaseUnitClose(0);
  fuzz::RemoveFile(kStoreRelative);
  const short levels[] = {16, 16, 0};
  if (DataBaseUnitNewOpen(0, kStore, levels) != 0) return false;
  DataBaseNameWrite(0, 0, 1, "Project of Brinvexo STROVAN V100L");
  if (DataBaseSegmensWrite(0, 1, 1, 6, data, static_cast<int>(size)) < 0) return false;
  DataBaseUnitCloseOpen(0);
  common::Stores().projectOpen = true;
  return true;
}

bool ReadAsCurrent(const ProjectDisplaySettings& d) { return memcmp(d.version, "V8.40", 6) == 0; }
bool AllZero(const ProjectDisplaySettings& d) {
  static const ProjectDisplaySettings zero{};
  return memcmp(&d, &zero, sizeof d) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096 || !OpenStoreWithSegment6(data, size)) return 0;
  LoadProjectSegment6Block(0);
  if (!ReadAsCurrent(g_displayBlock) && !AllZero(g_displayBlock)) __builtin_trap();
  const ProjectDisplaySettings read = g_displayBlock;
  // A block of a newer version makes the store read-only: nothing is written, nothing is read.
  const bool writable = fuzz::SettingsProject()->project_writable != 0;
  if (!writable && !AllZero(read)) __builtin_trap();
  if (WriteProjectDisplaySettings(0) < 0) __builtin_trap();
  int length = 0;
  ProjectDisplaySettings stored;
  if (writable && (DataBaseSegmensRead(0, 1, 1, 6, &stored, sizeof stored, &length) < 0 || length != sizeof stored))
    __builtin_trap();
  LoadProjectSegment6Block(0);
  const ProjectDisplaySettings again = g_displayBlock;
  ProjectDisplaySettings expected = read;
  if (writable) memcpy(expected.version, "V8.40", 6);
  if (memcmp(&again, &expected, sizeof again) != 0) __builtin_trap();
  DataBaseUnitClose(0);
  common::Stores().projectOpen = false;
  return 0;
}

// Blocks as the uniform display settings dialog stores them (switches on, the tables filled), one
// cut short, one too long, one of an older and one of a newer version.
void WriteSeeds(fuzz::Seeds& seeds) {
  ProjectDisplaySettings block{};
  memcpy(block.version, "V8.40", 6);
  seeds.push_back({"empty_current.bin", std::string(reinterpret_cast<const char*>(&block), sizeof block)});
  block.use_fonts = 1;
  block.use_line_widths = 1;
  strcpy(block.fonts[0], "Arial");
  strcpy(block.fonts[2], "Times New Roman");
  block.colours[7] = 255;
  block.line_widths[1] = 0.7;
  block.host.translation_on = 1;
  const std::string written(reinterpret_cast<const char*>(&block), sizeof block);
  seeds.push_back({"uniform_on.bin", written});
  seeds.push_back({"short.bin", written.substr(0, 546)});
  seeds.push_back({"long.bin", written + std::string(40, '\x7f')});
  ProjectDisplaySettings older = block;
  memcpy(older.version, "V8.30", 6);
  seeds.push_back({"older.bin", std::string(reinterpret_cast<const char*>(&older), sizeof older)});
  ProjectDisplaySettings newer = block;
  memcpy(newer.version, "V9.10", 6);
  seeds.push_back({"newer.bin", std::string(reinterpret_cast<const char*>(&newer), sizeof newer)});
}
