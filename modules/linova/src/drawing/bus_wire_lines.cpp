// The bus-wire line (13606) and the change of a line's bus wire (10108): a bus-wire line is a line
// record of two points, horizontal or vertical, whose graphic type names its bus wire (14001 + the
// bus wire's slot); its name is not stored but drawn along it at each repaint.
#include <math.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "drawing_commands.h"
#include "drawing_kit.h"
#include "libs/buswires/bus_wire_dialogs.h"
#include "line_labels.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace linova {
namespace {

constexpr int kBusWireLineCommand = 13606;
constexpr int kBusWireChangeCommand = 10108;
constexpr int kBusWireFirstPointPrompt = 583;
constexpr int kBusWireSecondPointPrompt = 584;
constexpr int kBusWirePickLinePrompt = 590;
constexpr int kBusWirePickMode = 11;
constexpr int kNotABusWireLineMessage = 501;
// Slots 0 to 254 map to graphic types 14001 to 14255, the range the change command accepts as a
// bus-wire line.
constexpr int kFirstBusWireGraphicType = 14001;
constexpr int kLastBusWireGraphicType = 14255;
constexpr int kBusWireLineRecord = 2;
constexpr int kBusWireMessageLineText = 114;

// The line style the bus-wire line command found, put back when a step ends.
LineStyleData& SavedBusWireLineStyle() {
  // Kept between calls because the command runs as separate steps. It is valid only after
  // StartBusWireLineCommand has got past its dialog.
  static LineStyleData style;
  return style;
}

// Hands the style in use to the project settings, where the next start of the command picks it up.
// Drawing() must not be null here; the step checks that first.
void KeepBusWireLineStyle() {
  if (ProjectSettings()) TakeStyleIntoSlot(&ProjectSettings()->single_line_bus_wire_line_style, Drawing()->currentLineStyle);
}

void RestoreBusWireLineStyle() { Drawing()->currentLineStyle = SavedBusWireLineStyle(); }

void SetBusWireCommandBits(uint32_t bits) {
  // The bits are added to those already set, never cleared here.
  if (ApplDllVezMu* host = HostRecord()) host->menu_state_bits |= static_cast<int32_t>(bits);
}

constexpr uint32_t kBusWireLineCommandBits = (1u << 31) | (1u << 25) | 1u;

// The buffer as the bus-wire line record of the chosen bus wire on the current layer; the graphic
// type is the record's alone.
void WriteBusWireLine(bool draw) { WriteBufferedLine(kFirstBusWireGraphicType + ChosenBusWireIndex(), draw); }

// Any missing link on the way to the system state counts as messages off.
bool BusWireMessagesOn() {
  const Ond* ond = common::Module().ond;
  return ond && ond->system_state && ond->system_state->system_messages != 0;
}

}  // namespace

// Shared by both commands and returned by reference so that the dialog can work on it directly.
// Changing a line therefore also sets the bus wire from which the next line command starts.
int& ChosenBusWireIndex() {
  static int index = 0;
  return index;
}

// The larger distance decides the direction, and a tie gives a vertical line. From 10,20 a cursor
// at 50,30 gives 50,20, as 40 > 10; a cursor at 30,40 gives 10,40.
DrawPoint BusWireLineEnd(const DrawPoint& from, const DrawPoint& cursor) {
  if (fabs(from.x - cursor.x) > fabs(from.y - cursor.y)) return DrawPoint{cursor.x, from.y};
  return DrawPoint{from.x, cursor.y};
}

void StartBusWireLineCommand() {
  DrawingSettingsBlock* s = Drawing();
  if (!s) return;
  ProcessClear();
  PressedToolBar(kBusWireLineCommand);
  s->inputPointCount = 0;
  // Leaving here on Cancel needs no style restored, because the current style has not been
  // replaced yet.
  if (!buswires::ShowKorvezetekValasztBox(HostRecord() ? HostRecord()->main_window : nullptr, &ChosenBusWireIndex())) {
    EnabledToolBarAll();
    return;
  }
  // Must come before the project's bus-wire style is loaded, or the user's own line style would be
  // lost.
  SavedBusWireLineStyle() = s->currentLineStyle;
  if (const ProjectSettingsRecord* settings = ProjectSettings()) s->currentLineStyle = settings->single_line_bus_wire_line_style;
  ProcessItem(BusWireLineStep, nullptr, kBusWireFirstPointPrompt, ModuleResources(), 0);
  SetBusWireCommandBits(kBusWireLineCommandBits);
  CommandProcessing();
}

// Uses the same end function as the step, so the line shown while dragging is the one that gets
// written.
void BusWireLineRubber(int flags) { RubberSegmentFromLastPoint(flags, "030.025", BusWireLineEnd); }

// Runs after each input. ProcessClear drops the waiting step, so a path that goes on must register
// one again, directly or by restarting the command; the other paths end it.
void BusWireLineStep() {
  DrawingSettingsBlock* s = Drawing();
  DrawPoint point = {0, 0};
  const int code = GetPoint(&point);
  ProcessClear();
  MessageLine(kBusWireMessageLineText, nullptr);
  if (!s) return;
  if (code == DC_INPUT_POINT) {
    // Has to run while the bus-wire style is still current, before any restore.
    KeepBusWireLineStyle();
    SetWriteLayer(CurrentLayer());
    // Only the first point is in, so the same step is registered again, now with the rubber band.
    if (s->inputPointCount <= 1) {
      ProcessItem(BusWireLineStep, BusWireLineRubber, kBusWireSecondPointPrompt, ModuleResources(), 0);
      PressedToolBar(kBusWireLineCommand);
      SetBusWireCommandBits(kBusWireLineCommandBits | (1u << 20) | (1u << 8));
      CommandProcessing();
      return;
    }
    // The second point as the rubber band showed it: on the first point's horizontal or vertical.
    s->inputPoints[1] = BusWireLineEnd(s->inputPoints[0], s->inputPoints[s->inputPointCount - 1]);
    s->inputPointCount = 2;
    WriteBusWireLine(true);
    s->inputPointCount = 0;
    SingleLineRedrawHook(nullptr);
    // Restored before the restart, because the start saves the current style as the user's own;
    // otherwise the bus-wire style would be saved in its place.
    RestoreBusWireLineStyle();
    StartBusWireLineCommand();
    return;
  }
  if (code == DC_INPUT_FINISH) {
    if (s->inputPointCount > 1) WriteBusWireLine(false);
    s->inputPointCount = 0;
    RestoreBusWireLineStyle();
    return;
  }
  s->inputPointCount = 0;
  if (code == kRestartInput || code == kRestartOtherInput) {
    // In this order the project gets the bus-wire style and the drawing gets the user's back;
    // swapped, the user's style would go into the project settings.
    KeepBusWireLineStyle();
    RestoreBusWireLineStyle();
    StartBusWireLineCommand();
    return;
  }
  RestoreBusWireLineStyle();
  EnabledToolBarAll();
}

// Replaces the record by reading it into the buffer, deleting it and writing it again with the
// graphic type of busWire, on its old layer. A null style leaves the element's line style as read.
// When the record cannot be read, nothing is deleted.
void RewriteBusWireLine(char* record, int busWire, const LineStyleData* style) {
  DrawingSettingsBlock* s = Drawing();
  if (!s) return;
  // A dialog's line samples may have gone through the element buffer: the line is read again.
  DrawingDataAdress(1);
  if (!set_record_adress(record) || !record_data_read(kBusWireLineRecord)) return;
  const int layer = get_record_layer();
  CommandTypeChange();
  SetTranszform(0, nullptr, nullptr, nullptr);
  DeleteNextRecord();
  if (style) s->elementLineStyle = *style;
  s->writeGraphicType = kFirstBusWireGraphicType + busWire;
  SetWriteLayer(layer);
  record_write(kBusWireLineRecord);
  // Reset so that records written later do not carry the bus wire's graphic type.
  s->writeGraphicType = 0;
  set_draw_maszk(1);
  LineDraw(3);
}

void StartBusWireChangeCommand() {
  ProcessClear();
  PressedToolBar(kBusWireChangeCommand);
  ProcessItem(BusWireChangeStep, nullptr, kBusWirePickLinePrompt, ModuleResources(), kBusWirePickMode);
  CommandProcessing();
}

void BusWireChangeStep() {
  DrawPoint point = {0, 0};
  const int code = GetPoint(&point);
  ProcessClear();
  MessageLine(kBusWireMessageLineText, nullptr);
  // Any input other than a point ends the command.
  if (code != DC_INPUT_POINT) {
    EnabledToolBarAll();
    return;
  }
  PressedToolBar(kBusWireChangeCommand);
  const int type = IdSearchExistItem();
  // Another record type gives 0, which lies outside the bus-wire range, so the one range test
  // below rejects both cases.
  const int graphicType = type == kBusWireLineRecord ? GetGrafikType() : 0;
  if (graphicType >= kFirstBusWireGraphicType && graphicType <= kLastBusWireGraphicType) {
    // Points the dialog at the line's present bus wire: graphic type 14003 gives index 2.
    ChosenBusWireIndex() = graphicType - kFirstBusWireGraphicType;
    // Taken before the dialog opens, because the rewrite afterwards finds the line by this
    // address.
    char* record = get_record_adress(DC_ADDRESS_CURRENT);
    SetHighLight();
    LineDraw(3);
    SetDrawLight();
    SetHighLightElem();
    const int chosen =
        buswires::ShowKorvezetekValasztBox(HostRecord() ? HostRecord()->main_window : nullptr, &ChosenBusWireIndex());
    // The highlight is taken off before the answer is tested, so Cancel and OK both leave the line
    // drawn normally.
    SetHighLightElemAdress(nullptr);
    LineDraw(3);
    if (!chosen) {
      EnabledToolBarAll();
      return;
    }
    RewriteBusWireLine(record, ChosenBusWireIndex(), nullptr);
    SingleLineRedrawHook(nullptr);
    // Started again so that several lines can be changed one after another.
    StartBusWireChangeCommand();
    return;
  }
  // With messages on, Cancel in the box ends the command and any other answer lets the user pick
  // again; with messages off there is a beep and the pick starts again.
  if (BusWireMessagesOn()) {
    if (StrovanBoxQuestion(HostRecord() ? HostRecord()->main_window : nullptr, ModuleResources(),
                           kNotABusWireLineMessage, "", 16, 1) == IDCANCEL) {
      EnabledToolBarAll();
      return;
    }
  } else {
    MessageBeep(0);
  }
  StartBusWireChangeCommand();
}

}  // namespace linova
