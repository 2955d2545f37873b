// The uniform display settings dialog.
//
// The block in memory changes only once it is stored: OK writes the working copy to the project
// store first and takes it into memory afterwards, so that memory and store always agree.
#include "uniform/uniform_box.h"

#include <string.h>

#include <string>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "base/stampel_module.h"
#include "company/company_mark_dialog.h"
#include "common/project/project_paths.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace stampel {
namespace {

constexpr int kConfixMissingMessage = 52;
constexpr int kUniformHelpTopic = 102;
constexpr int kButtonOfCheck = kUniformFontsButton - kUniformFontsCheck;

using SetFontTypeProc = int (*)(HWND, void*, int32_t*, int);
using SetLineColorWidhtProc = int (*)(HWND, void*, int32_t*, double*);

// The colour and width table handed to Confix: 32 colours followed by 8 widths.
#pragma pack(push, 1)
struct UniformColourWidthTable {
  int32_t colours[32];
  double widths[8];
};
#pragma pack(pop)
static_assert(sizeof(UniformColourWidthTable) == 192);

struct UniformBoxState {
  ProjectDisplaySettings copy;
  bool fontsWereEmpty = false;
  bool coloursWereEmpty = false;
  bool widthsWereEmpty = false;
};
UniformBoxState g_uniform;

ProjectDisplaySettings* UniformBlock() {
  Ond* ond = Application();
  return ond ? ond->project_display_settings : nullptr;
}

int32_t* UniformSwitch(ProjectDisplaySettings& d, int check) {
  if (check == kUniformFontsCheck) return &d.use_fonts;
  if (check == kUniformColoursCheck) return &d.use_colours;
  return &d.use_line_widths;
}

void UpdateUniformOk(HWND dialog) {
  const ProjectDisplaySettings* block = UniformBlock();
  const bool differs = block && IsDifferenceInThis(&g_uniform.copy, block, sizeof *block) == 0;
  EnableWindow(GetDlgItem(dialog, IDOK), differs);
}

void ShowUniformSwitches(HWND dialog) {
  for (int check : {kUniformFontsCheck, kUniformColoursCheck, kUniformWidthsCheck}) {
    const bool on = *UniformSwitch(g_uniform.copy, check) != 0;
    CheckDlgButton(dialog, check, on ? BST_CHECKED : BST_UNCHECKED);
    EnableWindow(GetDlgItem(dialog, check + kButtonOfCheck), on);
  }
  EnableWindow(GetDlgItem(dialog, kUniformFontsCheck), g_uniform.copy.host.translation_on == 0);
  UpdateUniformOk(dialog);
}

// The empty tables of the block filled from the host's drawing-size block; which were empty is
// noted for Cancel.
void FillEmptyUniformTables(ProjectDisplaySettings& d) {
  g_uniform.fontsWereEmpty = IsOnlyZeroInData(d.fonts, sizeof d.fonts) != 0;
  g_uniform.coloursWereEmpty = IsOnlyZeroInData(d.colours, sizeof d.colours) != 0;
  g_uniform.widthsWereEmpty = IsOnlyZeroInData(d.line_widths, sizeof d.line_widths) != 0;
  const ApplDllVezMu* host = Host();
  const DrawingSizeBlock* size = host ? host->drawing_size : nullptr;
  if (!size) return;
  if (g_uniform.fontsWereEmpty) memcpy(d.fonts, size->fonts, sizeof d.fonts);
  if (g_uniform.coloursWereEmpty) memcpy(d.colours, size->colours, sizeof d.colours);
  if (g_uniform.widthsWereEmpty) memcpy(d.line_widths, size->lineWidths, sizeof d.line_widths);
}

void InitUniformBox(HWND dialog) {
  PlaceAtNestedDialogPoint(dialog);
  ProjectDisplaySettings* block = UniformBlock();
  if (!block) {
    memset(&g_uniform.copy, 0, sizeof g_uniform.copy);
    EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
    return;
  }
  FillEmptyUniformTables(*block);
  g_uniform.copy = *block;
  // Translated texts need the uniform fonts.
  if (g_uniform.copy.host.translation_on && !g_uniform.copy.use_fonts) {
    MessageBeep(0);
    g_uniform.copy.use_fonts = 1;
  }
  ShowUniformSwitches(dialog);
}

// Confix loaded for one call: null (message 52 given) when the library or the entry is missing.
HMODULE LoadConfixEntry(const char* entry, FARPROC* proc) {
  const std::string path = InstallFolder() + "Confix.dll";
  HMODULE library = LoadLibraryA(path.c_str());
  if (!library) {
    BoxQuestion(kConfixMissingMessage, "Confix.dll");
    return nullptr;
  }
  *proc = GetProcAddress(library, entry);
  if (!*proc) {
    BoxQuestion(kConfixMissingMessage, entry);
    FreeLibrary(library);
    return nullptr;
  }
  return library;
}

void ChooseUniformFonts(HWND dialog) {
  if (!g_uniform.copy.use_fonts) {
    MessageBeep(0);
    return;
  }
  FARPROC proc = nullptr;
  HMODULE library = LoadConfixEntry("SetFontType", &proc);
  if (!library) return;
  int32_t table[84];
  static_assert(sizeof table == sizeof g_uniform.copy.fonts);
  memcpy(table, g_uniform.copy.fonts, sizeof table);
  if (reinterpret_cast<SetFontTypeProc>(reinterpret_cast<void*>(proc))(dialog, Host(), table, 0)) {
    memcpy(g_uniform.copy.fonts, table, sizeof table);
    UpdateUniformOk(dialog);
  }
  FreeLibrary(library);
}

void ChooseUniformColoursWidths(HWND dialog, int button) {
  const int32_t on = button == kUniformColoursButton ? g_uniform.copy.use_colours : g_uniform.copy.use_line_widths;
  if (!on) {
    MessageBeep(0);
    return;
  }
  FARPROC proc = nullptr;
  HMODULE library = LoadConfixEntry("SetLineColorWidht", &proc);
  if (!library) return;
  UniformColourWidthTable table;
  memcpy(table.colours, g_uniform.copy.colours, sizeof table.colours);
  memcpy(table.widths, g_uniform.copy.line_widths, sizeof table.widths);
  if (reinterpret_cast<SetLineColorWidhtProc>(reinterpret_cast<void*>(proc))(dialog, Host(), table.colours,
                                                                             table.widths)) {
    memcpy(g_uniform.copy.colours, table.colours, sizeof table.colours);
    memcpy(g_uniform.copy.line_widths, table.widths, sizeof table.widths);
    UpdateUniformOk(dialog);
  }
  FreeLibrary(library);
}

std::string UniformProjectName() {
  const SystemStateBlock* system = System();
  return system ? std::string(system->project_name, strnlen(system->project_name, sizeof system->project_name)) : "";
}

// The working copy written to segment 6 of the project store, then taken as the block: true when
// stored; false (the block as it was) when the store could not be opened for writing or written.
bool StoreUniformCopy(std::string* storePath) {
  ProjectDisplaySettings* block = UniformBlock();
  Ond* ond = Application();
  char path[MAX_PATH] = {0};
  MakeProjectAllFilePath(UniformProjectName().c_str(), ".Let", path);
  *storePath = path;
  common::ProjectStoreState& stores = common::Stores();
  const int unit = kStampProjectStoreUnit;
  const int opened = DataBaseUnitOpen(unit, path, 1);
  if (opened != 0) {
    // Opened, but only for reading: nothing may be written.
    if (opened == 1) DataBaseUnitClose(unit);
    return false;
  }
  const bool wasOpen = stores.projectOpen;
  const int32_t wasWritable = ond->project_writable;
  const ProjectDisplaySettings before = *block;
  stores.projectOpen = true;
  ond->project_writable = 1;
  *block = g_uniform.copy;
  const bool stored = WriteProjectDisplaySettings(unit) >= 0;
  ond->project_writable = wasWritable;
  stores.projectOpen = wasOpen;
  const bool closed = DataBaseUnitClose(unit) >= 0;
  if (!stored || !closed) *block = before;
  return stored && closed;
}

INT_PTR TakeUniformCopy(HWND dialog) {
  ProjectDisplaySettings* block = UniformBlock();
  const ApplDllVezMu* host = Host();
  if (!block || !ProjectOpen() || !host || !host->plan_writable ||
      IsDifferenceInThis(&g_uniform.copy, block, sizeof *block) != 0)
    return 1;
  std::string path;
  if (StoreUniformCopy(&path)) return 1;
  StrovanBoxQuestion(dialog, Resources(), kUniformStoreFailedMessage, path.c_str(), MB_ICONSTOP, 0);
  return 0;
}

// Cancel: the tables filled from the host at the opening are emptied again unless their switch was
// turned on.
void UndoUniformFill() {
  ProjectDisplaySettings* block = UniformBlock();
  if (!block) return;
  if (g_uniform.fontsWereEmpty && !g_uniform.copy.use_fonts) memset(block->fonts, 0, sizeof block->fonts);
  if (g_uniform.coloursWereEmpty && !g_uniform.copy.use_colours) memset(block->colours, 0, sizeof block->colours);
  if (g_uniform.widthsWereEmpty && !g_uniform.copy.use_line_widths)
    memset(block->line_widths, 0, sizeof block->line_widths);
}

}  // namespace
}  // namespace stampel

INT_PTR ShowUniformBox(HWND owner) {
  using namespace stampel;
  if (Editor().choice.scope != datascope::kScopeProject) {
    MessageBeep(0);
    return 0;
  }
  return DialogBoxParamA(Resources(), "SetUniformBox", owner, UniformDlgProc, 0);
}

INT_PTR CALLBACK UniformDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  using namespace stampel;
  switch (message) {
    case WM_INITDIALOG: InitUniformBox(dialog); return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      switch (id) {
        case kUniformFontsCheck:
        case kUniformColoursCheck:
        case kUniformWidthsCheck: {
          int32_t* on = UniformSwitch(g_uniform.copy, id);
          *on = *on ? 0 : 1;
          ShowUniformSwitches(dialog);
          return TRUE;
        }
        case kUniformFontsButton: ChooseUniformFonts(dialog); return TRUE;
        case kUniformColoursButton:
        case kUniformWidthsButton: ChooseUniformColoursWidths(dialog, id); return TRUE;
        case kUniformHelpButton:
          HtmlHelpA(GetDesktopWindow(), Editor().helpPath, HH_HELP_CONTEXT, kUniformHelpTopic);
          return TRUE;
        case IDOK: EndDialog(dialog, TakeUniformCopy(dialog)); return TRUE;
        case IDCANCEL:
          UndoUniformFill();
          EndDialog(dialog, 0);
          return TRUE;
        default: return FALSE;
      }
    }
    case WM_HELP:
      HtmlHelpA(GetDesktopWindow(), Editor().helpPath, HH_HELP_CONTEXT, kUniformHelpTopic);
      return TRUE;
    default: return FALSE;
  }
}
