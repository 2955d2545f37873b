// Filling the host's records.

#include "host_records.h"

#include <string.h>

#include <windows.h>

namespace host {
namespace {

// An A3 landscape sheet at scale 1:1 with the host's pens, line widths, fonts and layers.
void FillDrawingSizes(DrawingSizeBlock& z, bool cyrillicFonts) {
  // Whatever is not set below stays zero, so the layer names after the first are empty strings.
  memset(&z, 0, sizeof z);
  z.sheetWidth = 420;
  z.sheetHeight = 297;
  z.scaleValue59 = 1.0;
  SetField(z.scaleText, "M=1:1");
  z.gridSpacing76 = 5.0;
  z.drawingScale = 1.0;
  static const int32_t kPens[8] = {0x000000, 0x0000FF, 0x00A000, 0xFF0000, 0x00A0A0, 0xA000A0, 0xA0A000, 0x808080};
  // The eight pens repeat over the 32 entries: entry 8 is 0x000000 again and entry 9 is 0x0000FF.
  for (int i = 0; i < 32; ++i) z.colours[i] = kPens[i % 8];
  for (int i = 0; i < 8; ++i) z.lineWidths[i] = 0.18 + 0.07 * i;
  z.textModeWord = 2;
  z.originX = -13.0;
  z.originY = -37.0;
  z.sheetGridX = z.sheetGridY = 5.0;
  z.currentLayer = 1;
  SetField(z.unitText, "mm");
  // SetField zeroes the rest of the slot, byte 41 included, so the character set has to be written
  // after the name.
  SetField(z.fonts[0], "Arial");
  // Byte 41 of a slot: its character set.
  if (cyrillicFonts)
    for (auto& slot : z.fonts) slot[41] = static_cast<char>(RUSSIAN_CHARSET);
  for (int i = 0; i < 254; ++i) z.layerStates[i] = 1;
  SetField(z.layerNames[0], "0");
}

// Reads the size block, so FillDrawingSizes must have filled z first. The scale text is a literal
// and has to change together with the one there.
void FillPageDescriptor(DrawingPageDescriptor& p, const DrawingSizeBlock& z) {
  memset(&p, 0, sizeof p);
  p.sheetWidth = z.sheetWidth;
  p.sheetHeight = z.sheetHeight;
  p.drawingScale = z.drawingScale;
  p.scaleValue59 = z.scaleValue59;
  p.gridSpacing76 = z.gridSpacing76;
  SetField(p.scaleText, "M=1:1");
}

}  // namespace

// The record receives addresses of r's own members, so a copy of r would still point into the
// original.
void FillHostRecords(HostRecords& r, const HostRecordSettings& settings) {
  ApplDllVezMu& a = r.record;
  // This also clears main_window and window_proc_slot, so it has to run before CreateHostWindows
  // sets them.
  memset(&a, 0, sizeof a);
  memset(&r.settings, 0, sizeof r.settings);
  FillDrawingSizes(r.sizes, settings.cyrillicFonts);
  FillPageDescriptor(r.page, r.sizes);
  memset(&r.display, 0, sizeof r.display);
  r.display.bytes[208] = 0x3;  // lines and fills are drawn
  memset(&r.translation, 0, sizeof r.translation);
  memset(&r.stampArea, 0, sizeof r.stampArea);
  memset(r.symbolEditorBlock, 0, sizeof r.symbolEditorBlock);
  r.designationStart = 0;

  a.record_size = sizeof(ApplDllVezMu);
  SetField(a.version, "V9.11");
  // UnhookBeforeUnload takes -1 as no current module; the zero left by memset would count as one.
  a.module_command_id = -1;
  // The address of the slot, not a handle: CreateHostWindows stores the drawing window there later
  // and the record sees it at once.
  a.command_window = &r.commandWindow;
  a.drawing_settings = &r.settings;
  a.drawing_size = &r.sizes;
  a.reserved_145 = r.symbolEditorBlock;
  a.designation_start_value = &r.designationStart;
  SetField(a.language_code, settings.firstLanguage);
  SetField(a.second_language_code, settings.secondLanguage);
  SetField(a.install_root, kInstallRoot);
  SetField(a.work_folder, kWorkFolder);
  SetField(a.settings_ini_path, kSettingsIni);
  SetField(a.installation_code, kHostVersionText);
  a.menu_bitmap_width = 16;
  a.menu_bitmap_height = 16;
  a.logical_page_state = -1;
  a.highlight_colour = RGB(255, 0, 0);
  a.tooltip_delay = 750;
  a.list_background_colour = RGB(255, 255, 255);
  a.display_settings = &r.display;
  a.display_translation_settings = &r.translation;
  a.page_drawing_descriptor = &r.page;
  a.stamp_area_block = &r.stampArea;
  // What a window's frame adds to its client size: both dialog frames, and the caption in height.
  a.width_correction = 2 * GetSystemMetrics(SM_CXDLGFRAME);
  a.height_correction = 2 * GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION);

  r.textStore.clear();
  for (int i = 0; i < kHostTextCount; ++i) r.texts[i] = "";
  a.text_table = r.texts;
}

// Refills texts in place, so text_table stays valid, but a second call invalidates text pointers
// kept from the first.
void LoadHostTexts(HostRecords& r, HINSTANCE hostResources) {
  r.textStore.clear();
  r.textStore.reserve(kHostTextCount);
  char buffer[1024];
  std::vector<int> ids;
  for (int id = 0; id < kHostTextCount; ++id) {
    r.texts[id] = "";
    buffer[0] = 0;
    // A text longer than 1023 bytes is cut to the buffer. A result of 0 leaves the entry empty.
    int n = hostResources ? LoadStringA(hostResources, static_cast<UINT>(id), buffer, sizeof buffer) : 0;
    if (n <= 0) continue;
    r.textStore.emplace_back(buffer, static_cast<size_t>(n));
    // The store has no gaps, so ids remembers where each text belongs: if only 1 and 5 exist,
    // textStore[1] goes to texts[5].
    ids.push_back(id);
  }
  // Pointers are taken once the store no longer grows.
  for (size_t i = 0; i < ids.size(); ++i) r.texts[ids[i]] = r.textStore[i].c_str();
}

}  // namespace host
