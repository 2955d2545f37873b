// Field connections (see field_connect.h).
#include "pageconnect/field_connect.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <htmlhelp.h>
#include <tabulon.h>

#include "common/entry/module_open.h"
#include "common/lists/field_groups.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/stamp_data.h"
#include "frame/circuit_state.h"
#include "frame/feature_steps.h"
#include "frame/module_frame.h"
#include "libs/sheet/cell_bits.h"
#include "grid/cell_pick.h"
#include "grid/highlight_markers.h"
#include "libs/sheet/logical_page.h"
#include "pageconnect/connect_list.h"
#include "pageconnect/page_connect_element.h"
#include "pageconnect/page_connect_file.h"
#include "pageconnect/page_link.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace schemora {

namespace {

constexpr int kSameFieldMessage = 130;
constexpr int kNoPartnerMessage = 133;
constexpr int kNotWriteableMessage = 139;
constexpr int kStopIcon = 16;
constexpr int kHelpTopic = 143;
constexpr int kFieldList = 2025;
constexpr int kFirstTextEdit = 1656, kSecondTextEdit = 10202, kGoToFieldButton = 22023;
constexpr int kTextLimit = 127;
constexpr int kCircuitPlanKind = 2;
constexpr uint32_t kKiegKept = 0x1FFFFu;
constexpr uint32_t kKiegFieldHigh = 1u << 31;

constexpr int32_t kFieldListWidths[6] = {26, 60, 218, 218, 65, 46};

struct FieldDialogState {
  ListControlDesc desc =
      common::fieldgroups::MakeFieldListDescriptor("SetFieldIndentList", 6, 20271, kFieldList, kFieldListWidths);
  HWND list = nullptr;
  common::fieldgroups::ListDefaultWidths defaults;
};
FieldDialogState& FieldDialog() {
  static FieldDialogState state;
  return state;
}

struct ViewParameters {
  double values[7] = {};
  bool saved = false;
};
ViewParameters& View() {
  static ViewParameters v;
  return v;
}

int16_t StampVariant(int field) {
  if (field < 1 || field > 255) return 0;
  int16_t variant = 0;
  memcpy(&variant, common::Stores().fieldTable.reserved_5361 + 2 * (field - 1), sizeof variant);
  return variant;
}

// The data of the field just opened: its places, bus wires, strips, page counts and stamp, and
// its title block only when its stamp variant differs from the previous field's.
void LoadOpenedFieldData(int previousVariant) {
  PlanStateRecord* plan = PlanState();
  if (plan) plan->plan_kind = kCircuitPlanKind;
  CheckFieldDataSignature(common::Stores().fieldUnit);
  LoadSzerhelyRecords();
  LoadBusWireTable();
  InitBusWireGroupSelection();
  LoadTerminalStripList();
  LoadPlanPageCounts();
  LoadPlanStampData();
  if (plan && StampVariant(PageConnectCurrentField()) != previousVariant) {
    SaveHostViewParameters();
    LoadEmblemPage(plan->plan_kind, plan->current_page, 1);
    RestoreHostViewParameters();
  }
}

void SetText(char* out, size_t size, const char* text) { snprintf(out, size, "%.*s", static_cast<int>(size - 1), text ? text : ""); }

// The element's cell as a plain field connection to the field: only the field in LOG_Wire.
void StoreFieldOnly(int column, int row, int field) {
  uint32_t kieg = (KiegOf(column, row) & kKiegKept) | kKiegFieldConnection;
  if (field >= 128) kieg |= kKiegFieldHigh;
  sheet::SetCellWord(sheet::Plane::Wire, column, row, static_cast<uint32_t>(field) & 0x7Fu);
  sheet::SetCellWord(sheet::Plane::Kieg, column, row, kieg);
  if (Host()) Host()->logical_page_state = 2;
}

// The element's connection texts replaced by the two texts (erased and deleted first).
void ReplaceTexts(int column, int row, const char* first, const char* second, int draw) {
  char text1[kConnectTextBytes] = {}, text2[kConnectTextBytes] = {};
  DrawCellConnectTexts(column, row, text1, text2, 0, 1, draw, 0, 3);
  SetText(text1, sizeof text1, first);
  SetText(text2, sizeof text2, second);
  DrawCellConnectTexts(column, row, text1, text2, 1, 0, draw, 0, 3);
}

// The element's record read (designation, place text and place field) or written in the field.
int SideRecord(int field, int write, int page, int column, int row, int targetField, int targetPage,
               int targetColumn, int targetRow, int ownNumber, const char* name, int partnerNumber, FieldLinkSide* side) {
  return WritePageConnectRecord(MainWindow(), field, 1, write, side->designation, side->place, &side->placeField, page,
                                column, row, targetField, targetPage, targetColumn, targetRow, ownNumber, name,
                                partnerNumber);
}

void ApplyLinkOptionsToSettings() {
  ProjectSettingsRecord* s = Settings();
  if (!s) return;
  const FieldConnectState& f = FieldConnect();
  s->link_dash_option = f.dash;
  s->link_designation_option = f.designation;
  s->link_wire_text_option = f.wireText;
}

}  // namespace

int LinkPartnerInTargetField(int draw) {
  FieldConnectState& f = FieldConnect();
  const PageConnectState& p = PageConnect();
  const int page = PageConnectCurrentPage();
  ApplyLinkOptionsToSettings();
  SetCellPageConnectTarget(p.partner.column, p.partner.row, f.sourceField, p.source.page, p.source.column,
                           p.source.row);
  const int result = SideRecord(f.targetField, 1, page, p.partner.column, p.partner.row, f.sourceField, p.source.page,
                                p.source.column, p.source.row, p.partner.number, p.partner.name, p.source.number,
                                &f.target);
  WriteSideTexts(p.partner.column, p.partner.row, f.source.title, f.source, draw);
  SaveLinkPage();
  ReadStampTitle(f.target.title);
  return result;
}

// Back in the source field: the source linked to the partner, its texts naming the other side,
// its record written.
void LinkSourceAfterReturn(int partnerPage) {
  FieldConnectState& f = FieldConnect();
  const PageConnectState& p = PageConnect();
  if (PageConnectCurrentPage() != p.source.page) ShowLinkPage(p.source.page);
  char text1[kConnectTextBytes] = {}, text2[kConnectTextBytes] = {};
  DrawCellConnectTexts(p.source.column, p.source.row, text1, text2, 0, 1, 1, 0, 3);
  DrawPageConnectCell(p.source.column, p.source.row, 1);
  SetCellPageConnectTarget(p.source.column, p.source.row, f.targetField, partnerPage, p.partner.column, p.partner.row);
  DrawPageConnectCell(p.source.column, p.source.row, 0);
  WriteSideTexts(p.source.column, p.source.row, f.target.title, f.target, 1);
  FieldLinkSide scratch;
  SideRecord(f.sourceField, 1, p.source.page, p.source.column, p.source.row, f.targetField, partnerPage,
             p.partner.column, p.partner.row, p.source.number, p.source.name, p.partner.number, &scratch);
  StoreLinkOptions();
}

namespace {

void StartPickPointInput() { StartLinkStepInput(PickPartnerInFieldStep); }

// Back in the source field after a pick that linked nothing: the source's texts drawn again.
void EndPickWithoutLink() {
  const PageConnectState& p = PageConnect();
  ReturnToSourceField(MainWindow(), 0);
  char text1[kConnectTextBytes] = {}, text2[kConnectTextBytes] = {};
  DrawCellConnectTexts(p.source.column, p.source.row, text1, text2, 0, 0, 1, 0, 3);
}

}  // namespace

FieldConnectState& FieldConnect() {
  static FieldConnectState state;
  return state;
}

void LoadLinkOptions() {
  FieldConnectState& f = FieldConnect();
  const ProjectSettingsRecord* s = Settings();
  f.dash = s ? s->link_dash_option : 0;
  f.designation = s ? s->link_designation_option : 0;
  f.wireText = s ? s->link_wire_text_option : 0;
}

void StoreLinkOptions() {
  ProjectSettingsRecord* s = Settings();
  const FieldConnectState& f = FieldConnect();
  if (!s) return;
  if (s->link_dash_option != f.dash || s->link_designation_option != f.designation ||
      s->link_wire_text_option != f.wireText)
    s->change_marker = 1;
  ApplyLinkOptionsToSettings();
}

void ReadStampTitle(char* out) {
  const PlanStampData& stamp = common::PlanStamp();
  snprintf(out, 25, "%.24s", stamp.plan_name);
}

void WriteSideTexts(int column, int row, const char* title, const FieldLinkSide& other, int draw) {
  char designation[256] = {};
  BuildCellDesignationText(column, row, designation, other.designation, other.placeField);
  ReplaceTexts(column, row, title, designation, draw);
}

void ReportFieldNotWriteable(HWND owner, int field) {
  const Ond* ond = TheOnd();
  std::string text;
  if (ond && ond->system_state)
    text.assign(ond->system_state->project_name, strnlen(ond->system_state->project_name,
                                                         sizeof ond->system_state->project_name));
  char id[18] = {};
  if (field >= 1 && field <= 255) memcpy(id, common::Stores().fieldTable.field_ids[field - 1], 17);
  text += " - :";
  text += id;
  StrovanBoxQuestion(owner ? owner : MainWindow(), Resources(), kNotWriteableMessage, text.c_str(), kStopIcon, 0);
}

void SaveHostViewParameters() {
  const ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  const DrawingSettingsBlock* s = host->drawing_settings;
  ViewParameters& v = View();
  for (int i = 0; i < 4; ++i) v.values[i] = s->viewValues[i];
  v.values[4] = s->unitsPerPixel;
  v.values[5] = s->magnification;
  v.values[6] = s->rotationAngle;
  v.saved = true;
}

void RestoreHostViewParameters() {
  ApplDllVezMu* host = Host();
  ViewParameters& v = View();
  if (!host || !host->drawing_settings || !v.saved) return;
  DrawingSettingsBlock* s = host->drawing_settings;
  for (int i = 0; i < 4; ++i) s->viewValues[i] = v.values[i];
  s->unitsPerPixel = v.values[4];
  s->magnification = v.values[5];
  s->rotationAngle = v.values[6];
}

int SwitchToField(HWND owner, int field) {
  const int previousVariant = StampVariant(PageConnectCurrentField());
  SaveFieldPlanState();
  SaveLinkPage();
  common::ProjectStoreState& stores = common::Stores();
  if (stores.fieldOpen) DataBaseUnitClose(stores.fieldUnit);
  stores.fieldOpen = false;
  if (OpenFieldData(owner, field) != 0) return -1;
  const Ond* ond = TheOnd();
  if (!ond || !ond->field_store_writable) return 1;
  LoadOpenedFieldData(previousVariant);
  return 0;
}

int ReopenField(HWND owner, int field) {
  const int variant = StampVariant(PageConnectCurrentField());
  if (OpenFieldData(owner, field) != 0) return -1;
  LoadOpenedFieldData(variant);
  return 0;
}

int EditFieldConnection(char* text1, char* text2) {
  FieldConnectState& f = FieldConnect();
  PageConnectState& p = PageConnect();
  const int field = CellTargetField(p.source.column, p.source.row);
  f.chosenField = field != 0 ? field : PageConnectCurrentField();
  f.outcome = 2;
  SetText(f.text1, sizeof f.text1, text1 && text1[0] ? text1 : f.remembered1);
  SetText(f.text2, sizeof f.text2, text2 && text2[0] ? text2 : f.remembered2);
  const INT_PTR answer = DialogBoxParamA(Resources(), "LapMezoElhagyBox", MainWindow(), FieldConnectDlgProc, 0);
  if (f.outcome == 3) {
    StartPickPartnerInField();
    return 1;
  }
  const int column = p.source.column, row = p.source.row;
  ReadPageConnectName(column, row, p.source.name);
  if (answer == 1) {
    DrawPageConnectCell(column, row, 1);
    // The old texts are found by the cell's text flag: they go before the cell is rewritten.
    char old1[kConnectTextBytes] = {}, old2[kConnectTextBytes] = {};
    DrawCellConnectTexts(column, row, old1, old2, 0, 1, 1, 0, 3);
    StoreFieldOnly(column, row, f.chosenField);
    ReplaceTexts(column, row, f.text1, f.text2, 1);
    SetText(f.remembered1, sizeof f.remembered1, f.text1);
    SetText(f.remembered2, sizeof f.remembered2, f.text2);
    DrawPageConnectCell(column, row, 0);
  } else {
    char first[kConnectTextBytes] = {}, second[kConnectTextBytes] = {};
    DrawPageConnectWithTexts(column, row, first, second, 0);
  }
  return 0;
}

void SelectFieldRow(HWND dialog, LPARAM row) {
  if (row < 0 || row > 254) {
    MessageBeep(0);
    return;
  }
  FieldConnectState& f = FieldConnect();
  if (row + 1 == f.chosenField) return;
  f.chosenField = static_cast<int>(row) + 1;
  common::fieldgroups::Selection().selected = f.chosenField;
  ShowSelectedFieldData(dialog);
}

void ConfirmFieldRow(HWND dialog) {
  if (OpenPartnerField(dialog, FieldConnect().chosenField) != 0) EndDialog(dialog, 0);
}

INT_PTR CALLBACK FieldConnectDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  FieldDialogState& d = FieldDialog();
  FieldConnectState& f = FieldConnect();
  switch (message) {
    case WM_INITDIALOG:
      d.defaults.Keep(dialog, d.desc);
      d.list = InitListControlColumns(dialog, Resources(), &d.desc, kUserListIni);
      common::fieldgroups::Selection().selected = f.chosenField;
      common::fieldgroups::Selection().onlyMarked = false;
      common::fieldgroups::FillFieldListView(d.list, &d.desc);
      ShowSelectedFieldData(dialog);
      SendDlgItemMessageA(dialog, kFirstTextEdit, EM_LIMITTEXT, kTextLimit, 0);
      SendDlgItemMessageA(dialog, kSecondTextEdit, EM_LIMITTEXT, kTextLimit, 0);
      SetDlgItemTextA(dialog, kFirstTextEdit, f.text1);
      SetDlgItemTextA(dialog, kSecondTextEdit, f.text2);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kFieldList) return FALSE;
      DrawFieldListItem(item, &d.desc, 0, 0, nullptr, nullptr);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kFieldList) return FALSE;
      ListControlNotify(dialog, kFieldList, nm, &d.desc, SelectFieldRow, nullptr, nullptr, ConfirmFieldRow, nullptr, 0);
      return TRUE;
    }
    case WM_SYSCOMMAND: return d.defaults.OnSysCommand(wParam, d.list, d.desc) ? TRUE : FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          GetDlgItemTextA(dialog, kFirstTextEdit, f.text1, kTextLimit + 1);
          GetDlgItemTextA(dialog, kSecondTextEdit, f.text2, kTextLimit + 1);
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case kGoToFieldButton: ConfirmFieldRow(dialog); return TRUE;
        default: return FALSE;
      }
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kHelpTopic); return TRUE;
    case WM_DESTROY: CloseListControl(&d.list, &d.desc, kUserListIni); return FALSE;
    default: return FALSE;
  }
}

void BeginCrossFieldLink(int field) {
  FieldConnectState& f = FieldConnect();
  const PageConnectState& p = PageConnect();
  f.sourceField = PageConnectCurrentField();
  f.targetField = field;
  f.sourceStampVariant = StampVariant(f.sourceField);
  LoadLinkOptions();
  f.source = FieldLinkSide();
  f.target = FieldLinkSide();
  ReadStampTitle(f.source.title);
  SideRecord(f.sourceField, 0, p.source.page, p.source.column, p.source.row, field, -1, 255, 255, 0, "", 0, &f.source);
  if (PlanStateRecord* plan = PlanState()) {
    plan->change_marker = 1;
    f.savedPlanKind = plan->plan_kind;
  }
}

int OpenPartnerField(HWND dialog, int field) {
  FieldConnectState& f = FieldConnect();
  ConnectListState& l = ConnectList();
  const int current = PageConnectCurrentField();
  if (field == current) {
    StrovanBoxQuestion(dialog, Resources(), kSameFieldMessage, "", kStopIcon, 0);
    return 0;
  }
  if (current == 0) {
    MessageBeep(0);
    return 0;
  }
  ReadLinkListSettings();
  l.showFieldConnections = 1;
  BeginCrossFieldLink(field);
  const int opened = SwitchToField(dialog, field);
  if (opened == 0) {
    SetDrawLight();
    const PlanStateRecord* plan = PlanState();
    const int page = plan && plan->page_of_kind_2 >= 1 ? plan->page_of_kind_2 : 1;
    if (l.listMode != 2) {
      OpenTemporaryDisplay();
      ShowLinkPage(page);
    } else {
      LoadPlanPage(page);
    }
    l.chosenPage = PageConnectCurrentPage();
    ShowWindow(dialog, SW_HIDE);
    const int answer = PickPartnerInFieldDialog(dialog);
    StoreLinkOptions();
    StoreLinkListSettings();
    if (SystemStateBlock* s = TheOnd() ? TheOnd()->system_state : nullptr) {
      if (s->show_linked != l.showLinked) s->change_marker = 1;
      s->show_linked = l.showLinked;
    }
    if (answer != 1) {
      ShowWindow(dialog, SW_SHOW);
      ReturnToSourceField(dialog, 0);
      return 0;
    }
    if (l.listMode == 2) LinkFieldPartnerFromList();
    else f.outcome = 3;
    return answer;
  }
  if (opened == 1) {
    ReportFieldNotWriteable(dialog, field);
    DataBaseUnitClose(common::Stores().fieldUnit);
    common::Stores().fieldOpen = false;
  }
  ReturnToSourceField(dialog, 1);
  return 0;
}

int PickPartnerInFieldDialog(HWND owner) {
  LoadPlanMarkerText();
  const INT_PTR answer = DialogBoxParamA(Resources(), "MezoLapKijelolBox", owner, PartnerFieldLinkDlgProc, 0);
  if (answer != 1) return 0;
  ConnectListState& l = ConnectList();
  if (l.chosenPage != PageConnectCurrentPage() && l.listMode != 2) {
    const int page = l.chosenPage > common::kMaxPlanPages ? common::Pages().pageCount : l.chosenPage;
    ShowLinkPage(page);
    if (PlanStateRecord* plan = PlanState()) plan->change_marker = 1;
  }
  return 1;
}

void StartPickPartnerInField() { StartPickPointInput(); }

void PickPartnerInFieldStep() {
  PageConnectState& p = PageConnect();
  int column = 0, row = 0;
  if (!ReadLinkPoint(&column, &row)) {
    EndPickWithoutLink();
    return;
  }
  if (!IsPageConnectElement(column, row)) {
    const int answer = AskAboutEmptyCell();
    if (answer == IDYES) {
      if (PickPartnerInFieldDialog(MainWindow())) {
        StartPickPointInput();
        return;
      }
    } else if (answer == IDNO) {
      StartPickPointInput();
      return;
    }
    EnabledToolBarAll();
    EndPickWithoutLink();
    return;
  }
  const int partnerPage = PageConnectCurrentPage();
  if (RefuseUnstorablePair(p.source.page, partnerPage)) {
    EndPickWithoutLink();
    return;
  }
  p.partner.page = partnerPage;
  p.partner.column = column;
  p.partner.row = row;
  p.partner.number = CellDevice(column, row);
  ReadPageConnectName(column, row, p.partner.name);
  LinkPartnerInTargetField(1);
  ReturnToSourceField(MainWindow(), 0);
  LinkSourceAfterReturn(partnerPage);
  RestartConnectCommand();
}

void LinkFieldPartnerFromList() {
  PageConnectState& p = PageConnect();
  if (p.partner.page == 0) {
    StrovanBoxQuestion(MainWindow(), Resources(), kNoPartnerMessage, "", kStopIcon, 0);
    ReturnToSourceField(MainWindow(), 0);
    return;
  }
  const int partnerPage = p.partner.page;
  if (RefuseUnstorablePair(p.source.page, partnerPage)) {
    ReturnToSourceField(MainWindow(), 0);
    return;
  }
  if (PageConnectCurrentPage() != partnerPage) LoadPlanPage(partnerPage);
  LinkPartnerInTargetField(0);
  ReturnToSourceField(MainWindow(), 0);
  LinkSourceAfterReturn(partnerPage);
}

void ReturnToSourceField(HWND owner, int failed) {
  FieldConnectState& f = FieldConnect();
  const ConnectListState& l = ConnectList();
  PlanStateRecord* plan = PlanState();
  const int targetVariant = StampVariant(PageConnectCurrentField());
  if (!failed) {
    if (plan) {
      plan->page_of_kind_2 = plan->current_page;
      plan->plan_kind = static_cast<uint8_t>(f.savedPlanKind);
    }
    if (l.listMode != 2) SaveFieldPlanState();
    if (common::Stores().fieldOpen) DataBaseUnitClose(common::Stores().fieldUnit);
    common::Stores().fieldOpen = false;
  }
  if (OpenFieldData(owner, f.sourceField) == 0) LoadOpenedFieldData(targetVariant);
  ShowLinkPage(PageConnect().source.page);
  LoadPlanMarkerText();
  if (!failed && l.listMode != 2) CloseTemporaryDisplay();
}

}  // namespace schemora
