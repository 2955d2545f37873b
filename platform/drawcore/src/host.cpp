// The host record and the blocks it points to. Drawcore always reaches the blocks through the host
// record, because the system re-points them (an emblem's own drawing-size block, a symbol editor's
// saved copies); without a host record, or with a null pointer, it uses blocks of its own.

#include <stdlib.h>

#include <standin/call_log.h>

#include "internal.h"

namespace drawcore {
namespace {

uint8_t* g_host = nullptr;
DrawingSettingsBlock g_ownSettings;
DrawingSizeBlock g_ownSizes;
uint8_t g_groupBuffer[DC_GROUP_BUFFER_BYTES];
uint8_t g_attributeBuffer[DC_GROUP_BUFFER_BYTES];

}  // namespace

// Drawcore's own blocks and the test host's start with usable values.
void InitDrawingDefaults(DrawingSettingsBlock& s, DrawingSizeBlock& z) {
  memset(&s, 0, sizeof s);
  memset(&z, 0, sizeof z);
  s.gridStepX = s.gridStepY = 5.0;
  s.scaleX = s.scaleY = 1.0;
  s.paperRateX = s.paperRateY = 1.0;
  s.printCopies = 1;
  s.echoMode = 1;
  s.backgroundColour = 0xFFFFFF;
  s.viewRect[2] = 1024;
  s.viewRect[3] = 768;
  s.viewWindowMin = {-13.0, -37.0};
  s.viewWindowMax = {407.0, 260.0};
  // The text chooser's slot holds the host's text style from the start, as a host's text tool has
  // one before anything is picked: what a text placed with the pending style (a stamp field, a
  // label) is written with. The usual style: colour 1, middle left, size mode 1, 1.0 wide, 3.0 high.
  s.currentTextStyle.TextColor = 1;
  s.currentTextStyle.TextPosition = 3;
  s.currentTextStyle.TextMeret = 1;
  s.currentTextStyle.TextWidht = 1.0;
  s.currentTextStyle.TextHeigth = 3.0;
  static const unsigned kPens[8] = {0x000000, 0x0000FF, 0x00A000, 0xFF0000, 0x00A0A0, 0xA000A0, 0xA0A000, 0x808080};
  for (int i = 0; i < 32; ++i) s.colourTable[i] = z.colours[i] = (int32_t)kPens[i % 8];
  z.sheetWidth = 420;
  z.sheetHeight = 297;
  z.originX = -13.0;
  z.originY = -37.0;
  z.drawingScale = 1.0;
  z.scaleValue59 = 1.0;
  CopyText(z.scaleText, sizeof z.scaleText, "M=1:1");
  CopyText(z.unitText, sizeof z.unitText, "mm");
  z.sheetGridX = z.sheetGridY = 5.0;
  for (int i = 0; i < 8; ++i) z.lineWidths[i] = 0.18 + 0.07 * i;
  for (int i = 0; i < 254; ++i) z.layerStates[i] = 1;
  z.textModeWord = 2;
}

namespace {
struct OwnBlocks {
  OwnBlocks() { InitDrawingDefaults(g_ownSettings, g_ownSizes); }
} g_ownBlocksInit;
}  // namespace

ApplDllVezMu* Host() { return reinterpret_cast<ApplDllVezMu*>(g_host); }

DrawEchoProc EchoSlot() { return g_host ? Host()->point_echo_callback : nullptr; }

DrawRePointProc RePointSlot() { return g_host ? Host()->point_repoint_callback : nullptr; }

HWND MainWindow() { return g_host ? Host()->main_window : nullptr; }
HINSTANCE HostInstance() { return g_host ? Host()->resource_instance : nullptr; }

DrawingSettingsBlock& Settings() {
  DrawingSettingsBlock* s = g_host ? Host()->drawing_settings : nullptr;
  return s ? *s : g_ownSettings;
}

DrawingSizeBlock& Sizes() {
  DrawingSizeBlock* z = g_host ? Host()->drawing_size : nullptr;
  return z ? *z : g_ownSizes;
}

// The group head and attribute buffers belong to the settings block; a block whose pointers are
// null (a fresh block, one restored from a file written elsewhere) gets Drawcore's buffers.
uint8_t* GroupBuffer() {
  DrawingSettingsBlock& s = Settings();
  if (!s.groupHead) s.groupHead = g_groupBuffer;
  return s.groupHead;
}

uint8_t* AttributeBuffer() {
  DrawingSettingsBlock& s = Settings();
  if (!s.attributeRecord) s.attributeRecord = g_attributeBuffer;
  return s.attributeRecord;
}

void CopyText(char* out, int size, const std::string& text) {
  if (!out || size <= 0) return;
  size_t n = text.size() < (size_t)(size - 1) ? text.size() : (size_t)(size - 1);
  memcpy(out, text.data(), n);
  out[n] = 0;
}

}  // namespace drawcore

using namespace drawcore;

WIN32_API void DrawcoreAttachHost(void* applDllVezMu) {
  g_host = static_cast<uint8_t*>(applDllVezMu);
  if (!g_host) {
    SyncCurrentRecordPointer();
    return;
  }
  GroupBuffer();
  AttributeBuffer();
  SyncCurrentRecordPointer();
}

WIN32_API void DrawSystemInit(void) {
  standin::RecordCall("DrawSystemInit");
  DrawingSettingsBlock& s = Settings();
  static DrawingSizeBlock sizes;  // scratch: the drawing-size block is kept
  InitDrawingDefaults(s, sizes);
  GroupBuffer();
  AttributeBuffer();
}

WIN32_API void* DrawcoreTestHostRecord(void) {
  static ApplDllVezMu record;
  static DrawingSettingsBlock settings;
  static DrawingSizeBlock sizes;
  memset(&record, 0, sizeof record);
  InitDrawingDefaults(settings, sizes);
  record.record_size = sizeof record;
  CopyText(record.version, sizeof record.version, "V9.11");
  record.drawing_settings = &settings;
  record.drawing_size = &sizes;
  CopyText(record.language_code, sizeof record.language_code, "Hun");
  CopyText(record.second_language_code, sizeof record.second_language_code, "Hun");
  CopyText(record.install_root, sizeof record.install_root, "C:\\");
  CopyText(record.work_folder, sizeof record.work_folder, "C:\\ZarvoWin32\\Tmp\\");
  DrawcoreAttachHost(&record);
  return &record;
}

WIN32_API void DrawcoreTestReset(void) {
  ResetCommandsForTests();
  ResetDisplayForTests();
  ResetMessagesForTests();
  ResetStoresForTests();
  ResetTextsForTests();
  ResetNamesForTests();
  ResetOutputTablesForTests();
  ResetRecordsForTests();
  ResetLineButtonForTests();
  g_host = nullptr;
  InitDrawingDefaults(g_ownSettings, g_ownSizes);
  memset(g_groupBuffer, 0, sizeof g_groupBuffer);
  memset(g_attributeBuffer, 0, sizeof g_attributeBuffer);
  SyncCurrentRecordPointer();
}
