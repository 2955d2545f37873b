#include "planappend/facility_choice.h"

#include <stdio.h>
#include <string.h>

#include <memory>

#include <commctrl.h>
#include <htmlhelp.h>
#include <hubrix/list_sorting.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>

#include "common/base/dialog_placement.h"
#include "common/base/version_text.h"
#include "common/lists/list_control.h"
#include "common/lists/project_rows.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_nature_record.h"
#include "common/project/project_store.h"
#include "frame/module_frame.h"
#include "libs/sheet/sheet_host.h"
#include "planappend/append_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace schemora {

namespace {

constexpr int kFacilityList = 2006, kFacilityStateIcon = 10501, kFacilityStateText = 10502;
constexpr int kFacilityHelpButton = 2082, kFacilityHelpTopic = 268, kFacilityDefaultWidths = 1006;
constexpr int kFieldMissingText = 4911, kNoFacilityRowsText = 14901;
constexpr int kCommonPlansField = 255;
const char kNoFieldChosen[] = "Nincs mez\xf5 kijel\xf6lve!";
const char kFacilityNoText[] = "Nincs...  ";
const char kFacilityUnnamed[] = "Nincs elnevezve...";
const char kFacilityNoProject[] = "................";
static_assert(sizeof(ProjectFieldTable) == kAppendFieldTableBytes);
static_assert(sizeof(ProjectFieldDescriptions) == kAppendFieldTextBytes);
static_assert(sizeof(FieldPageNumberOffsets) == kAppendPageOffsetBytes);

struct FacilityChoiceBox {
  ListControlDesc desc{};
  ListColumnSortState sort{};
  int32_t defaults[kListMaxColumns] = {};
  bool measured = false;
  HWND list = nullptr;
  bool dataRead = false;  // the current row's facility data were read
};

FacilityChoiceBox& ChoiceBox() {
  static FacilityChoiceBox box;
  static bool made = false;
  if (!made) {
    ListControlDesc& d = box.desc;
    strncpy(d.section, "SetProjectAppend", sizeof d.section - 1);
    d.column_count = 5;
    d.current_item = -1;
    d.first_title_id = 20981;
    d.control_id = kFacilityList;
    const int32_t widths[5] = {120, 160, 160, 110, 70};
    memcpy(d.saved_widths, widths, sizeof widths);
    made = true;
  }
  return box;
}

char* ProjectNameSlot() {
  const Ond* ond = TheOnd();
  return ond && ond->system_state ? ond->system_state->project_name : nullptr;
}

void SetProjectNameSlot(const char* name) {
  char* slot = ProjectNameSlot();
  if (!slot) return;
  memset(slot, 0, sizeof SystemStateBlock::project_name);
  strncpy(slot, name, sizeof SystemStateBlock::project_name - 1);
}

int ChoiceSettingsField() {
  const ProjectSettingsRecord* s = Settings();
  return s ? s->current_field : 0;
}

bool FieldExistsNow(int field) {
  return field >= 1 && field <= kCommonPlansField && common::Stores().descriptions.field_state[field - 1] == 2;
}

int LoadedVersionCode() {
  const Ond* ond = TheOnd();
  return ond ? ond->project_version_code : 0;
}

void SetFacilitySlotText(HWND dialog, int id, const char* slot, size_t width) {
  char text[64];
  common::SlotText(text, slot, width < sizeof text ? width : sizeof text - 1);
  SetDlgItemTextA(dialog, id, text[0] ? text : kFacilityNoText);
}

// The facility of the current project name read into the module's project data through the
// choice's unit: header, field table, field texts, page-number offsets and settings record.
void ReadFacilityProjectData() {
  FacilityChoiceBox& b = ChoiceBox();
  ResetFieldTable();
  ResetFieldDescriptions();
  b.dataRead = false;
  const char* name = ProjectNameSlot();
  if (!name || !name[0] || name[0] == '.') return;
  const int code = common::ReadFacilityProjectStore(name, kFacilityChoiceUnit, true);
  if (code < 0) {
    if (ProjectSettingsRecord* s = Settings()) s->current_field = 0;
    SetProjectNameSlot(kFacilityNoProject);
    return;
  }
  b.dataRead = code > 0;
}

void ShowFacilityTexts(HWND dialog) {
  const FacilityChoiceBox& b = ChoiceBox();
  common::ProjectStoreState& stores = common::Stores();
  if (b.dataRead) {
    SetDlgItemTextA(dialog, 2001, ProjectNameSlot() ? ProjectNameSlot() : "");
  } else {
    memset(&stores.header, 0, sizeof stores.header);
    strncpy(stores.header.name, kFacilityUnnamed, sizeof stores.header.name - 1);
    strncpy(stores.header.second_name, kFacilityUnnamed, sizeof stores.header.second_name - 1);
    SetDlgItemTextA(dialog, 2001, kFacilityNoText);
    if (ProjectSettingsRecord* s = Settings()) s->current_field = 0;
    if (Ond* ond = TheOnd()) ond->project_version_code = 0;
  }
  SetDlgItemTextA(dialog, 2007, common::VersionUpgradeNote(LoadedVersionCode()));
  SetFacilitySlotText(dialog, 2003, stores.header.name, sizeof stores.header.name);
  SetFacilitySlotText(dialog, 2004, stores.header.second_name, sizeof stores.header.second_name);
  SetFacilitySlotText(dialog, 2005, stores.header.text_84, 31);
}

void ShowFieldTexts(HWND dialog) {
  const int field = ChoiceSettingsField();
  const ProjectFieldDescriptions& d = common::Stores().descriptions;
  if (field < 1 || field > kCommonPlansField) {
    SetDlgItemTextA(dialog, 2021, "?");
    SetDlgItemTextA(dialog, 2022, kFacilityNoText);
    SetDlgItemTextA(dialog, 2023, kFacilityNoText);
    SetDlgItemTextA(dialog, 2032, "ME???");
    SetDlgItemTextA(dialog, 2033, "");
    return;
  }
  char number[16];
  if (field == kCommonPlansField)
    snprintf(number, sizeof number, "-");
  else
    snprintf(number, sizeof number, "%i.", field);
  SetDlgItemTextA(dialog, 2021, number);
  SetFacilitySlotText(dialog, 2022, d.names[field - 1], sizeof d.names[0]);
  SetFacilitySlotText(dialog, 2023, d.descriptions[field - 1], sizeof d.descriptions[0]);
  char id[20];
  common::SlotText(id, common::Stores().fieldTable.field_ids[field - 1], sizeof common::Stores().fieldTable.field_ids[0]);
  SetDlgItemTextA(dialog, 2032, id);
  char sign[64] = "";
  AppendFieldSign(sign);
  SetDlgItemTextA(dialog, 2033, sign);
}

FacilityFieldState CurrentFieldState() {
  const int field = ChoiceSettingsField();
  return FacilityFieldStateOf(ChoiceBox().dataRead, LoadedVersionCode(), field, FieldExistsNow(field));
}

void ShowFacilityFieldState(HWND dialog) {
  const FacilityFieldState state = CurrentFieldState();
  EnableWindow(GetDlgItem(dialog, IDOK), state.confirmable ? TRUE : FALSE);
  char text[256] = "";
  LoadStringA(Resources(), static_cast<UINT>(state.text), text, sizeof text);
  SetDlgItemTextA(dialog, kFacilityStateText, text);
  InvalidateRect(GetDlgItem(dialog, kFacilityStateIcon), nullptr, TRUE);
}

void DrawFacilityStateIcon(const DRAWITEMSTRUCT* item) {
  FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_BTNFACE));
  if (HICON icon = LoadIconA(Resources(), CurrentFieldState().icon)) DrawIcon(item->hDC, 0, 0, icon);
}

// A new current row: its facility read and shown.
void OnFacilityRowSelected(HWND dialog, LPARAM itemData) {
  FacilityChoiceBox& b = ChoiceBox();
  if (itemData == kListPlaceholderItem || !b.list) return;
  LVFINDINFOA find;
  memset(&find, 0, sizeof find);
  find.flags = LVFI_PARAM;
  find.lParam = itemData;
  const int row = ListView_FindItem(b.list, -1, &find);
  if (row < 0) return;
  char name[33] = "";
  ListView_GetItemText(b.list, row, 0, name, sizeof name);
  SetProjectNameSlot(name);
  ReadFacilityProjectData();
  ShowFacilityTexts(dialog);
  ShowFieldTexts(dialog);
  ShowFacilityFieldState(dialog);
}

void FillFacilityList(HWND dialog) {
  FacilityChoiceBox& b = ChoiceBox();
  const Ond* ond = TheOnd();
  const SystemStateBlock* system = ond ? ond->system_state : nullptr;
  char folder[65] = "";
  if (system) memcpy(folder, system->projects_folder, strnlen(system->projects_folder, 64));
  char placeholder[64] = "";
  LoadStringA(Resources(), kNoFacilityRowsText, placeholder, sizeof placeholder);
  char current[33] = "";
  if (ProjectNameSlot()) common::SlotText(current, ProjectNameSlot(), 32);
  common::ProjectListFill fill;
  fill.projectsFolder = folder;
  fill.unit = kFacilityChoiceUnit;
  fill.current = current;
  fill.noText = kFacilityNoText;
  fill.placeholder = placeholder;
  if (common::FillProjectListRows(b.list, &b.desc, &b.sort, fill) < 0) {
    b.dataRead = false;
    ShowFacilityTexts(dialog);
    ShowFieldTexts(dialog);
    ShowFacilityFieldState(dialog);
  }
}

void ConfirmFacilityChoice(HWND dialog) {
  const int field = ChoiceSettingsField();
  if (field < 1 || field > kCommonPlansField) {
    MessageBoxA(dialog, kNoFieldChosen, "", MB_OK | MB_ICONHAND);
    return;
  }
  if (!FieldExistsNow(field)) {
    StrovanBoxQuestion(dialog, Resources(), kFieldMissingText, "", MB_ICONHAND, 0);
    return;
  }
  if (!CurrentFieldState().confirmable) return;
  EndDialog(dialog, IDOK);
}

void InitFacilityChoice(HWND dialog) {
  FacilityChoiceBox& b = ChoiceBox();
  if (!b.measured) {
    memcpy(b.defaults, b.desc.saved_widths, sizeof b.defaults);
    b.measured = true;
  }
  PlaceDialogBelowAnchor(dialog);
  SetDlgSysMenu(dialog);
  b.dataRead = false;
  b.list = ListViewSetColumnWidhtIconColumn(dialog, Resources(), &b.desc, &b.sort, kUserListIni);
  if (!b.list) b.list = InitListControlColumns(dialog, Resources(), &b.desc, kUserListIni);
  FillFacilityList(dialog);
}

// What reading another facility's settings record changes besides the record: the project's
// display settings and the host's copy of them, the plan-nature state and the plan state record.
class OpenFacilityKeep {
 public:
  OpenFacilityKeep() {
    const Ond* ond = TheOnd();
    const ApplDllVezMu* host = Host();
    if (ond && ond->project_display_settings) display_.reset(new ProjectDisplaySettings(*ond->project_display_settings));
    if (ond && ond->plan_nature) nature_.reset(new PlanNatureRecord(*ond->plan_nature));
    if (const PlanStateRecord* plan = PlanState()) plan_.reset(new PlanStateRecord(*plan));
    if (host && host->display_translation_settings)
      hostDisplay_.reset(new HostDisplayBlock(*static_cast<const HostDisplayBlock*>(host->display_translation_settings)));
    if (host) systemFlags_ = host->system_flags;
  }
  ~OpenFacilityKeep() {
    Ond* ond = TheOnd();
    ApplDllVezMu* host = Host();
    if (display_ && ond && ond->project_display_settings) *ond->project_display_settings = *display_;
    if (nature_ && ond && ond->plan_nature) *ond->plan_nature = *nature_;
    if (PlanStateRecord* plan = PlanState(); plan && plan_) *plan = *plan_;
    if (hostDisplay_ && host && host->display_translation_settings)
      *static_cast<HostDisplayBlock*>(host->display_translation_settings) = *hostDisplay_;
    if (host) host->system_flags = systemFlags_;
  }
  OpenFacilityKeep(const OpenFacilityKeep&) = delete;
  OpenFacilityKeep& operator=(const OpenFacilityKeep&) = delete;

 private:
  std::unique_ptr<ProjectDisplaySettings> display_;
  std::unique_ptr<PlanNatureRecord> nature_;
  std::unique_ptr<PlanStateRecord> plan_;
  std::unique_ptr<HostDisplayBlock> hostDisplay_;
  decltype(ApplDllVezMu::system_flags) systemFlags_{};
};

}  // namespace

FacilityFieldState FacilityFieldStateOf(bool read, int versionCode, int field, bool fieldExists) {
  const bool readable = versionCode == 27 || versionCode == 31 || versionCode == 35 || versionCode == 39;
  if (!readable) return {4943, "IconStop", false};
  if (!read || field < 1 || field > kCommonPlansField) return {4939, "IconQuest", false};
  if (field == kCommonPlansField) return {4941, "IconStop", false};
  if (!fieldExists) return {4940, "IconHand", false};
  return {4942, "IconOk", true};
}

INT_PTR CALLBACK ProjectSetForPlansAppendDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  FacilityChoiceBox& b = ChoiceBox();
  switch (message) {
    case WM_INITDIALOG: InitFacilityChoice(dialog); return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kFacilityList) return FALSE;
      if (n->code == LVN_COLUMNCLICK) {
        SetCompareListItemsHwnd(b.list);
        OnColumnClickColumn(reinterpret_cast<const NMLISTVIEW*>(n), &b.desc, &b.sort, 1);
        return TRUE;
      }
      ListControlNotifySimple(dialog, kFacilityList, n, &b.desc, OnFacilityRowSelected, 0);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (static_cast<int>(item->CtlID) == kFacilityStateIcon) {
        DrawFacilityStateIcon(item);
        return TRUE;
      }
      if (static_cast<int>(item->CtlID) != kFacilityList) return FALSE;
      common::DrawProjectListRow(item, b.list, &b.desc, false, nullptr);
      return TRUE;
    }
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kFacilityHelpTopic); return TRUE;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kFacilityDefaultWidths) {
        SetListControlColumnWidths(b.list, b.desc, b.defaults);
        return TRUE;
      }
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: ConfirmFacilityChoice(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        case kFacilityHelpButton: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kFacilityHelpTopic); return TRUE;
        default: return FALSE;
      }
    case WM_DESTROY:
      CloseListControl(&b.list, &b.desc, kUserListIni);
      SaveListControlSortSetColumn(b.desc.section, &b.sort, kUserListIni);
      return FALSE;
    default: return FALSE;
  }
}

int ChooseSourceFacility(HWND owner) {
  PlanAppendState& s = PlanAppend();
  common::ProjectStoreState& stores = common::Stores();
  Ond* ond = TheOnd();
  ProjectSettingsRecord* settings = Settings();
  if (!ond || !settings || !ProjectNameSlot()) return 0;
  // What the choice puts back, whatever its end.
  const int keptUnit = stores.projectUnit;
  const bool keptOpen = stores.projectOpen;
  const int keptVersion = ond->project_version_code;
  const uint8_t keptSettingsLoaded = ond->project_settings_loaded;
  const auto keptSettings = std::make_unique<ProjectSettingsRecord>(*settings);
  const ProjectHeaderRecord keptHeader = stores.header;
  char openName[kAppendFacilityName] = "";
  memcpy(openName, ProjectNameSlot(), kAppendFacilityName - 1);
  if (!s.openFieldTable) s.openFieldTable = static_cast<uint8_t*>(AllocAppendBlock(kOpenFieldTable, kAppendFieldTableBytes));
  if (!s.openFieldTexts) s.openFieldTexts = static_cast<uint8_t*>(AllocAppendBlock(kOpenFieldTexts, kAppendFieldTextBytes));
  if (!s.openPageOffsets)
    s.openPageOffsets = static_cast<int16_t*>(AllocAppendBlock(kOpenPageOffsets, kAppendPageOffsetBytes));
  if (!s.openFieldTable || !s.openFieldTexts || !s.openPageOffsets) return 0;
  memcpy(s.openFieldTable, &stores.fieldTable, kAppendFieldTableBytes);
  memcpy(s.openFieldTexts, &stores.descriptions, kAppendFieldTextBytes);
  memcpy(s.openPageOffsets, &stores.pageOffsets, kAppendPageOffsetBytes);

  if (s.sourceFacilityName[0]) SetProjectNameSlot(s.sourceFacilityName);
  stores.projectUnit = kFacilityChoiceUnit;
  INT_PTR answer = IDCANCEL;
  {
    const OpenFacilityKeep keep;
    answer = DialogBoxParamA(Resources(), "ProjectSetForPlansAppendBox", owner, ProjectSetForPlansAppendDlgProc, 0);
  }
  const int chosenField = settings->current_field;
  char chosenName[kAppendFacilityName] = "";
  memcpy(chosenName, ProjectNameSlot(), kAppendFacilityName - 1);
  const ProjectHeaderRecord chosenHeader = stores.header;

  *settings = *keptSettings;
  stores.projectUnit = keptUnit;
  stores.projectOpen = keptOpen;
  ond->project_version_code = keptVersion;
  ond->project_settings_loaded = keptSettingsLoaded;
  GetTerminalManufacturerFrom_V910_Close();

  int result = 0;
  if (answer == IDOK) {
    result = 1;
    memset(s.sourceFacilityName, 0, sizeof s.sourceFacilityName);
    memset(s.sourceFacilityLines, 0, sizeof s.sourceFacilityLines);
    if (strcmp(chosenName, openName) != 0) {
      if (!s.sourceFieldTable)
        s.sourceFieldTable = static_cast<uint8_t*>(AllocAppendBlock(kSourceFieldTable, kAppendFieldTableBytes));
      if (!s.sourceFieldTexts)
        s.sourceFieldTexts = static_cast<uint8_t*>(AllocAppendBlock(kSourceFieldTexts, kAppendFieldTextBytes));
      if (!s.sourcePageOffsets)
        s.sourcePageOffsets = static_cast<int16_t*>(AllocAppendBlock(kSourcePageOffsets, kAppendPageOffsetBytes));
      if (s.sourceFieldTable && s.sourceFieldTexts && s.sourcePageOffsets) {
        memcpy(s.sourceFacilityName, chosenName, sizeof s.sourceFacilityName - 1);
        common::SlotText(s.sourceFacilityLines[0], chosenHeader.name, sizeof chosenHeader.name);
        common::SlotText(s.sourceFacilityLines[1], chosenHeader.second_name, sizeof chosenHeader.second_name);
        s.otherFacility = 1;
        memcpy(s.sourceFieldTable, &stores.fieldTable, kAppendFieldTableBytes);
        memcpy(s.sourceFieldTexts, &stores.descriptions, kAppendFieldTextBytes);
        memcpy(s.sourcePageOffsets, &stores.pageOffsets, kAppendPageOffsetBytes);
      } else {
        result = 0;
      }
    } else {
      s.otherFacility = 0;
    }
    if (result) s.sourceField = static_cast<uint8_t>(chosenField);
  }
  // The open facility's tables and name as they were.
  memcpy(&stores.fieldTable, s.openFieldTable, kAppendFieldTableBytes);
  memcpy(&stores.descriptions, s.openFieldTexts, kAppendFieldTextBytes);
  memcpy(&stores.pageOffsets, s.openPageOffsets, kAppendPageOffsetBytes);
  stores.header = keptHeader;
  SetProjectNameSlot(openName);
  return result;
}

}  // namespace schemora
