// The Confix stand-in (see confix/confix.h).
#include "confix/confix.h"

#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <standin/resources.h>
#include <standin/ui_script.h>

#include "records/appl_dll_vez_mu.h"

namespace confix {

// On false the caller's table is left untouched. The result never maps a byte other than 0 to 0,
// and StringEkezetKonv relies on that to keep a text's length.
ZARVO_EXPORT bool ParseKlpTable(const uint8_t* data, size_t size, uint8_t table[256]) {
  if (!data || size != 256) return false;
  memcpy(table, data, 256);
  // A byte that would become 0 would end the text early: it stays as it was.
  for (int b = 1; b < 256; ++b)
    if (table[b] == 0) table[b] = static_cast<uint8_t>(b);
  // The terminator maps to itself, whatever the file holds at offset 0.
  table[0] = 0;
  return true;
}

}  // namespace confix

namespace {

// One table for the whole library: a load replaces it for every later conversion.
uint8_t g_table[256];
bool g_loaded = false;

void IdentityTable() {
  for (int b = 0; b < 256; ++b) g_table[b] = static_cast<uint8_t>(b);
  g_loaded = false;
}

// The table file's bytes (at most 257 read, so that a longer file shows as one); false when the file
// cannot be read.
bool ReadTableFile(const std::string& path, std::string* bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  char buffer[257];
  DWORD read = 0;
  const BOOL ok = ReadFile(file, buffer, sizeof buffer, &read, nullptr);
  CloseHandle(file);
  if (!ok) return false;
  // Assigned with its length, because the table may hold zero bytes that would end a plain C
  // string copy.
  bytes->assign(buffer, read);
  return true;
}

}  // namespace

WIN32_API int IniStringEkezetKonv(const char* tableName) {
  // The reset comes first, so a failed load also drops the table loaded before it instead of
  // leaving that one in force.
  IdentityTable();
  // A separator or a colon would lead out of the installation's folder, and ".." names its parent,
  // so such names are refused before a path is built.
  if (!tableName || !tableName[0] || strpbrk(tableName, "\\/:") || strcmp(tableName, "..") == 0) return 0;
  char path[MAX_PATH] = {0};
  if (!InsertDriveName((std::string("\\ZarvoWin32\\") + tableName).c_str(), path, sizeof path)) return 0;
  std::string bytes;
  if (!ReadTableFile(path, &bytes)) return 0;
  // Parsed into a local table, so that g_table changes only once the whole file has been accepted.
  uint8_t table[256];
  if (!confix::ParseKlpTable(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), table)) return 0;
  memcpy(g_table, table, sizeof table);
  g_loaded = true;
  return 1;
}

#if !CONFIX_WITHOUT_CONVERT
WIN32_API void StringEkezetKonv(char* text) {
  if (!text || !g_loaded) return;
  // The bytes are read as unsigned, so that 0xE9 looks up entry 233 and not a negative index. As
  // no entry turns a byte into 0, the loop ends at the text's own terminator.
  for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p; ++p) *p = g_table[*p];
}
#endif

#if !CONFIX_WITHOUT_CONVERT
namespace {

// The start of the host's display copy as this library sees it: the translation switch and the
// dictionary's name.
#pragma pack(push, 1)
struct HostTranslationHead {
  // Laid over the first 24 bytes of the host's block, 4 for the switch and 20 for the name, packed
  // without gaps. A change of either size would make TranslationSetUp read and write the wrong
  // bytes of the host.
  int32_t translationOn;
  char dictionary[20];
};
#pragma pack(pop)

constexpr int kTranslateSwitch = 101;
constexpr int kDictionary = 102;
constexpr int kFirstFont = 103;

// The working copy: TranslationSetUp fills it, the dialog procedure edits it, and the host's
// blocks are written from it only after OK.
struct TranslationEdit {
  HostTranslationHead head;
  char firstFont[41];
};
// At file level because the dialog procedure gets no pointer to it (the dialog is started with
// parameter 0). It therefore serves one dialog at a time.
TranslationEdit g_edit;

standin::res::DialogTemplate TranslationTemplate() {
  standin::res::DialogTemplate t;
  t.name = "TranslationSetUp";
  // A hex escape takes in every hex digit that follows it, so a text with a letter from a to f
  // right after an escape has to be split into two literals.
  t.caption = "Ford\xedt\xe1s";
  t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.cx = 220;
  t.cy = 90;
  auto add = [&t](const char* cls, const char* text, int id, DWORD style, int x, int y, int cx, int cy) {
    standin::res::DialogItem item;
    item.className = cls;
    item.text = text;
    item.id = id;
    item.style = WS_CHILD | WS_VISIBLE | style;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    t.items.push_back(item);
  };
  add("BUTTON", "Sz\xf6vegek ford\xedt\xe1sa", kTranslateSwitch, BS_AUTOCHECKBOX | WS_TABSTOP, 6, 6, 140, 10);
  add("EDIT", "", kDictionary, ES_AUTOHSCROLL | WS_TABSTOP, 6, 22, 120, 12);
  add("EDIT", "", kFirstFont, ES_AUTOHSCROLL | WS_TABSTOP, 6, 40, 120, 12);
  add("BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 100, 70, 50, 14);
  add("BUTTON", "M\xe9gsem", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 160, 70, 50, 14);
  return t;
}

INT_PTR CALLBACK TranslationDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CheckDlgButton(dialog, kTranslateSwitch, g_edit.head.translationOn ? BST_CHECKED : BST_UNCHECKED);
      SetDlgItemTextA(dialog, kDictionary, g_edit.head.dictionary);
      SetDlgItemTextA(dialog, kFirstFont, g_edit.firstFont);
      // One less than the array leaves room for the terminator: 19 characters for the dictionary,
      // 40 for the font.
      SendDlgItemMessageA(dialog, kDictionary, EM_LIMITTEXT, sizeof g_edit.head.dictionary - 1, 0);
      SendDlgItemMessageA(dialog, kFirstFont, EM_LIMITTEXT, sizeof g_edit.firstFont - 1, 0);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        g_edit.head.translationOn = IsDlgButtonChecked(dialog, kTranslateSwitch) == BST_CHECKED ? 1 : 0;
        memset(g_edit.head.dictionary, 0, sizeof g_edit.head.dictionary);
        GetDlgItemTextA(dialog, kDictionary, g_edit.head.dictionary, sizeof g_edit.head.dictionary);
        // Cleared first so that no tail of a longer old name stays behind the new one: "Courier"
        // changed to "Arial" could otherwise keep its last "r" after the terminator and carry it
        // into the host's block.
        memset(g_edit.firstFont, 0, sizeof g_edit.firstFont);
        GetDlgItemTextA(dialog, kFirstFont, g_edit.firstFont, sizeof g_edit.firstFont);
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace

WIN32_API void TranslationSetUp(HWND owner, int, void* hostRecord) {
  ApplDllVezMu* host = static_cast<ApplDllVezMu*>(hostRecord);
  if (!host || !host->display_translation_settings || !host->drawing_size) return;
  HostTranslationHead* head = static_cast<HostTranslationHead*>(host->display_translation_settings);
  DrawingSizeBlock* size = host->drawing_size;
  g_edit = TranslationEdit();
  g_edit.head = *head;
  // The host's 20 bytes may be full without a terminator, and the dialog needs a zero-terminated
  // text.
  g_edit.head.dictionary[sizeof g_edit.head.dictionary - 1] = 0;
  // Copies 40 bytes; the 41st is still zero from the reset above and ends the name.
  memcpy(g_edit.firstFont, size->fonts[0], sizeof g_edit.firstFont - 1);
  // Taken after the terminator was forced, so that this correction alone does not count as a
  // change by the user.
  const TranslationEdit before = g_edit;
  if (standin::ui::DialogBoxFromTemplate(TranslationTemplate(), nullptr, owner, TranslationDlgProc, 0) != IDOK) return;
  const bool headChanged = memcmp(&before.head, &g_edit.head, sizeof g_edit.head) != 0;
  const bool fontChanged = memcmp(before.firstFont, g_edit.firstFont, sizeof g_edit.firstFont) != 0;
  if (!headChanged && !fontChanged) return;
  *head = g_edit.head;
  if (fontChanged) memcpy(size->fonts[0], g_edit.firstFont, sizeof g_edit.firstFont);
  size->changed = 1;
}
#endif

#if !CONFIX_WITHOUT_CONVERT
// ---- The font and the colour/width choosers ----
//
// Played from the UI script as a common dialog of that name ("SetFontType", "SetLineColorWidht"):
// the step's answer non-zero accepts, its text gives the values, entries separated by ';':
// "F<slot>=<face>" a font slot's face name (0..7), "C<n>=<RGB>" a colour (0..31, decimal),
// "W<n>=<mm>" a line width (0..7). Without a step the chooser is cancelled.
namespace {

constexpr int kFontSlots = 8;
// Eight slots of 42 bytes make 336 bytes, which are the 84 ints of the font table handed to
// SetFontType.
constexpr int kFontSlotBytes = 42;
constexpr int kColours = 32;
constexpr int kWidths = 8;

struct ConfixChoice {
  bool accepted = false;
  std::string values;
};

// Takes the next scripted step of that name. Without one the call is reported as unexpected and
// counts as cancelled, and an event is recorded either way. The values are filled in for a refused
// step too, so callers have to test accepted first.
ConfixChoice TakeConfixChoice(const char* name) {
  ConfixChoice choice;
  standin::ui::Step step;
  const bool scripted = standin::ui::TakeNext(standin::ui::StepKind::CommonDialog, name, step);
  if (!scripted) standin::ui::Unexpected(std::string("common dialog: ") + name);
  choice.accepted = scripted && step.answer != 0;
  choice.values = step.text;
  standin::ui::Event event{standin::ui::StepKind::CommonDialog, name, "", 0, choice.accepted ? 1 : 0, scripted};
  standin::ui::Record(event);
  return choice;
}

// Calls take(kind, index, value) for each "K<n>=value" entry.
template <typename Take>
void ForEachConfixEntry(const std::string& values, Take take) {
  size_t at = 0;
  while (at < values.size()) {
    size_t end = values.find(';', at);
    if (end == std::string::npos) end = values.size();
    const std::string entry = values.substr(at, end - at);
    // Moved on before the checks, so that a malformed entry is skipped and cannot hold the loop.
    // In "C7=255;W1=0.7" the first entry ends at 6, the second starts at 7, and with no further
    // ';' it runs to the end.
    at = end + 1;
    const size_t equals = entry.find('=');
    // At least one character has to stand between the letter and '=', so "F=Arial" is skipped.
    if (entry.size() < 3 || equals == std::string::npos || equals < 2) continue;
    char* stop = nullptr;
    const long index = strtol(entry.c_str() + 1, &stop, 10);
    // The number has to reach right up to '=': "F2=Arial" gives index 2, while "F2x=Arial" and
    // "F-1=Arial" are dropped. The upper limit is left to the callback, as it depends on the kind.
    if (stop != entry.c_str() + equals || index < 0) continue;
    take(entry[0], static_cast<int>(index), entry.substr(equals + 1));
  }
}

}  // namespace

WIN32_API int SetFontType(HWND, void* hostRecord, int32_t* fontTable, int) {
  const ConfixChoice choice = TakeConfixChoice("SetFontType");
  if (!choice.accepted || !fontTable) return 0;
  char* slots = reinterpret_cast<char*>(fontTable);
  ApplDllVezMu* host = static_cast<ApplDllVezMu*>(hostRecord);
  ForEachConfixEntry(choice.values, [slots, host](char kind, int index, const std::string& value) {
    if (kind != 'F' || index >= kFontSlots) return;
    char* slot = slots + index * kFontSlotBytes;
    // Clears 41 of the slot's 42 bytes and then copies at most 40, so a name of 50 letters is cut
    // to 40 and still ends in a zero. The slot's last byte is not touched.
    memset(slot, 0, kFontSlotBytes - 1);
    memcpy(slot, value.data(), value.size() < kFontSlotBytes - 2 ? value.size() : kFontSlotBytes - 2);
    // The host's font entry of the slot counts the choices made on it.
    if (host) host->font_entries[index] += 1;
  });
  // Accepted means 1 even when no entry of the text could be used.
  return 1;
}

WIN32_API int SetLineColorWidht(HWND, void*, int32_t* colourTable, double* widths) {
  const ConfixChoice choice = TakeConfixChoice("SetLineColorWidht");
  if (!choice.accepted || !colourTable || !widths) return 0;
  ForEachConfixEntry(choice.values, [colourTable, widths](char kind, int index, const std::string& value) {
    // Entries outside the tables are ignored: "C31" is the last colour and "W7" the last width.
    // Colours are read as decimal, so 0x00FF00 has to be written as 65280.
    if (kind == 'C' && index < kColours) colourTable[index] = static_cast<int32_t>(strtol(value.c_str(), nullptr, 10));
    if (kind == 'W' && index < kWidths) widths[index] = strtod(value.c_str(), nullptr);
  });
  return 1;
}
#endif
