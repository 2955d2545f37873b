// The application record Ond: its build, the blocks it points to, the shared text table, the
// designation work block, the single-line project kind and the project's graphic symbol table.
#include "application_record.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <knobset.h>
#include <tabulon.h>
#include <windows.h>

#include "common/base/module_state.h"
#include "common/project/plan_nature_record.h"
#include "common/project/project_records.h"
#include "core/core.h"
#include "core/folders.h"
#include "messages/messages_internal.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace hubrix {
namespace {

constexpr size_t kDesignationWorkBlockSize = 2333;
constexpr size_t kCommonTextTableSize = 6231;
constexpr size_t kOpticalDataSize = 21910;
constexpr size_t kOpticalSettingsSize = 164;
constexpr size_t kPlanMarkerSetSize = 4837;
constexpr size_t kQualifiedTableSize = 93441;

// The blocks the record points to; they live as long as the library.
struct Blocks {
  ProjectSettingsRecord settings;
  PlanStateRecord planState;
  SystemStateBlock systemState;
  ProjectDisplaySettings projectSegment;
  PlanNatureRecord planNature;
  alignas(8) unsigned char designation[kDesignationWorkBlockSize];
  alignas(8) unsigned char commonTexts[kCommonTextTableSize];
  alignas(8) unsigned char optical[kOpticalDataSize];
  alignas(8) unsigned char opticalSettings[kOpticalSettingsSize];
  alignas(8) unsigned char planMarkers[kPlanMarkerSetSize];
  alignas(8) unsigned char qualified[kQualifiedTableSize];
  int32_t zeroWord;
};

// One static set, so the addresses stored in the application record and in the module state stay
// valid when the record is built again; only the contents are cleared then.
Blocks& TheBlocks() {
  static Blocks blocks;
  return blocks;
}

// The slots of the shared text table in order: string ids first..last, each slot `width` bytes.
struct TextRun {
  // A run stands for last - first + 1 slots of equal width, one for each id, both ends included.
  int first, last, width;
};
// The order and widths are the layout of the table, so inserting, removing or resizing an entry
// shifts every slot after it. Id 279 starts at 0, 280 at 42 and 281 at 69; the run 286 to 289
// starts at 279 and gives slots at 279, 301, 323 and 345, with 290 following at 367. The ids are
// not ascending throughout: 158 sits between 308 and 309.
const TextRun kCommonTextRuns[] = {
    {279, 279, 42}, {280, 280, 27}, {281, 281, 34}, {282, 282, 36}, {283, 283, 49}, {284, 284, 50},
    {285, 285, 41}, {286, 289, 22}, {290, 290, 25}, {291, 291, 34}, {292, 292, 31}, {293, 293, 25},
    {294, 294, 26}, {295, 295, 24}, {296, 296, 26}, {297, 297, 25}, {298, 299, 21}, {300, 300, 18},
    {308, 308, 34}, {158, 158, 19}, {309, 309, 25}, {310, 310, 19}, {311, 311, 17}, {312, 312, 25},
    {313, 313, 29}, {314, 315, 31}, {316, 316, 29}, {317, 317, 24}, {318, 318, 16}, {319, 319, 14},
    {320, 320, 23}, {321, 321, 20}, {322, 322, 28}, {323, 323, 22}, {324, 324, 21}, {325, 325, 20},
    {326, 326, 19}, {327, 327, 17}, {328, 328, 22}, {329, 329, 31}, {330, 330, 15}, {331, 331, 41},
    {332, 332, 43}, {333, 333, 22}, {334, 334, 14}, {335, 335, 19}, {336, 336, 20}, {337, 337, 26},
    {338, 340, 29}, {341, 342, 24}, {343, 343, 32}, {344, 344, 33}, {345, 345, 27}, {346, 346, 28},
    {347, 347, 16}, {348, 348, 23}, {349, 349, 20}, {350, 350, 21}, {351, 351, 30}, {352, 352, 35},
    {353, 353, 24}, {354, 354, 20}, {355, 355, 29}, {356, 356, 38}, {357, 357, 36}, {358, 358, 38},
    {359, 359, 40}, {360, 360, 25}, {361, 361, 14}, {362, 362, 16}, {363, 363, 25}, {364, 364, 29},
    {365, 365, 28}, {366, 366, 24}, {367, 367, 28}, {368, 368, 30}, {369, 369, 22}, {370, 370, 23},
    {371, 371, 20}, {372, 373, 28}, {374, 374, 23}, {375, 376, 20}, {377, 379, 32}, {380, 380, 21},
    {381, 381, 20}, {382, 382, 16}, {383, 383, 22}, {384, 384, 23}, {385, 385, 31}, {386, 386, 44},
    {387, 387, 23}, {388, 388, 21}, {254, 254, 13}, {389, 389, 29}, {390, 390, 32}, {391, 391, 22},
    {392, 392, 32}, {393, 393, 31}, {394, 394, 23}, {395, 395, 27}, {396, 396, 34}, {397, 397, 28},
    {398, 398, 33}, {399, 399, 29}, {400, 402, 24}, {403, 404, 25}, {178, 178, 22}, {179, 179, 29},
    {405, 405, 15}, {406, 406, 16}, {407, 407, 26}, {408, 408, 29}, {409, 409, 27}, {410, 410, 33},
    {411, 411, 22}, {412, 412, 18}, {413, 413, 16}, {238, 239, 28}, {414, 414, 22}, {415, 415, 21},
    {416, 416, 18}, {417, 418, 27}, {419, 419, 25}, {420, 420, 26}, {421, 421, 25}, {422, 422, 27},
    {423, 423, 24}, {424, 424, 26}, {425, 425, 28}, {426, 426, 23}, {427, 427, 28}, {428, 428, 27},
    {429, 429, 26}, {430, 430, 27}, {431, 431, 28}, {432, 432, 23}, {433, 433, 27}, {434, 434, 20},
    {435, 435, 25}, {436, 437, 19}, {438, 438, 14}, {439, 440, 18}, {441, 441, 17}, {442, 442, 16},
    {443, 443, 15}, {444, 444, 18}, {445, 445, 16}, {446, 446, 22}, {447, 447, 18}, {448, 448, 15},
    {449, 449, 19}, {450, 450, 23}, {451, 451, 29}, {452, 452, 31}, {453, 454, 26}, {455, 455, 24},
    {456, 456, 21}, {457, 457, 27}, {458, 458, 24}, {459, 460, 29}, {461, 462, 31}, {463, 463, 18},
    {464, 464, 36}, {465, 465, 28}, {466, 466, 26}, {467, 467, 28}, {468, 468, 26}, {469, 469, 31},
    {470, 470, 18}, {471, 471, 21}, {472, 472, 19}, {473, 473, 33}, {476, 476, 25}, {477, 477, 27},
    {478, 478, 29}, {479, 479, 24}, {480, 480, 39}, {482, 501, 21}, {504, 504, 19}, {505, 505, 16},
    {506, 506, 17}, {507, 507, 15}, {508, 509, 16}, {511, 511, 23}, {512, 512, 21}, {1594, 1594, 24},
    {1597, 1597, 27}, {1598, 1598, 29}, {1579, 1579, 16}, {1581, 1581, 22}, {1599, 1599, 22},
    {1601, 1601, 18}, {1600, 1600, 26}, {1602, 1602, 21}, {162, 162, 16}, {165, 165, 20},
    {1578, 1578, 17}, {1603, 1603, 29}, {1604, 1604, 16}, {119, 119, 15}, {1608, 1608, 18},
    {1609, 1610, 17}, {1611, 1612, 15}, {1613, 1613, 23}, {1617, 1617, 23}, {1669, 1669, 23},
    {1670, 1670, 21}, {1671, 1671, 19}, {1672, 1672, 27}, {1677, 1677, 25}, {1678, 1678, 24},
    {1679, 1679, 22},
};

}  // namespace

// The table is cleared and its address put into the application record before the texts are
// fetched, so a slot that receives no text reads as an empty string.
void LoadCommonTextTable() {
  Ond& ond = TheOnd();
  unsigned char* table = TheBlocks().commonTexts;
  memset(table, 0, kCommonTextTableSize);
  ond.common_texts = reinterpret_cast<CommonTextTable*>(table);
  size_t offset = 0;
  for (const TextRun& run : kCommonTextRuns)
    for (int id = run.first; id <= run.last; ++id) {
      // Guards the fixed block if the runs ever add up to more than its size: filling stops at the
      // first slot that would not fit, and the slots already filled stay.
      if (offset + static_cast<size_t>(run.width) > kCommonTextTableSize) return;
      // The slot width is passed as the buffer size, so each text has to fit its own slot, and the
      // offset advances by the width whatever the length of the text.
      VrSysString(id, reinterpret_cast<char*>(table + offset), run.width);
      offset += static_cast<size_t>(run.width);
    }
}

// Builds the record in dependency order: clear it, connect the blocks, hand the same blocks to the
// module framework, then load the state, folders, texts and toolbars that use them. Host() and
// Resources() must already be set to have an effect here; without a host record the steps that
// need one are skipped.
void BuildApplicationRecord() {
  Ond& ond = TheOnd();
  Blocks& b = TheBlocks();
  ApplDllVezMu* host = Host();

  // Clearing comes first because it also wipes every pointer in the record; anything stored in it
  // before this call is lost.
  memset(&ond, 0, sizeof ond);
  // Six bytes are the five characters and the terminator.
  memcpy(ond.version, "V10.0", 6);
  ond.record_size = sizeof(Ond);

  memset(&b.systemState, 0, sizeof b.systemState);
  memset(&b.settings, 0, sizeof b.settings);
  memset(&b.planState, 0, sizeof b.planState);
  // LoadSystemState and ReadFolders reach their block through this pointer, so it has to be set
  // before either is called.
  ond.system_state = &b.systemState;
  ond.project_settings = &b.settings;
  ond.plan_state = &b.planState;
  ond.project_settings_loaded = 0;
  ond.field_state = 0;

  memset(&b.projectSegment, 0, sizeof b.projectSegment);
  ond.project_display_settings = &b.projectSegment;
  ond.hubrix_resources = Resources();

  memset(b.optical, 0, sizeof b.optical);
  memset(&b.planNature, 0, sizeof b.planNature);
  memset(b.planMarkers, 0, sizeof b.planMarkers);
  memset(b.qualified, 0, sizeof b.qualified);
  // The raw byte blocks are handed out under their record types; the sizes at the top of the file
  // are therefore part of the layout and must cover what users of those types access.
  ond.optical_name_lists = reinterpret_cast<OpticalNameList*>(b.optical);
  ond.optical_state = b.opticalSettings;
  ond.plan_nature = &b.planNature;
  ond.plan_markers = reinterpret_cast<PlanMarkerSet*>(b.planMarkers);
  ond.qualified_databases = reinterpret_cast<QualifiedDataBaseTable*>(b.qualified);
  b.zeroWord = 0;
  ond.zero_word = &b.zeroWord;

  // The module framework that this library carries works on the same records.
  common::ModuleState& module = common::Module();
  // The framework gets the addresses, not copies, so a change made through either side is seen by
  // the other. The host pointer may be null here.
  module.host = host;
  module.ond = &ond;
  module.settings = &b.settings;
  module.planState = &b.planState;
  module.resources = Resources();

  if (host) {
    CopySlot(ond.installation_code, sizeof ond.installation_code, host->installation_code);
    // The value ActiveModule reports when no module is loaded.
    host->module_command_id = -1;
    char stateFile[MAX_PATH] = {0};
    InsertDriveName("\\ZarvoWin32\\Strovan\\ZarvoStrovan.ini", stateFile, sizeof stateFile);
    LoadApplicationState(stateFile, 0);
    // Comes after the state file has been read, so it applies the value the host record holds at
    // that point.
    SetCursorRect(host->cursor_rect_value);
  }
  all_grafik_layers_clear();

  // Has to precede ReadFolders, since it clears the whole state block and fills its folder slots
  // with defaults and stored values.
  LoadSystemState();
  // The record starts with no write access and no edit permission, and the host's plan flag is
  // brought into line with that.
  ond.project_writable = 0;
  ond.field_store_writable = 0;
  ond.edit_permission = 0;
  if (host) host->plan_writable = 0;

  HBITMAP changed = LoadBitmapA(Resources(), "PageChanged");
  ond.page_changed_bitmap = changed;
  // The size is only asked for when the bitmap was loaded; otherwise the size field keeps the
  // zeros from the clearing above.
  if (changed) GetObjectA(changed, sizeof ond.page_changed_bitmap_size, ond.page_changed_bitmap_size);

  ReadFolders();
  // The block is only emptied and connected here; its start values are put in by
  // ResetDesignationWorkBlock.
  memset(b.designation, 0, sizeof b.designation);
  ond.designation_work_block = b.designation;
  LoadCommonTextTable();
  // The toolbar library answers 0 when its layout file cannot be read: the toolbars then show no
  // buttons, and the user is told which file it was.
  if (LoadAllToolBars() == 0)
    ReportRefusedFile("\\ZarvoWin32\\Strovan\\Knobset.Tbl", "missing or unreadable", "the toolbars show no buttons");
  // The child window may not exist, in which case GetDlgItem gives null and nothing is hidden.
  if (HWND bar = GetDlgItem(MainWindow(), 1009)) ShowWindow(bar, SW_HIDE);
  LoadPlanTextLibrary();
}

// Can be called repeatedly: each call discards the block's contents and takes the host's start
// value as it is at that moment.
void ResetDesignationWorkBlock() {
  unsigned char* block = TheBlocks().designation;
  memset(block, 0, kDesignationWorkBlockSize);
  const ApplDllVezMu* host = Host();
  // The host record holds a pointer to the start value, so both the record and the pointer are
  // tested; if either is missing, counting starts from 0.
  int32_t start = host && host->designation_start_value ? *host->designation_start_value : 0;
  // The same start value goes to +76 and +80, so the two fields are equal after a reset.
  memcpy(block + 76, &start, sizeof start);
  memcpy(block + 80, &start, sizeof start);
  strcpy(reinterpret_cast<char*>(block + 92), "Diffrent.Tmp");
  TheOnd().designation_work_block = block;
}

}  // namespace hubrix

using namespace hubrix;

// Returns 1 or 2 for the two recognised kind texts and 0 for everything else, including no current
// project or a failed read. As a side effect it sets the centre folder that
// LoadProjectGrafikSymbolTable uses.
int GetSingleLineProjectIndent(void) {
  Ond& ond = TheOnd();
  // Cleared before any of the early returns, so a project of another kind cannot inherit the
  // folder of the one before it.
  memset(ond.single_line_centre_folder, 0, sizeof ond.single_line_centre_folder);
  if (!HasCurrentProject()) return 0;
  if (DataBaseCheck(0, 0, 1) != 0) return 0;
  // The kind text is the start of the element's attribute record; the whole record (64 words) is
  // read, so that a text longer than the record's first words is still found whole.
  char kind[129] = {0};
  // The 64 words fill 128 bytes; the 129th byte of the buffer stays zero, so the text is
  // terminated for strcmp even when the record is full.
  if (DataBaseJellemzoRead(0, 0, 1, kind, 64) < 0) return 0;
  const char* key = nullptr;
  int result = 0;
  // The whole text must match, case, spaces and version included; the same kind with another
  // version text gives 0.
  if (strcmp(kind, "<Corvel SingleLine:V2.00>") == 0) {
    key = "Corvel-Center";
    result = 1;
  } else if (strcmp(kind, "<Quarn Egyvonalas: V1.00>") == 0) {
    key = "Quarn-Center";
    result = 2;
  } else {
    return 0;
  }
  char folder[64] = {0};
  GetPrivateProfileStringA("system", key, "*", folder, sizeof folder, HostIniPath());
  // A missing or empty INI entry leaves the folder slot empty but does not change the result: the
  // project keeps its kind, and the symbol table is then looked for in the general centre folder.
  if (folder[0] && strcmp(folder, "*") != 0)
    CopySlot(ond.single_line_centre_folder, sizeof ond.single_line_centre_folder, folder);
  return result;
}

// Needs system_state to be connected and single_line_project_kind to be up to date, because it
// reads the stored kind and does not determine it again.
void LoadProjectGrafikSymbolTable(void) {
  const Ond& ond = TheOnd();
  const SystemStateBlock& s = *ond.system_state;
  char file[MAX_PATH] = {0};
  if (HasCurrentProject()) {
    // Single-line projects share one symbol table in a centre folder, other projects have their
    // own. With the projects folder "C:\P\" and the project "Plant" the path becomes
    // "C:\P\Plant.All\GrfSymbol.Dat"; the precision in the format limits the name to 33
    // characters.
    if (ond.single_line_project_kind > 0)
      snprintf(file, sizeof file, "%s", ond.single_line_centre_folder[0] ? ond.single_line_centre_folder
                                                                         : s.centre_folder);
    else
      snprintf(file, sizeof file, "%s%.33s.All\\", s.projects_folder, s.project_name);
    // The folder must already end in a separator, because the file name is put straight behind it;
    // Folder sees to that for INI values of the centre and projects folders.
    strncat(file, "GrfSymbol.Dat", sizeof file - strlen(file) - 1);
  } else {
    // With no current project the table common to the installation is loaded instead.
    InsertDriveName("\\ZarvoWin32\\QmSymbl.dat", file, 256);
  }
  LoadZarvoSimbolTable(file);
}
