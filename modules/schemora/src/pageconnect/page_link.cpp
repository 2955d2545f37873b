// Linking page connections within a field (see page_link.h).
#include "pageconnect/page_link.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>
#include <htmlhelp.h>
#include <tabulon.h>

#include "common/base/small_routines.h"
#include "common/lists/list_control.h"
#include "common/pages/page_list_rows.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "libs/sheet/cell_bits.h"
#include "grid/cell_pick.h"
#include "libs/sheet/connect_elements.h"
#include "grid/grid_point_input.h"
#include "grid/highlight_markers.h"
#include "pageconnect/connect_list.h"
#include "pageconnect/field_connect.h"
#include "pageconnect/page_connect_element.h"
#include "pageconnect/page_connect_file.h"
#include "records/appl_dll_vez_mu.h"
#include "records/logical_grid.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace schemora {

namespace {

constexpr int kPrompt = 408;
constexpr int kEmptyCellQuestion = 409;
constexpr int kNoPartnerMessage = 133;
constexpr int kSameElementMessage = 134;
constexpr int kStopIcon = 16;
constexpr int kHelpTopic = 142;
constexpr int kPageList = 1652;
constexpr int kPageListRadio = 10600, kPointRadio = 10601, kDirectRadio = 10602;
constexpr int kShowFieldCaption = 170;
constexpr int kLinkCommand = 27102, kFieldCommand = 27103;

struct PageLinkState {
  bool temporaryDisplay = false;
  ListControlDesc pageDesc;
  HWND pageList = nullptr;
  common::fieldgroups::ListDefaultWidths pageDefaults;
  ToolTipSet tips;
  PageLinkState() {
    memset(&pageDesc, 0, sizeof pageDesc);
    strcpy(pageDesc.section, "SetPageConnectList");
    pageDesc.column_count = 2;
    pageDesc.current_item = -1;
    pageDesc.first_title_id = 15006;
    pageDesc.control_id = kPageList;
    const int32_t widths[2] = {120, 320};
    for (int i = 0; i < 2; ++i) pageDesc.saved_widths[i] = pageDesc.current_widths[i] = widths[i];
  }
};
PageLinkState& Link() {
  static PageLinkState state;
  return state;
}

SystemStateBlock* SystemState() {
  Ond* ond = TheOnd();
  return ond ? ond->system_state : nullptr;
}

void Enable(HWND dialog, int id, bool on) {
  if (HWND item = GetDlgItem(dialog, id)) EnableWindow(item, on ? TRUE : FALSE);
}
void Show(HWND dialog, int id, bool on) {
  if (HWND item = GetDlgItem(dialog, id)) {
    ShowWindow(item, on ? SW_SHOW : SW_HIDE);
    EnableWindow(item, on ? TRUE : FALSE);
  }
}

void Message(HWND owner, int id) { StrovanBoxQuestion(owner ? owner : MainWindow(), Resources(), id, "", kStopIcon, 0); }

void StartLinkPointInput() { StartLinkStepInput(ConnectPageByPointingStep); }

// Back on the source page with the temporary display closed.
void BackToSource() {
  const PageConnectState& p = PageConnect();
  if (PageConnectCurrentPage() != p.source.page) ShowLinkPage(p.source.page);
  CloseTemporaryDisplay();
}

bool PartnerIsSource() {
  const PageConnectState& p = PageConnect();
  return p.partner.page == p.source.page && p.partner.column == p.source.column && p.partner.row == p.source.row;
}

// The partner on another page than the source: its cell and record written on its page (loaded,
// shown), which is saved. The record's result.
int LinkPartnerOnItsPage(int messages) {
  const PageConnectState& p = PageConnect();
  const int result = LinkElementCell(p.partner.column, p.partner.row, PageConnectCurrentField(), p.source.page,
                                     p.source.column, p.source.row, p.partner.number, p.partner.name, p.source.number,
                                     messages, 0);
  SaveLinkPage();
  return result;
}

int LinkPartnerBesideSource(int messages) {
  const PageConnectState& p = PageConnect();
  return LinkElementCell(p.partner.column, p.partner.row, PageConnectCurrentField(), p.source.page, p.source.column,
                         p.source.row, p.partner.number, p.partner.name, p.source.number, messages, 1);
}

void LinkSource(int messages) {
  const PageConnectState& p = PageConnect();
  LinkElementCell(p.source.column, p.source.row, PageConnectCurrentField(), p.partner.page, p.partner.column,
                  p.partner.row, p.source.number, p.source.name, p.partner.number, messages, 1);
}

void SameElement() {
  const PageConnectState& p = PageConnect();
  AddCellHighlightMarker(kHighlightElementMarker, p.source.column, p.source.row);
  DrawHighlightMarkers(1);
  Message(MainWindow(), kSameElementMessage);
}

// Switches the dialog's list to the mode.
void SetListMode(HWND dialog, int mode) {
  ConnectListState& l = ConnectList();
  const int before = l.listMode;
  if (before == mode) return;
  l.listMode = mode;
  Show(dialog, kPageList, mode == 0);
  Show(dialog, kConnectListControl, mode != 0);
  if (mode == 2) {
    CloseTemporaryDisplay();
  } else if (before == 2) {
    // The direct-link mode shows no page: the current page is loaded into the opened display,
    // saved first as before any other page is shown, so that what was drawn since the last save
    // is not read over.
    SaveLinkPage();
    DataBaseUnitCloseOpen(common::Stores().fieldUnit);
    OpenTemporaryDisplay();
    ShowLinkPage(PageConnectCurrentPage());
  }
  CheckRadioButton(dialog, kPageListRadio, kDirectRadio, kPageListRadio + mode);
  if (mode == 0) FillPageListControl(Link().pageList, dialog);
  else FillPageConnectList(dialog);
}

void RefillModeList(HWND dialog) {
  if (ConnectList().listMode == 0) FillPageListControl(Link().pageList, dialog);
  else FillPageConnectList(dialog);
}

}  // namespace

void StartLinkStepInput(DrawStepProc step) {
  const int command = PageConnect().runningCommand;
  ProcessClear();
  StartGridPointInput(nullptr, kPrompt, Resources(), 0, 0);
  ProcessItem(step, nullptr, 0, nullptr, 0);
  if (command > 0) PressedToolBar(command);
  CommandProcessing();
}

void OpenTemporaryDisplay() {
  PageLinkState& s = Link();
  if (s.temporaryDisplay) return;
  CreateNewVirtualDisplay();
  s.temporaryDisplay = true;
}

void CloseTemporaryDisplay() {
  PageLinkState& s = Link();
  if (!s.temporaryDisplay) return;
  CloseNewVirtualDisplay();
  s.temporaryDisplay = false;
}

bool TemporaryDisplayOpen() { return Link().temporaryDisplay; }

void ShowLinkPage(int page) {
  LoadPlanPage(page);
  UpdatePageNavigationButtons();
  ViewSet();
  WindowRedraw();
}

void SaveLinkPage() { SaveCurrentPlanPage(PageConnectCurrentPage()); }

bool RefuseUnstorablePair(int sourcePage, int partnerPage) {
  if (sourcePage <= kHighestTargetPage && partnerPage <= kHighestTargetPage) return false;
  MessageBeep(0);
  return true;
}

int LinkElementCell(int column, int row, int field, int page, int targetColumn, int targetRow, int ownNumber,
                    const char* name, int partnerNumber, int messages, int draw) {
  if (draw) DrawPageConnectCell(column, row, 1);
  SetCellPageConnectTarget(column, row, field, page, targetColumn, targetRow);
  if (draw) DrawPageConnectCell(column, row, 0);
  char designation[72] = {}, placeText[64] = {};
  int placeField = 0;
  return WritePageConnectRecord(MainWindow(), PageConnectCurrentField(), messages, 1, designation, placeText,
                                &placeField, PageConnectCurrentPage(), column, row, field, page, targetColumn, targetRow,
                                ownNumber, name, partnerNumber);
}

void ReadLinkListSettings() {
  ConnectListState& l = ConnectList();
  const SystemStateBlock* s = SystemState();
  l.listMode = s ? s->link_list_mode : 0;
  if (l.listMode < 0) l.listMode = 0;
  if (l.listMode > 2) l.listMode = 2;
  l.showLinked = s ? s->show_linked : 0;
  l.showFieldConnections = s ? s->show_field_connections : 0;
}

void StoreLinkListSettings() {
  const ConnectListState& l = ConnectList();
  SystemStateBlock* s = SystemState();
  if (!s) return;
  if (s->link_list_mode != l.listMode || s->show_field_connections != l.showFieldConnections) {
    s->link_list_mode = l.listMode;
    s->show_field_connections = l.showFieldConnections;
    s->change_marker = 1;
  }
}

void FillPageListControl(HWND list, HWND dialog) {
  const int count = common::Pages().pageCount;
  const int current = PageConnectCurrentPage();
  if (list) {
    ListControlResetItems(list, &Link().pageDesc, count, current >= 1 && current <= count ? current - 1 : -1);
    ListControlShowSelected(list, &Link().pageDesc);
  }
  Enable(dialog, kPreviousPageButton, count > 0 && current > 1);
  Enable(dialog, kNextPageButton, count > 0 && current < count);
  for (int id = kConfirmPageButton; id <= kConfirmPageButton + 3; ++id) Enable(dialog, id, count > 0);
  // OK takes the chosen page; the connection list, shown before, may have disabled it for want of
  // a listed element.
  Enable(dialog, IDOK, count > 0);
}

void DrawHighlightMarkers(int flag) {
  if (!flag) {
    ClearHighlightMarkers(1);
    return;
  }
  const int page = PageConnectCurrentPage();
  int kind = 0, markerPage = 0, column = 0, row = 0;
  CountHighlightMarkers();
  SetHighLight();
  while (NextHighlightMarker(&kind, &markerPage, &column, &row, nullptr))
    if (kind == kHighlightElementMarker && markerPage == page && IsPageConnectElement(column, row)) {
      char text1[kConnectTextBytes] = {}, text2[kConnectTextBytes] = {};
      DrawPageConnectWithTexts(column, row, text1, text2, 1);
    }
  SetDrawLight();
}

void SelectPageRow(HWND, LPARAM row) {
  if (row < 0 || row >= common::Pages().pageCount) {
    MessageBeep(0);
    return;
  }
  ConnectList().chosenPage = static_cast<int>(row) + 1;
}

int ConnectPageByPointing(int restart) {
  PageConnectState& p = PageConnect();
  ConnectListState& l = ConnectList();
  if (!restart) {
    LoadPlanMarkerText();
    SetDrawLight();
    l.chosenPage = PageConnectCurrentPage();
    ReadLinkListSettings();
    l.showLinked = 1;  // this dialog lists the linked elements too
    const INT_PTR answer = DialogBoxParamA(Resources(), "MezoLapKijelolBox", MainWindow(), PageLinkDlgProc, 0);
    StoreLinkListSettings();
    ProcessClear();
    char text1[kConnectTextBytes] = {}, text2[kConnectTextBytes] = {};
    if (PageConnectCurrentPage() == p.source.page) {
      DrawPageConnectWithTexts(p.source.column, p.source.row, text1, text2, 0);
      ReadPageConnectName(p.source.column, p.source.row, p.source.name);
    }
    if (answer != 1) {
      BackToSource();
      return 0;
    }
    if (l.listMode == 2) {
      LinkSelectedPageConnect(MainWindow());
      return 0;
    }
    if (l.chosenPage != PageConnectCurrentPage()) {
      int page = l.chosenPage;
      if (page > common::kMaxPlanPages) page = common::Pages().pageCount;
      SaveLinkPage();
      DataBaseUnitCloseOpen(common::Stores().fieldUnit);
      OpenTemporaryDisplay();
      ShowLinkPage(page);
    }
  }
  if (PageConnectCurrentPage() == p.source.page || restart) {
    AddCellHighlightMarker(kHighlightElementMarker, p.source.column, p.source.row);
    if (!restart) DrawHighlightMarkers(1);
  }
  StartLinkPointInput();
  return 1;
}

bool ReadLinkPoint(int* column, int* row) {
  DrawPoint point{};
  if (!ReadPickedCell(PageConnect().runningCommand, column, row, &point)) return false;
  if (ApplDllVezMu* host = Host())
    if (host->drawing_settings) host->drawing_settings->currentPoint = point;
  return true;
}

int AskAboutEmptyCell() { return StrovanBoxQuestion(MainWindow(), Resources(), kEmptyCellQuestion, "", kStopIcon, 3); }

void ConnectPageByPointingStep() {
  PageConnectState& p = PageConnect();
  int column = 0, row = 0;
  if (!ReadLinkPoint(&column, &row)) {
    BackToSource();
    return;
  }
  if (!IsPageConnectElement(column, row)) {
    const int answer = AskAboutEmptyCell();
    if (answer == IDYES) {
      CloseTemporaryDisplay();
      ConnectPageByPointing(0);
    } else if (answer == IDNO) {
      StartLinkPointInput();
    } else {
      EnabledToolBarAll();
      BackToSource();
    }
    return;
  }
  p.partner.page = PageConnectCurrentPage();
  p.partner.column = column;
  p.partner.row = row;
  p.partner.number = CellDevice(column, row);
  ReadPageConnectName(column, row, p.partner.name);
  if (PartnerIsSource()) {
    SameElement();
    RestartConnectCommand();
    return;
  }
  if (RefuseUnstorablePair(p.source.page, p.partner.page)) {
    BackToSource();
    RestartConnectCommand();
    return;
  }
  int messages = 1;
  if (p.source.page != PageConnectCurrentPage()) {
    messages = LinkPartnerOnItsPage(messages);
    ShowLinkPage(p.source.page);
  }
  CloseTemporaryDisplay();
  if (p.partner.page == p.source.page) messages = LinkPartnerBesideSource(messages);
  LinkSource(messages);
  RestartConnectCommand();
}

void LinkSelectedPageConnect(HWND owner) {
  const PageConnectState& p = PageConnect();
  SetDrawLight();
  if (p.partner.page == 0) {
    Message(owner, kNoPartnerMessage);
    BackToSource();
    return;
  }
  if (PartnerIsSource()) {
    BackToSource();
    Message(owner, kSameElementMessage);
    return;
  }
  if (RefuseUnstorablePair(p.source.page, p.partner.page)) {
    BackToSource();
    return;
  }
  int messages = 1;
  if (p.partner.page != p.source.page) {
    SaveLinkPage();
    ShowLinkPage(p.partner.page);
    messages = LinkPartnerOnItsPage(messages);
  }
  BackToSource();
  if (p.partner.page == p.source.page) messages = LinkPartnerBesideSource(messages);
  LinkSource(messages);
}

namespace {

constexpr int kDashBox = 10610, kDesignationBox = 10611, kWireTextBox = 10616;
constexpr int kFieldTitle = 160, kShowLinkedCaption = 167;
constexpr int kFieldHelpTopic = 143;

void Check(HWND dialog, int id, int on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

// The option boxes of the other field's dialog: the wire text only with the designation.
void ShowFieldOptions(HWND dialog) {
  const FieldConnectState& f = FieldConnect();
  Check(dialog, kDashBox, f.dash);
  Check(dialog, kDesignationBox, f.designation);
  Check(dialog, kWireTextBox, f.designation && f.wireText);
  Enable(dialog, kWireTextBox, f.designation != 0);
  Check(dialog, kShowLinkedBox, ConnectList().showLinked);
}

void InitLinkDialog(HWND dialog, bool fieldSide) {
  PageLinkState& s = Link();
  ConnectListState& l = ConnectList();
  s.pageDefaults.Keep(dialog, s.pageDesc);
  char caption[160] = "Mez\xf5kapcsolatok is megjelennek...";
  char text[128] = {};
  if (fieldSide) snprintf(caption, sizeof caption, "Kapcsoltak is megjelennek...");
  if (LoadStringA(Resources(), fieldSide ? kShowLinkedCaption : kShowFieldCaption, text, sizeof text) > 0)
    snprintf(caption, sizeof caption, "%s", text);
  SetDlgItemTextA(dialog, kShowLinkedBox, caption);
  for (int id : {kDashBox, kDesignationBox, 10615, kWireTextBox}) ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
  if (fieldSide) {
    for (int id : {kDashBox, kDesignationBox, kWireTextBox}) ShowWindow(GetDlgItem(dialog, id), SW_SHOW);
    // The title names the field the partner is chosen in.
    const int field = PageConnectCurrentField();
    char title[256] = "Csatlakoz\xf3 mez\xf5kapcsolat kijel\xf6l\xe9se: Mez\xf5: ";
    if (LoadStringA(Resources(), kFieldTitle, text, sizeof text) > 0) snprintf(title, sizeof title, "%s", text);
    std::string line = title;
    if (field >= 1 && field <= 255) {
      const common::ProjectStoreState& stores = common::Stores();
      line += std::string(stores.fieldTable.field_ids[field - 1], strnlen(stores.fieldTable.field_ids[field - 1], 17));
      line += " - " + std::string(stores.descriptions.names[field - 1], strnlen(stores.descriptions.names[field - 1], 37));
      line += "; " + std::string(stores.descriptions.descriptions[field - 1],
                                 strnlen(stores.descriptions.descriptions[field - 1], 37));
    }
    SetWindowTextA(dialog, line.c_str());
  }
  OpenConnectListControl(dialog);
  s.pageList = InitListControlColumns(dialog, Resources(), &s.pageDesc, kUserListIni);
  const int mode = l.listMode;
  l.listMode = -1;
  Show(dialog, kPageList, false);
  Show(dialog, kConnectListControl, false);
  SetListMode(dialog, mode);
  if (fieldSide) ShowFieldOptions(dialog);
  else Check(dialog, kShowLinkedBox, l.showFieldConnections);
  memset(&s.tips, 0, sizeof s.tips);
  SetModulRc(Resources());
  SetToolTipWindow(&s.tips, dialog, kPreviousPageButton, 15004, 0);
  SetToolTipWindow(&s.tips, dialog, kNextPageButton, 15005, 0);
  SetToolTipWindow(&s.tips, dialog, kConfirmPageButton, 4634, 0);
}

bool LinkDialogCommand(HWND dialog, int id, bool fieldSide) {
  ConnectListState& l = ConnectList();
  FieldConnectState& f = FieldConnect();
  switch (id) {
    case kPageListRadio:
    case kPointRadio:
    case kDirectRadio: SetListMode(dialog, id - kPageListRadio); return true;
    case kShowLinkedBox: {
      int& option = fieldSide ? l.showLinked : l.showFieldConnections;
      option = !option;
      Check(dialog, kShowLinkedBox, option);
      if (l.listMode != 0) FillPageConnectList(dialog);
      return true;
    }
    case kDashBox:
      if (!fieldSide) return false;
      f.dash = !f.dash;
      ShowFieldOptions(dialog);
      return true;
    case kDesignationBox:
      if (!fieldSide) return false;
      f.designation = !f.designation;
      if (!f.designation) f.wireText = 0;
      if (ProjectSettingsRecord* s = Settings()) s->change_marker = 1;
      ShowFieldOptions(dialog);
      return true;
    case kWireTextBox:
      if (!fieldSide || !f.designation) return false;
      f.wireText = !f.wireText;
      ShowFieldOptions(dialog);
      return true;
    case kPreviousPageButton:
    case kNextPageButton:
      if (!fieldSide && l.listMode != 2) OpenTemporaryDisplay();
      GoToAdjacentPlanPage(id == kNextPageButton ? 1 : 0);
      l.chosenPage = PageConnectCurrentPage();
      RefillModeList(dialog);
      return true;
    case IDOK:
    case kConfirmPageButton: EndDialog(dialog, 1); return true;
    case IDCANCEL: EndDialog(dialog, 0); return true;
    default: return false;
  }
}

INT_PTR LinkDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, bool fieldSide) {
  PageLinkState& s = Link();
  if (message != WM_INITDIALOG && message != WM_COMMAND &&
      HandleConnectListMessage(dialog, message, wParam, lParam, PostDialogOk)) {
    if (message == WM_SYSCOMMAND) s.pageDefaults.OnSysCommand(wParam, s.pageList, s.pageDesc);
    return TRUE;
  }
  switch (message) {
    case WM_INITDIALOG: InitLinkDialog(dialog, fieldSide); return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kPageList) return FALSE;
      DrawPageListItem(item, &s.pageDesc, nullptr, 0);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kPageList) return FALSE;
      ListControlNotifySimple(dialog, kPageList, nm, &s.pageDesc, SelectPageRow, 1);
      return TRUE;
    }
    case WM_SYSCOMMAND: return s.pageDefaults.OnSysCommand(wParam, s.pageList, s.pageDesc) ? TRUE : FALSE;
    case WM_COMMAND: return LinkDialogCommand(dialog, LOWORD(wParam), fieldSide) ? TRUE : FALSE;
    case WM_SETCURSOR: CallToolTipWindow(&s.tips, dialog, wParam, lParam); return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&s.tips, dialog);
      return TRUE;
    case WM_HELP:
      HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, fieldSide ? kFieldHelpTopic : kHelpTopic);
      return TRUE;
    case WM_DESTROY:
      DestroyToolTipWindow(&s.tips, dialog);
      CloseConnectListControl();
      CloseListControl(&s.pageList, &s.pageDesc, kUserListIni);
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace

INT_PTR CALLBACK PageLinkDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return LinkDialogMessage(dialog, message, wParam, lParam, false);
}

INT_PTR CALLBACK PartnerFieldLinkDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return LinkDialogMessage(dialog, message, wParam, lParam, true);
}

namespace {

void ConnectPageConnectStep() {
  PageConnectState& p = PageConnect();
  const int command = p.runningCommand;
  int column = 0, row = 0;
  if (!ReadPickedCell(command, &column, &row)) return;
  p.resume = -1;
  p.source.page = PageConnectCurrentPage();
  p.source.column = column;
  p.source.row = row;
  if (!IsPageConnectElement(column, row)) {
    MessageBeep(0);
    StartConnectPageConnect(command);
    return;
  }
  p.source.number = CellDevice(column, row);
  char text1[kConnectTextBytes] = {}, text2[kConnectTextBytes] = {};
  SetHighLight();
  DrawPageConnectWithTexts(column, row, text1, text2, 1);
  ReadPageConnectName(column, row, p.source.name);
  SetDrawLight();
  // A flow that started its own point input owns the chain now; one that ended picks again.
  const int started = command == kFieldCommand ? EditFieldConnection(text1, text2) : ConnectPageByPointing(0);
  if (!started) StartConnectPageConnect(command);
}

}  // namespace

void StartConnectPageConnect(int command) {
  PageConnect().runningCommand = command;
  if (command > 0) StartCellPick(command, kPrompt, ConnectPageConnectStep);
}

}  // namespace schemora
