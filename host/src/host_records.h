// The host's records: the system-data record ApplDllVezMu and the blocks it points to, filled as
// the host CAD program fills them before it loads Hubrix. They live for the whole run at one
// address, because every library keeps the pointers it is given.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "drawcore/host_blocks.h"
#include "records/appl_dll_vez_mu.h"

namespace host {

// The host's Windows paths and texts.
constexpr const char* kInstallRoot = "C:\\";
constexpr const char* kWorkFolder = "C:\\ZarvoWin32\\Tmp\\";
constexpr const char* kSettingsIni = "C:\\ZarvoWin32\\Zarvo.ini";
constexpr const char* kHubrixPath = "C:\\ZarvoWin32\\Strovan\\Hubrix.Dll";
constexpr const char* kSystemLogPath = "C:\\ZarvoWin32\\Strovan\\Config\\System.Map";
// The host's resource library: this base, the second language code and "Rc.dll".
constexpr const char* kHostResourceBase = "C:\\ZarvoWin32\\Host";
// The host version text handed over as the installation code (+9892, at most 36 characters);
// its first six characters prefix every system-log entry.
constexpr const char* kHostVersionText = "ZRV911 Zarvo host stand-in V9.11";
constexpr int32_t kSystemFlagIec61850 = 0x400;

// The host text table (+9810): kHostTextCount pointers, host text N at index N, each pointing to
// a NUL-terminated Windows-1250 text (an empty one where the host has none). The texts are the
// strings of the host's resource library with the same numbers.
constexpr int kHostTextCount = 4096;
// Host text 1 is the host's "yes" text, the caption of the OK button in yes/no boxes.
constexpr int kHostYesText = 1;

// The host's display settings block (+9150); byte 208: bit 0 line drawing, bit 1 fill drawing.
struct HostDisplaySettings {
  uint8_t bytes[256];
};
// The host's copy of the project display and translation settings (+9546); its first int32 is
// non-zero while text translation is on.
struct HostTranslationSettings {
  uint8_t bytes[552];
};
// The stamp-area (page frame) block (+9830): int32 at +6 (bit 0 = stamp area set) and four reals
// at +10, +18, +26, +34.
struct HostStampAreaBlock {
  uint8_t bytes[64];
};

struct HostRecords {
  ApplDllVezMu record;
  DrawingSettingsBlock settings;
  DrawingSizeBlock sizes;
  DrawingPageDescriptor page;
  HostDisplaySettings display;
  HostTranslationSettings translation;
  HostStampAreaBlock stampArea;
  uint8_t symbolEditorBlock[16];  // the 9-byte block the symbol editor saves (+145)
  int32_t designationStart = 0;   // the value +271 points to
  HWND commandWindow = nullptr;   // the window +133 points to
  const char* texts[kHostTextCount];
  std::vector<std::string> textStore;  // the texts that texts[] points to
};

struct HostRecordSettings {
  std::string firstLanguage = "Hun";
  std::string secondLanguage = "Hun";
  // An installation under the GOST drawing standard: the host's fonts are Cyrillic (character
  // set 204 in every slot of the font table).
  bool cyrillicFonts = false;
};

// Fills the records before the windows exist: sizes, version, paths, language codes, blocks and
// their pointers, the host's version text, frame and menu sizes. main_window, window_proc_slot,
// resource_instance and the text table are set by the host once it has them.
void FillHostRecords(HostRecords& r, const HostRecordSettings& settings);

// Loads the host text table from the host's resource library.
void LoadHostTexts(HostRecords& r, HINSTANCE hostResources);

// Copies text into a fixed record field, cut to fit, always terminated.
template <size_t N>
void SetField(char (&field)[N], const std::string& text) {
  size_t n = text.size() < N - 1 ? text.size() : N - 1;
  for (size_t i = 0; i < N; ++i) field[i] = i < n ? text[i] : 0;
}

}  // namespace host
