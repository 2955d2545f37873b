// The equipment entry dialog (see equipment_entry.h).
#include "libs/singleline/equipment/equipment_entry.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <commctrl.h>
#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "common/base/combo_history.h"
#include "common/base/dialog_tooltips.h"
#include "common/devices/device_model.h"
#include "common/devices/device_status.h"
#include "common/lists/list_control.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "libs/singleline/drawing/drawing_kit.h"
#include "libs/singleline/drawing/equipment_positions.h"
#include "libs/singleline/equipment/equipment_commands.h"
#include "libs/singleline/equipment/equipment_model.h"
#include "libs/singleline/equipment/label_template_dialog.h"
#include "libs/singleline/equipment/label_templates.h"
#include "libs/singleline/equipment/single_line_devices.h"
#include "libs/singleline/frame/linova_state.h"
#include "libs/singleline/places/place_entry.h"
#include "libs/devicedialogs/designation_entry.h"
#include "libs/devicedialogs/designation_picker.h"
#include "libs/devicedialogs/device_identity_texts.h"
#include "libs/devicedialogs/device_record_ops.h"
#include "libs/devicedialogs/device_type_change.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/typeless_settings_dialog.h"
#include "libs/drawmodule/command_rows.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "libs/singleline/symbols/symbol_graphics.h"
#include "libs/singleline/symbols/symbol_placement.h"

namespace linova {
namespace {

// Runs the dialog in which a device is entered for a symbol and, after OK, stores the device and
// draws its symbol with the label. OpenEquipmentEntryDialog fills two shared states,
// EquipmentEntry() and DeviceDialog(); the dialog's handlers change them, and after OK they are
// packed into the new-device entry. Whenever another device is loaded, CheckEquipmentNotPlaced has
// to follow, since it decides which controls are usable. The highlighted preview goes through
// RedrawPlacementSymbol, which pairs each drawing with one erase. Both states outlive the dialog,
// because the drawing after OK still reads them.
constexpr int kCodeList = 10402, kCodeButton = 1511, kNumberButton = 10404;
constexpr int kNameCombo = 10409, kStateCombo = 10410, kTypeButton = 1635, kPlaceButton = 10209;
constexpr int kOffsetXEdit = 12041, kOffsetYEdit = 12016;
constexpr int kOffsetXPlus = 12042, kOffsetXMinus = 12043, kOffsetYPlus = 12017, kOffsetYMinus = 12018;
constexpr int kDirection = 353, kTextAttributes = 302, kFirstAnchor = 2051, kLastAnchor = 2059;
constexpr int kMirrorYCheck = 10332, kMirrorXCheck = 10333, kOwnLine = 10329, kLineSample = 10328, kLineChooser = 10330;
constexpr int kFollowAngle = 1501, kSymbolChange = 10323, kHelpButton = 2082, kMakerProperties = 4103;
constexpr int kNameAdd = 2071, kNameDelete = 2072;
constexpr int kNoTemplate = 4004, kMatchedTemplate = 4005, kSaveTemplate = 4006, kChooseTemplate = 4007;
constexpr int kHorizontalText = 238, kVerticalText = 239;
constexpr int kHelpTopic = 101;
// Byte offsets inside the label block: a 32-bit anchor at 16 and a double at 44. As 44 is no
// multiple of 8, the double is copied with memcpy and not read through a cast pointer. The block
// is also copied to and from TextStyleData, so both offsets have to match that layout.
constexpr int kAnchorOffset = 16, kDirectionOffset = 44;
constexpr char kNameSection[] = "AparatNames";
constexpr char kNameFile[] = "TerminalsName.Ini";

// The controls the placement check switches with the dialog's part.
constexpr int kPartControls[] = {kSymbolChange, IDOK, kStateCombo, kMirrorYCheck, kMirrorXCheck, kDirection,
                                 2050, 2051, 2052, 2053, 2054, 2055, 2056, 2057, 2058, 2059, kTextAttributes,
                                 kNoTemplate, kOffsetXEdit, kOffsetYEdit};

// The tooltips, texts of the module's resource library.
constexpr common::ModuleToolTip kEntryTips[] = {
    {kNameDelete, 15002},  {kNameAdd, 15001},      {kOwnLine, 4506},         {kLineSample, 4507},
    {kLineChooser, 4507},  {kPlaceButton, 4601},   {kCodeButton, 4602},      {kNumberButton, 4603},
    {kTextAttributes, 4701}, {kMirrorYCheck, 4508}, {kMirrorXCheck, 4509},   {kChooseTemplate, 597},
    {kSaveTemplate, 598},  {kMakerProperties, 1673}};

ToolTipSet& EntryTips() {
  static ToolTipSet tips;
  return tips;
}

// The value counts from 0 at button 2051, so 2055 is stored as 4.
int LabelAnchor(const uint8_t* block) {
  int32_t anchor = 0;
  memcpy(&anchor, block + kAnchorOffset, sizeof anchor);
  return anchor;
}

// The label sample follows the equipment's angle (less the view rotation) while 1501 is checked.
double LabelSampleAngle() {
  if (!SymbolLines().stored.exampleRotate) return 0;
  double angle = EquipmentEntry().angle;
  const DrawingSettingsBlock* s = Drawing();
  // The rotation counts only while its flag is set: an angle of 90 in a view rotated by 30 gives a
  // sample at 60, and with the flag off it stays 90.
  if (s && s->rotationFlag) angle -= s->rotationAngle;
  return angle;
}

void EnableOffsetSteps(HWND dialog);

void ShowOffsets(HWND dialog) {
  EquipmentEntryState& e = EquipmentEntry();
  char text[48] = {0};
  // An edit control reports EN_CHANGE while its text is being set. The flag makes the handler of
  // the two edits ignore that; without it the text rounded to two decimals would be taken as typed
  // input, and the label would count as changed by the user.
  e.settingText = true;
  snprintf(text, sizeof text, "%.2f%s", e.offsetX, LoadLengthUnitText());
  SetDlgItemTextA(dialog, kOffsetXEdit, text);
  snprintf(text, sizeof text, "%.2f%s", e.offsetY, LoadLengthUnitText());
  SetDlgItemTextA(dialog, kOffsetYEdit, text);
  e.settingText = false;
  SetLabelOffsetTrackbars(e.horizontal, e.vertical, e.offsetX, e.offsetY);
  EnableOffsetSteps(dialog);
}

// The step buttons of an offset: plus while below 15, minus while above -15.
void EnableOffsetSteps(HWND dialog) {
  // These four buttons are not in kPartControls, because their state depends on the offset as
  // well. CheckEquipmentNotPlaced reaches them through ShowOffsets, so partEnabled has to be set
  // before that call.
  const EquipmentEntryState& e = EquipmentEntry();
  EnableWindow(GetDlgItem(dialog, kOffsetXPlus), e.partEnabled && LabelOffsetStepAllowed(e.offsetX, 1));
  EnableWindow(GetDlgItem(dialog, kOffsetXMinus), e.partEnabled && LabelOffsetStepAllowed(e.offsetX, -1));
  EnableWindow(GetDlgItem(dialog, kOffsetYPlus), e.partEnabled && LabelOffsetStepAllowed(e.offsetY, 1));
  EnableWindow(GetDlgItem(dialog, kOffsetYMinus), e.partEnabled && LabelOffsetStepAllowed(e.offsetY, -1));
}

void ShowDirection(HWND dialog) {
  // Text and check mark both come from the block, so this has to run after each change of the
  // direction. Anything but 0 counts as vertical: a direction of 45 shows the same as 90.
  const double direction = LabelDirection(EquipmentEntry().labelBlock);
  SetDlgItemTextA(dialog, kDirection, ModuleText(direction != 0 ? kVerticalText : kHorizontalText));
  CheckDlgButton(dialog, kDirection, direction != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void LabelChanged(HWND dialog) {
  // This flag lets OpenEquipmentEntryDialog write the label back to the project settings, so a
  // change made by the user has to pass through here. The template is matched again because the
  // number found earlier may no longer fit the label.
  EquipmentEntry().labelChanged = true;
  EquipmentEntry().templateNumber = MatchCurrentLabelTemplate(dialog);
  InvalidateRect(GetDlgItem(dialog, kLabelSampleControl), nullptr, FALSE);
}

// The current device loaded into the dialog state: a stored one read with its part tables, a
// new one the typeless defaults; then its name and state shown.
void LoadEquipmentDevice(HWND dialog) {
  schemora::DeviceDialogState& d = schemora::DeviceDialog();
  common::DeviceModelState& m = common::Devices();
  // Only a number above 0 is read from the store. A failed read takes the same branch as a new
  // device, so the dialog then shows the defaults and not a half-read record.
  if (d.device > 0 && ReadDeviceWorkRecord(common::Stores().fieldUnit, d.device, 1, 1) >= 0) {
    const DeviceWorkRecord& w = m.work;
    // The copy stops one byte short of the field and leaves that last byte as it was; it has to be
    // zero for a name of full length to end there.
    memcpy(d.name, w.deviceName, sizeof d.name - 1);
    // The combo knows the states 0 to 4, so a stored 7 is taken as 4.
    d.state = std::min<int>(w.flags[3], 4);
    d.typeNumber = w.typeReference;
    d.nominalNumber = w.nominalReference;
    memcpy(d.typeName, w.typeName, sizeof d.typeName - 1);
    memcpy(d.nominalText, w.nominalText, sizeof d.nominalText - 1);
  } else {
    // A new device starts from an empty record: the one of the device shown before holds its
    // placement, which the reset of the part tables leaves.
    memset(&m.work, 0, sizeof m.work);
    // Has to come after the memset, which would leave 0 here.
    m.work.panelPosition = -1;
    ResetDeviceWorkRecords(1, 1, 1);
    memcpy(d.typeName, m.work.typeName, sizeof d.typeName - 1);
    d.typeNumber = m.work.typeReference;
    d.nominalNumber = m.work.nominalReference;
  }
  // The state now equals what was just loaded, so changes noted for the device shown before no
  // longer apply.
  d.recordChanged = d.symbolPartsChanged = d.boxPartsChanged = 0;
  SetDlgItemTextA(dialog, kNameCombo, d.name);
  SendDlgItemMessageA(dialog, kStateCombo, CB_SETCURSEL, std::min(std::max(d.state, 0), 4), 0);
  SetDlgItemTextA(dialog, 1722, d.typeName);
  // The maker with its logo (4102, 4104), the attribute names and the nominal values.
  schemora::ShowDeviceTypeAndMaker(dialog);
  schemora::SetNominalDataLabels(dialog, m.work.attributeTexts, 1628, 1629, 1630);
  schemora::ShowNominalDataValues(dialog, m.work.nominalText);
  ShowSinglDeviceHeading(dialog);
  // partEnabled still belongs to the device shown before; CheckEquipmentNotPlaced, which the
  // callers run next, updates the button again with the new value.
  UpdateTypelessButton(dialog, EquipmentEntry().partEnabled);
}

void TakeListRow(HWND dialog, int row) {
  schemora::DeviceDialogState& d = schemora::DeviceDialog();
  // rowSlots leads from the list row to the entry in deviceList. A row outside the table or with a
  // negative slot has no device behind it and is refused with a beep.
  if (row < 0 || row >= DESIGNATION_GROUP_ITEMS || d.rowSlots[row] < 0) {
    MessageBeep(0);
    return;
  }
  const int entry = d.rowSlots[row];
  // Selecting the row already shown must not load the device again: that would throw away what was
  // typed since and repeat the message for a placed device.
  if (entry == d.currentListEntry) return;
  const DesignationGroupItem& item = d.deviceList[entry];
  d.currentListEntry = entry;
  d.device = item.device;
  // The designation in the list may fill its field without a terminator, so it is copied into a
  // buffer one byte longer before it is used as a string.
  char designation[sizeof item.designation + 1] = {0};
  memcpy(designation, item.designation, sizeof item.designation);
  snprintf(d.designation, sizeof d.designation, "%s", designation);
  // The number is what follows as many characters as the code has: code "KM" and designation
  // "KM12" give "12". The minimum keeps the pointer inside the text when the designation is the
  // shorter one; the number is then empty.
  const size_t code = std::min(strlen(d.designationCode), strlen(designation));
  snprintf(d.designationNumber, sizeof d.designationNumber, "%s", designation + code);
  SetDlgItemTextA(dialog, kNumberButton, d.designationNumber);
  LoadEquipmentDevice(dialog);
  CheckEquipmentNotPlaced(dialog);
}

// The order matters. RefreshEquipmentDevice fills the device list, so the columns must exist, and
// it ends in CheckEquipmentNotPlaced, which enables the trackbars by their handles and sets their
// positions, so InitEquipmentLabelControls has to create them first.
void InitEntryDialog(HWND dialog) {
  schemora::DeviceDialogState& d = schemora::DeviceDialog();
  SetDlgSysMenu(dialog);
  FillEquipmentStateCombo(GetDlgItem(dialog, kStateCombo), d.state);
  InitListControlColumns(dialog, Resources(), &SinglAparatListDesc(), kUserListIni);
  InitEquipmentLabelControls(dialog);
  schemora::FillPlanCodeList(dialog);
  schemora::SelectPlanSignCode(dialog);
  schemora::ShowDesignationWithCode(dialog);
  RefreshEquipmentDevice(dialog);
  CheckEquipmentSymbolControls(dialog);
  common::RegisterModuleToolTips(&EntryTips(), dialog, kEntryTips);
}

// The symbol's drawing read again and built with the mirror flags and the own line attributes;
// the highlighted preview at the placement is erased before and drawn again after.
void EntrySymbolChanged(HWND dialog) {
  // The erase goes over the drawing with the paste block as it stands, so it must run before the
  // block is rebuilt; with the new block it would miss the lines of the old symbol.
  RedrawPlacementSymbol(1, 0);
  LoadCurrentSymbolGraphics();
  BuildSymbolPasteBlock(CurrentSymbol().mirror);
  RedrawPlacementSymbol(1, 1);
  InvalidateRect(GetDlgItem(dialog, kLineSample), nullptr, TRUE);
}

// Another symbol chosen in the selection library, the preview erased meanwhile; the own line
// attributes stay as they are, and a refused choice keeps the symbol.
void ChangeEntrySymbol(HWND dialog) {
  EquipmentEntryState& e = EquipmentEntry();
  SymbolLineState& l = SymbolLines();
  RedrawPlacementSymbol(1, 0);
  // Copies taken before the picker runs and put back after it, whether a symbol was chosen or not,
  // so nothing the picker does to the line attributes lasts.
  const int32_t lineSet = l.workingLineSet;
  const LineStyleData style = l.workingStyle;
  const int chosen = ChooseSymbolWithPicker(dialog, 0, 0, 0);
  l.workingLineSet = lineSet;
  l.workingStyle = style;
  if (chosen) {
    // The number is kept twice: the entry state's copy goes into the stored record and switches
    // the label text of the sample, the other one belongs to the shared device dialog.
    e.symbol = CurrentSymbol().number;
    schemora::DeviceDialog().symbol = static_cast<int16_t>(e.symbol);
  }
  LoadCurrentSymbolGraphics();
  BuildSymbolPasteBlock(CurrentSymbol().mirror);
  RedrawPlacementSymbol(1, 1);
  InvalidateRect(GetDlgItem(dialog, kLineSample), nullptr, TRUE);
}

bool EntryDialogCommand(HWND dialog, int id, int code) {
  EquipmentEntryState& e = EquipmentEntry();
  schemora::DeviceDialogState& d = schemora::DeviceDialog();
  // Worked out anew for each command, since the current device can change between two of them. A
  // locked identity bars changes of the name, the type and the place, while symbol and label stay
  // open to change.
  const bool locked = common::IsDeviceIdentityLocked(common::CurrentDevice());
  switch (id) {
    case IDOK:
      // The OK button is disabled for a placed device through kPartControls; the test here holds
      // the same rule for an IDOK that arrives by another way.
      if (!e.partEnabled) {
        MessageBeep(0);
        return true;
      }
      if (!locked) {
        // Cleared in full first, so that no characters of a longer old name remain behind the
        // terminator of a shorter new one. With a locked identity the text in the combo is not
        // taken at all.
        memset(d.name, 0, sizeof d.name);
        GetDlgItemTextA(dialog, kNameCombo, d.name, sizeof d.name);
      }
      EndDialog(dialog, 1);
      return true;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return true;
    case kCodeList: {
      if (code != LBN_SELCHANGE) return true;
      const int i = static_cast<int>(SendDlgItemMessageA(dialog, kCodeList, LB_GETCURSEL, 0, 0));
      if (i < 0 || i >= common::Devices().codeCount) {
        MessageBeep(0);
        return true;
      }
      // At most three characters are copied into the cleared field, so the code is terminated even
      // when all three are used.
      memset(d.designationCode, 0, sizeof d.designationCode);
      memcpy(d.designationCode, common::Devices().codes[i].code, 3);
      schemora::SelectPlanSignCode(dialog);
      schemora::ShowDesignationWithCode(dialog);
      RefreshEquipmentDevice(dialog);
      return true;
    }
    case kCodeButton:
    case kNumberButton: {
      const int changed = id == kCodeButton ? EnterDeviceDesignationCode_Linova(dialog, id)
                                            : EnterDeviceDesignationNumber_Linova(dialog, id);
      // After a cancelled entry the device shown stays. Otherwise the check follows the load,
      // because the designation entered may belong to a device that is already placed.
      if (changed) {
        LoadEquipmentDevice(dialog);
        CheckEquipmentNotPlaced(dialog);
      }
      return true;
    }
    case kStateCombo:
      if (code == CBN_SELCHANGE) {
        const int state = static_cast<int>(SendDlgItemMessageA(dialog, kStateCombo, CB_GETCURSEL, 0, 0));
        // CB_GETCURSEL gives -1 when nothing is selected. The combo is then set back to the state
        // held, so the two never drift apart here.
        if (state < 0 || state > 4) {
          MessageBeep(0);
          SendDlgItemMessageA(dialog, kStateCombo, CB_SETCURSEL, d.state, 0);
        } else {
          d.state = state;
        }
      }
      return true;
    case kNameAdd:
    case kNameDelete: {
      if (locked) return true;
      int changed = 0;
      if (id == kNameAdd)
        AddComboTextToHistory(dialog, kNameCombo, kNameSection, kNameFile, 31, &changed);
      else
        DeleteComboTextFromHistory(dialog, kNameCombo, kNameSection, kNameFile, 31, &changed);
      return true;
    }
    case kTypeButton:
      if (locked || common::IsDevicePlacedInParts()) return true;
      if (schemora::SelectDeviceTypeFromMaster(dialog, 0, 0, 1)) {
        SetDlgItemTextA(dialog, 1722, d.typeName);
        UpdateTypelessButton(dialog, e.partEnabled);
      }
      return true;
    case kTypelessButtonId:
      if (locked || common::IsDevicePlacedInParts()) return true;
      // A typeless device gets its settings; a typed one is made typeless.
      if (common::CurrentDevice().typeReference <= 0) {
        if (schemora::ShowWithoutTypeDeviceSetBox(dialog)) SetDlgItemTextA(dialog, 1722, d.typeName);
      } else if (schemora::MakeDeviceTypeless(dialog) == 0) {
        SetDlgItemTextA(dialog, 1722, common::CurrentDevice().typeName);
        d.typeNumber = common::CurrentDevice().typeReference;
        d.nominalNumber = common::CurrentDevice().nominalReference;
      }
      UpdateTypelessButton(dialog, e.partEnabled);
      return true;
    case kPlaceButton: {
      // The chosen place and panel are where the device is filed; its code's devices listed anew.
      schemora::PlaceAndPanel chosen;
      if (locked || !ChooseSinglMountingPlace(dialog, &chosen)) return true;
      d.cellPlace = static_cast<int16_t>(chosen.place);
      d.cellPanel = static_cast<int16_t>(chosen.panel);
      RefreshEquipmentDevice(dialog);
      return true;
    }
    case kSaveTemplate:
    case kChooseTemplate:
      OpenLabelTemplateDialog(dialog, id == kChooseTemplate ? kTemplateChoosing : kTemplateSaving);
      return true;
    case kMatchedTemplate:
      e.templateNumber = MatchCurrentLabelTemplate(dialog);
      return true;
    case kNoTemplate:
      // The 0 stands only until the next label change, when LabelChanged matches the templates
      // again.
      e.templateNumber = 0;
      return true;
    case kOffsetXEdit:
    case kOffsetYEdit: {
      // While the user types, only the trackbars and step buttons follow. ShowOffsets is not
      // called, as it would replace the unfinished input: a typed "1" would at once turn into
      // "1.00" with the unit.
      if (code != EN_CHANGE || e.settingText) return true;
      char text[48] = {0};
      GetDlgItemTextA(dialog, id, text, sizeof text);
      if (TakeTypedLabelOffset(text, id == kOffsetXEdit ? &e.offsetX : &e.offsetY)) {
        SetLabelOffsetTrackbars(e.horizontal, e.vertical, e.offsetX, e.offsetY);
        EnableOffsetSteps(dialog);
        LabelChanged(dialog);
      }
      return true;
    }
    case kOffsetXPlus:
    case kOffsetXMinus:
    case kOffsetYPlus:
    case kOffsetYMinus: {
      double& offset = id == kOffsetXPlus || id == kOffsetXMinus ? e.offsetX : e.offsetY;
      if (StepLabelOffset(&offset, id == kOffsetXPlus || id == kOffsetYPlus ? 1 : -1)) {
        ShowOffsets(dialog);
        LabelChanged(dialog);
      }
      return true;
    }
    case kDirection: {
      // The button toggles between 0 and 90. Another direction goes to 0 first: from 45 one press
      // gives 0 and the next 90.
      const double direction = LabelDirection(e.labelBlock) != 0 ? 0.0 : 90.0;
      memcpy(e.labelBlock + kDirectionOffset, &direction, sizeof direction);
      ShowDirection(dialog);
      LabelChanged(dialog);
      return true;
    }
    case kTextAttributes: {
      DrawingSettingsBlock* s = Drawing();
      if (!s) return true;
      // The attribute dialog works on the host's current text style, so the label's style is lent
      // to it for the call and the user's own is put back after OK and cancel alike. The copy has
      // the length of the label block, which therefore must not be longer than TextStyleData.
      const TextStyleData kept = s->currentTextStyle;
      memcpy(&s->currentTextStyle, e.labelBlock, sizeof e.labelBlock);
      if (SetTextAttrib(dialog)) {
        memcpy(e.labelBlock, &s->currentTextStyle, sizeof e.labelBlock);
        ShowDirection(dialog);
        LabelChanged(dialog);
      }
      s->currentTextStyle = kept;
      return true;
    }
    case kMirrorXCheck:
    case kMirrorYCheck:
      // The bit is flipped and not read from the check box, so box and symbol agree only if the
      // box started from CheckEquipmentSymbolControls.
      CurrentSymbol().mirror ^= id == kMirrorXCheck ? kMirrorX : kMirrorY;
      EntrySymbolChanged(dialog);
      return true;
    case kOwnLine:
      SymbolLines().workingLineSet = IsDlgButtonChecked(dialog, kOwnLine) == BST_CHECKED ? 1 : 0;
      EntrySymbolChanged(dialog);
      return true;
    case kLineSample:
    case kLineChooser:
      if (ChooseSymbolLine(dialog)) EntrySymbolChanged(dialog);
      return true;
    case kFollowAngle:
      SymbolLines().stored.exampleRotate = IsDlgButtonChecked(dialog, kFollowAngle) == BST_CHECKED ? 1 : 0;
      InvalidateRect(GetDlgItem(dialog, kLabelSampleControl), nullptr, FALSE);
      return true;
    case kSymbolChange:
      ChangeEntrySymbol(dialog);
      return true;
    case kMakerProperties: {
      ManufacturerRef maker{};
      memcpy(&maker, common::CurrentDevice().typeSource, sizeof maker);
      GetQualifiedDataBase_Property(dialog, maker, 5, kMakerProperties);
      return true;
    }
    case kHelpButton: {
      char path[MAX_PATH] = {0};
      SetSystemHelpName("CoverPage", path, sizeof path);
      HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kHelpTopic));
      return true;
    }
    default:
      if (id >= kFirstAnchor && id <= kLastAnchor) {
        const int32_t anchor = id - kFirstAnchor;
        memcpy(e.labelBlock + kAnchorOffset, &anchor, sizeof anchor);
        // All the buttons are repainted, because the one chosen before has to lose its black fill.
        for (int a = 2050; a <= kLastAnchor; ++a) InvalidateRect(GetDlgItem(dialog, a), nullptr, FALSE);
        LabelChanged(dialog);
        return true;
      }
      return false;
  }
}

void TrackbarMoved(HWND dialog, HWND bar, int code, int position) {
  EquipmentEntryState& e = EquipmentEntry();
  // Positions during a drag are ignored; the offset follows once the thumb is released or the
  // movement ends. TB_ENDTRACK carries no position in the message, so the bar is asked for it.
  if (code != TB_THUMBPOSITION && code != TB_ENDTRACK) return;
  if (code == TB_ENDTRACK) position = static_cast<int>(SendMessageA(bar, TBM_GETPOS, 0, 0));
  if (bar == e.horizontal)
    e.offsetX = LabelOffsetFromTrackbarX(position);
  else if (bar == e.vertical)
    e.offsetY = LabelOffsetFromTrackbarY(position);
  else
    return;
  ShowOffsets(dialog);
  LabelChanged(dialog);
}

// The anchor buttons: each of 2051..2059 filled black for the current anchor, white otherwise.
void DrawAnchorButton(const DRAWITEMSTRUCT* item) {
  const int anchor = LabelAnchor(EquipmentEntry().labelBlock);
  const int id = static_cast<int>(item->CtlID);
  // While the device is placed elsewhere the unchosen buttons turn grey, and the current anchor
  // stays black. Button 2050 is no anchor and is filled white in both cases.
  const int stock = id == kFirstAnchor + anchor ? BLACK_BRUSH : (EquipmentEntry().partEnabled ? WHITE_BRUSH : GRAY_BRUSH);
  FillRect(item->hDC, &item->rcItem, static_cast<HBRUSH>(GetStockObject(id == 2050 ? WHITE_BRUSH : stock)));
}

}  // namespace

double LabelDirection(const uint8_t* block) {
  double direction = 0;
  memcpy(&direction, block + kDirectionOffset, sizeof direction);
  return direction;
}


// Made at the first call and shared by the dialog, the preview and the drawing. Opening the entry
// dialog resets it, so references stay valid but their values do not carry over.
EquipmentEntryState& EquipmentEntry() {
  static EquipmentEntryState state;
  return state;
}

// Called when the dialog opens and after the code or the place changed. The list is read before a
// number is proposed and the rows are filled, and the check comes last because it judges the
// device just loaded.
void RefreshEquipmentDevice(HWND dialog) {
  schemora::ReadCodeDevices();
  schemora::ProposeDeviceDesignationNumber(dialog, 1);
  FillSinglAparatList(dialog);
  LoadEquipmentDevice(dialog);
  CheckEquipmentNotPlaced(dialog);
}

bool CheckEquipmentNotPlaced(HWND dialog) {
  EquipmentEntryState& e = EquipmentEntry();
  // An empty text means the device is not placed yet; otherwise the text goes into the message
  // that tells the user why the controls are disabled.
  const std::string placed = EquipmentPlacedText(common::CurrentDevice());
  e.partEnabled = placed.empty();
  if (!e.partEnabled) StrovanBoxQuestion(dialog, Resources(), kEquipmentPlacedMessage, placed.c_str(), 16, 0);
  for (int id : kPartControls) EnableWindow(GetDlgItem(dialog, id), e.partEnabled ? TRUE : FALSE);
  // The name has a second condition, the locked identity, and is therefore handled apart from the
  // controls in the table.
  EnableWindow(GetDlgItem(dialog, kNameCombo), e.partEnabled && !common::IsDeviceIdentityLocked(common::CurrentDevice()));
  EnableWindow(e.horizontal, e.partEnabled ? TRUE : FALSE);
  EnableWindow(e.vertical, e.partEnabled ? TRUE : FALSE);
  // Shows the offsets and, through EnableOffsetSteps, applies the new partEnabled to the step
  // buttons.
  ShowOffsets(dialog);
  UpdateTypelessButton(dialog, e.partEnabled);
  return e.partEnabled;
}

INT_PTR CALLBACK EgyvonalasMegadDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitEntryDialog(dialog);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || n->idFrom != static_cast<UINT_PTR>(kEquipmentDeviceList) || n->code != LVN_ITEMCHANGED) return FALSE;
      const NMLISTVIEW* v = reinterpret_cast<const NMLISTVIEW*>(lParam);
      // The list reports each state change of a row, also losing the selection or gaining the
      // focus. Only the step from unselected to selected loads a device, so one click does not
      // load two.
      if ((v->uNewState & LVIS_SELECTED) && !(v->uOldState & LVIS_SELECTED)) TakeListRow(dialog, v->iItem);
      return TRUE;
    }
    default:
      if (EquipmentDialogMessage(dialog, message, wParam, lParam)) return TRUE;
      return common::FeedToolTips(&EntryTips(), dialog, message, wParam, lParam) ? TRUE : FALSE;
  }
}

bool EquipmentDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      return EntryDialogCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_HSCROLL:
    case WM_VSCROLL:
      TrackbarMoved(dialog, reinterpret_cast<HWND>(lParam), LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      const int id = static_cast<int>(wParam);
      if (id >= 2050 && id <= kLastAnchor) DrawAnchorButton(item);
      if (id == kLineSample) PaintSymbolLinePreview(item);
      if (id == kLabelSampleControl) {
        const EquipmentEntryState& e = EquipmentEntry();
        char label[64] = {0};
        // Without a symbol the sample is still drawn, but with an empty label. With one, the
        // designation is appended within the 64 bytes, leaving room for the terminator.
        if (e.symbol > 0) {
          AppendDeviceSign(label);
          strncat(label, schemora::DeviceDialog().designation, sizeof label - strlen(label) - 1);
        }
        DrawLabelSample(item, e.offsetX, e.offsetY, label, LabelSampleAngle());
      }
      return TRUE;
    }
    case WM_HELP:
      EntryDialogCommand(dialog, kHelpButton, 0);
      return true;
    default:
      return false;
  }
}

void InitEquipmentLabelControls(HWND dialog) {
  EquipmentEntryState& e = EquipmentEntry();
  // The templates have to be read before the match below can find one.
  ReadLabelTemplates();
  e.templateNumber = MatchCurrentLabelTemplate(dialog);
  LoadComboHistory(dialog, kNameCombo, kNameSection, kNameFile);
  // The limit of 31 characters is the one the add and delete calls of the name history use.
  SendDlgItemMessageA(dialog, kNameCombo, CB_LIMITTEXT, 31, 0);
  const LabelOffsetTrackbars bars = CreateLabelOffsetTrackbars(dialog, e.offsetX, e.offsetY);
  // The handles are kept because TrackbarMoved tells the two bars apart by them.
  e.horizontal = bars.horizontal;
  e.vertical = bars.vertical;
  ShowDirection(dialog);
}

// CheckDlgButton sends no click to the dialog, so setting the boxes here neither flips the mirror
// bits nor redraws the symbol.
void CheckEquipmentSymbolControls(HWND dialog) {
  CheckDlgButton(dialog, kMirrorYCheck, (CurrentSymbol().mirror & kMirrorY) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kMirrorXCheck, (CurrentSymbol().mirror & kMirrorX) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kOwnLine, SymbolLines().workingLineSet ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kFollowAngle, SymbolLines().stored.exampleRotate ? BST_CHECKED : BST_UNCHECKED);
}

void ShowEquipmentOffsets(HWND dialog) { ShowOffsets(dialog); }

// The label defaults come from the project settings and go back there when the user changed them
// and the device was stored. A plain symbol made equipment keeps its group until the device is
// stored: a failed store leaves it on the page as it was.
int OpenEquipmentEntryDialog(int placed, int plainSymbol, int symbol, double angle, double x, double y) {
  EquipmentEntryState& e = EquipmentEntry();
  // The reset also clears previewShown, without which the first drawing of the preview could be
  // skipped, and labelChanged, which must reflect this entry only.
  e = EquipmentEntryState();
  e.placed = placed != 0;
  e.plainSymbol = plainSymbol != 0;
  e.symbol = symbol;
  e.angle = angle;
  e.x = x;
  e.y = y;
  ProjectSettingsRecord* settings = ProjectSettings();
  if (settings) {
    // This is the style slot the free texts of the first kind use as well, so a changed label
    // written back after OK also becomes the style of those texts.
    memcpy(e.labelBlock, &settings->free_text_style_1, sizeof e.labelBlock);
    memcpy(&e.offsetX, &settings->equipment_label_offset_x, sizeof e.offsetX);
    memcpy(&e.offsetY, &settings->equipment_label_offset_y, sizeof e.offsetY);
  }
  // Taken before the dialog opens, so the equipment lands on the layer that was current at the
  // start.
  const int layer = CurrentLayer();
  schemora::DeviceDialogState& d = schemora::DeviceDialog();
  // The last code used is carried over the reset, which would lose it: three characters are saved
  // with a closing zero and then put back as both the proposed code and the last code.
  char lastCode[4] = {0};
  memcpy(lastCode, d.entry.lastCode, sizeof lastCode - 1);
  schemora::ResetDeviceDialogState();
  ReadGroupIndexTable(common::Stores().fieldUnit);
  memcpy(d.designationCode, lastCode, sizeof lastCode);
  memcpy(d.entry.lastCode, lastCode, sizeof lastCode);
  d.device = schemora::kDeviceBeingEntered;
  d.codeIndex = d.codeElement = d.slot = -1;
  d.symbol = static_cast<int16_t>(symbol);
  // A cancelled entry of a plain symbol (or of one not placed) gives the symbol back as it was.
  const CurrentSymbolState keptSymbol = CurrentSymbol();
  const int32_t keptLineSet = SymbolLines().workingLineSet;
  if (e.placed) RedrawPlacementSymbol(1, 1);
  // DialogBoxParamA gives -1 when the dialog cannot be created; as only 1 counts as OK, that is
  // treated like a cancel.
  const INT_PTR result =
      DialogBoxParamA(Resources(), "EgyvonalasMegadBox", MainWindow(), EgyvonalasMegadDlg, 0);
  DrawingDataAdress(1);
  // The highlighted preview has to go for either answer, before the symbol state is put back or
  // the final drawing is made. If none is shown, the call does nothing.
  RedrawPlacementSymbol(1, 0);
  if (result != 1) {
    if (e.plainSymbol || !e.placed) {
      CurrentSymbol() = keptSymbol;
      SymbolLines().workingLineSet = keptLineSet;
      LoadCurrentSymbolGraphics();
      BuildSymbolPasteBlock(keptSymbol.mirror);
      // The plain symbol shown again as it stands on the page.
      if (e.plainSymbol) RedrawPlacementSymbol(0, 1);
    }
    return 1;
  }

  const DrawingSettingsBlock* s = Drawing();
  // The record holds the angle without the view rotation: 90 on a view turned by 30 is stored as
  // 60. Only this local copy is reduced, because PlaceEquipmentDrawing subtracts the rotation from
  // e.angle itself.
  double stored = angle;
  if (s && s->rotationFlag) stored -= s->rotationAngle;
  schemora::DeviceDialogState::NewDeviceEntry& entry = d.entry;
  entry.value35 = static_cast<int16_t>(e.symbol);
  entry.value45 = static_cast<int16_t>(common::CurrentPlanPage());
  // The order x, y, angle, label offset x, label offset y is that of the record. The copy takes
  // the length of values47, which must not exceed these five doubles.
  const double placement[5] = {x, y, stored, e.offsetX, e.offsetY};
  memcpy(entry.values47, placement, sizeof entry.values47);
  memcpy(entry.block87, e.labelBlock, sizeof entry.block87);
  entry.labelTemplate = static_cast<uint8_t>(e.templateNumber);
  const SymbolLineState& l = SymbolLines();
  const int mirror = CurrentSymbol().mirror;
  // The mirror bits of the current symbol are translated one by one into the record's own flags
  // and joined with the own-line flag in a single byte.
  entry.bytes285[0] = static_cast<uint8_t>((l.workingLineSet ? kOwnLineFlag : 0) | ((mirror & kMirrorX) ? kMirrorXFlag : 0) |
                                           ((mirror & kMirrorY) ? kMirrorYFlag : 0));
  entry.bytes285[1] = static_cast<uint8_t>(l.workingStyle.LineColor);
  entry.bytes285[2] = 4;
  entry.bytes285[3] = 0;
  // Stored before anything is deleted or drawn, so a failed store adds no drawing without a device
  // and leaves the project settings unchanged.
  if (!StoreSinglPlacedDevice(0, 0, 0, 0, 1, CurrentSymbol().name)) return 1;
  if (e.plainSymbol) DeletePickedPlainSymbol();
  // The current panel (the plan state's place position and panel) named when it has no name yet.
  if (const PlanStateRecord* plan = PlanState())
    common::SetDefaultPanelName(common::PlaceAt(plan->place_number), plan->place_panel);
  if (e.labelChanged && settings) {
    memcpy(&settings->free_text_style_1, e.labelBlock, sizeof e.labelBlock);
    memcpy(&settings->equipment_label_offset_x, &e.offsetX, sizeof e.offsetX);
    memcpy(&settings->equipment_label_offset_y, &e.offsetY, sizeof e.offsetY);
    settings->change_marker = 1;
  }
  PlaceEquipmentDrawing(layer);
  return 0;
}

// Drawn only while the entry shows the preview: an erase takes back the last drawing, so that
// nothing is erased twice or before it was drawn.
void RedrawPlacementSymbol(int highlight, int draw) {
  EquipmentEntryState& e = EquipmentEntry();
  DrawingSettingsBlock* s = Drawing();
  // A second request to draw, or an erase with nothing shown, ends here.
  if (!s || e.modifying || (draw != 0) == e.previewShown) return;
  e.previewShown = draw != 0;
  double angle = e.angle;
  if (s->rotationFlag) angle -= s->rotationAngle;
  DrawingDataAdress(0);
  // The transform gets the addresses of the position and of the local angle; it is taken off again
  // with nulls before the function ends.
  SetTranszform(0, &e.x, &e.y, &angle);
  if (highlight) SetHighLight();
  // Mask 1 draws and 0 erases. It is set back to 1 below, since later drawing would otherwise
  // erase.
  set_draw_maszk(draw ? 1 : 0);
  ScreenON();
  // The block is pasted twice, under ScreenON and again under VirtON, with the same mask and
  // transform, so that an erase takes back both pastes of the drawing before it.
  PastePlaceDraw(1, 1, 0);
  ScreenOFF();
  VirtON();
  PastePlaceDraw(1, 1, 0);
  set_draw_maszk(1);
  if (highlight) SetDrawLight();
  SetTranszform(0, nullptr, nullptr, nullptr);
  DrawingDataAdress(1);
}

// Lends the current symbol the device and its designation, builds the graphics with the label,
// places the group and takes both off again. The entry state and the device dialog's state must
// still be those of the stored device.
void PlaceEquipmentDrawing(int layer) {
  const EquipmentEntryState& e = EquipmentEntry();
  const schemora::DeviceDialogState& d = schemora::DeviceDialog();
  CurrentSymbolState& c = CurrentSymbol();
  const int mirror = c.mirror;
  c.apparatus = d.device;
  c.designationOn = true;
  snprintf(c.designation, sizeof c.designation, "%s", d.designation);
  c.designationAt = {e.offsetX, e.offsetY};
  c.designationAngle = LabelDirection(e.labelBlock);
  // The copy takes the length of the style, so the label block must be at least that long.
  memcpy(&c.designationStyle, e.labelBlock, sizeof c.designationStyle);
  // Loaded only after the designation fields are set, so that the paste block is built with the
  // label.
  LoadCurrentSymbolGraphics();
  BuildSymbolPasteBlock(mirror);
  double angle = e.angle;
  const DrawingSettingsBlock* s = Drawing();
  if (s && s->rotationFlag) angle -= s->rotationAngle;
  PlaceSymbolGroup(kEquipmentGraphicType, {e.x, e.y}, angle, layer);
  // The next placement takes the plain symbol again.
  c.apparatus = 0;
  c.designationOn = false;
  // The graphics are rebuilt as well, because the paste block would otherwise still carry this
  // device's label into the next placement.
  LoadCurrentSymbolGraphics();
  BuildSymbolPasteBlock(mirror);
}

// Opens the entry for a symbol already positioned, so the preview shows from the start. The result
// is 0 after a cancelled entry too.
int CreateEquipmentAtPoint(int symbolNumber, double angle, const DrawPoint& point) {
  OpenEquipmentEntryDialog(1, 0, symbolNumber, angle, point.x, point.y);
  return 0;
}

}  // namespace linova
