// The single-line module's table of commands and its window procedure (internal to the module: the
// entry puts it into the host's slot). The rows, their pre-steps and the page-service handlers are
// the drawing modules' frame's (libs/drawmodule/).
#include <string.h>

#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/messages.h>

#include "common/entry/module_hooks.h"
#include "common/entry/module_open.h"
#include "common/lists/example_window.h"
#include "common/pages/page_manager.h"
#include "libs/singleline/aparattable/aparat_box.h"
#include "libs/singleline/drawing/block_move.h"
#include "libs/singleline/drawing/drawing_commands.h"
#include "libs/singleline/drawing/drawing_kit.h"
#include "equipment_steps.h"
#include "libs/singleline/labels/label_commands.h"
#include "libs/singleline/wiretable/wire_table.h"
#include "libs/buswires/bus_wire_list_dialog.h"
#include "libs/drawmodule/common_rows.h"
#include "libs/drawmodule/module_window.h"
#include "libs/drawmodule/page_rows.h"
#include "libs/singleline/build.h"
#include "linova_state.h"
#include "module_frame.h"
#include "libs/singleline/places/place_entry.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "libs/singleline/symbols/symbol_placement.h"

namespace linova {
namespace {

using drawmodule::Command;
using drawmodule::CommandEntry;
using drawmodule::CommandResult;
using drawmodule::Consumed;
using P = drawmodule::PreSteps;
using namespace drawmodule;  // the page-service handlers

constexpr unsigned kZero = drawmodule::kStepDesignationClearZero;
constexpr int kFieldSheet = 4;
constexpr int kFacilitySheet = 8;
constexpr uint8_t kNoField = 255;

CommandResult HelpCommand(const Command&) {
  if (singleline::TheBuild().helpCommandOpensHelp) drawmodule::OpenModuleHelp(LinovaBinding());
  return Consumed();
}

CommandResult AboutCommand(const Command& c) {
  const singleline::Build& build = singleline::TheBuild();
  BoxAbout(c.window, Resources(), build.aboutTitleString, build.aboutText);
  return Consumed();
}

CommandResult LogViewerCommand(const Command& c) {
  common::OnLogViewerGoTo(reinterpret_cast<const char*>(c.lParam), singleline::TheBuild().logModuleCode);
  return Consumed(1);
}

// The facility's base sheet after the drawing settings were accepted: the host's page drawing
// descriptor is renewed from the drawing, takes the sheet's width and height when the width
// changed, and a descriptor that changed marks the page changed. (The descriptor's sheet codes,
// margins, size name and flag word have no place in the layouts kept here; they stay as the host
// left them.)
void TakeBaseSheetSize() {
  ApplDllVezMu* host = Host();
  DrawingPageDescriptor* descriptor = host ? static_cast<DrawingPageDescriptor*>(host->page_drawing_descriptor) : nullptr;
  if (!descriptor || !host->drawing_size) return;
  const DrawingPageDescriptor before = *descriptor;
  SetOriginalDrawingSTROVANDataPage(descriptor);
  const DrawingSizeBlock& size = *host->drawing_size;
  if (descriptor->sheetWidth != size.sheetWidth) {
    descriptor->sheetWidth = size.sheetWidth;
    descriptor->sheetHeight = size.sheetHeight;
  }
  if (memcmp(descriptor, &before, sizeof before) != 0) common::SetDrawingChanged(true);
}

// 1007: the drawing size of a field's page, or of the facility's base sheet (where the build has
// one).
CommandResult DrawingSizeCommand(const Command&) {
  const ProjectSettingsRecord* settings = Settings();
  if (singleline::TheBuild().fieldSheetSizeOnly || (settings && settings->current_field != kNoField)) {
    SetDrawing(MainWindow(), kFieldSheet);
    return Consumed();
  }
  if (SetDrawing(MainWindow(), kFacilitySheet) == 0) return Consumed();
  TakeBaseSheetSize();
  char size[14] = {0};
  WriteDrawigSizeText(size, sizeof size);
  SetWindowTotal();
  return Consumed();
}

// 13605: the line buffer emptied, then the connection line.
CommandResult ConnectionLineCommand(const Command&) {
  if (DrawingSettingsBlock* s = Drawing()) s->inputPointCount = 0;
  StartConnectionLineCommand();
  return Consumed();
}

// 13606: the line buffer emptied by the start, then the bus-wire choice and the line.
CommandResult BusWireLineCommand(const Command&) {
  StartBusWireLineCommand();
  return Consumed();
}

// 10108: the bus wire of a picked bus-wire line changed.
CommandResult BusWireChangeCommand(const Command&) {
  StartBusWireChangeCommand();
  return Consumed();
}

// 10034: the field's bus-wire list on the bus wire the bus-wire commands draw with.
CommandResult BusWireListCommand(const Command&) {
  buswires::BusWireListCommand(&ChosenBusWireIndex());
  return Consumed();
}

// 13607 and 13608: free texts of the first and the second kind.
CommandResult FreeTextCommand(const Command& c) {
  StartFreeTextCommand(c.id == 13608 ? 2 : 1);
  return Consumed();
}

// 13612 and 13613: field frames and borders with their labels, the mode from the keys held.
CommandResult FieldLabelCommand(const Command& c) {
  StartFieldLabelCommand(c.id, 1);
  return Consumed();
}

// 13614: point marks.
CommandResult PointMarkCommand(const Command&) {
  StartPointMarkCommand();
  return Consumed();
}

// 13609 and 13610: the location label and the bus-wire label.
CommandResult LocationLabelCmd(const Command&) {
  LocationLabelCommand();
  return Consumed();
}
CommandResult BusWireLabelCmd(const Command&) {
  BusWireLabelCommand();
  return Consumed();
}

// 13611: the main apparatus tables.
CommandResult MainAparatTableCmd(const Command&) {
  MainAparatTableCommand();
  return Consumed();
}

// 10554: the wire table of the plan's wire types.
CommandResult WireTableCmd(const Command&) {
  PlaceWireTableCommand();
  return Consumed();
}

// 325: a block of the page moved on the page or to another page.
CommandResult BlockMoveCommand(const Command&) {
  StartBlockMoveCommand();
  return Consumed();
}

// 13601..13604: the equipment commands.
CommandResult EquipmentPlaceCommand(const Command&) {
  StartEquipmentPlaceCommand();
  return Consumed();
}
CommandResult EquipmentModifyCommand(const Command&) {
  StartEquipmentModifyCommand();
  return Consumed();
}
CommandResult EquipmentDeleteCommand(const Command&) {
  StartEquipmentDeleteCommand();
  return Consumed();
}
CommandResult EquipmentListCommand(const Command&) {
  ShowEquipmentListDialog();
  return Consumed();
}

// 13014: plain single-line symbols.
CommandResult SingleLineSymbolCommand(const Command&) {
  PlaceSymbolCommand(5);
  return Consumed();
}

// 10014: the location entry; 22029: the designation list.
CommandResult LocationEntryCommand(const Command&) {
  SinglPlaceEntryCommand();
  return Consumed();
}
CommandResult DesignationListCommand(const Command&) {
  ShowSinglTervListaModBox();
  return Consumed();
}

const CommandEntry kTable[] = {
    {103, 103, P::D, 0, 0, HelpCommand, "module help"},
    {325, 325, P::A, kZero, 0, BlockMoveCommand, "block move between pages"},
    {1007, 1007, P::T, kStepNoDesignationClear, 0, DrawingSizeCommand, "drawing size"},
    {2051, 2051, P::D, 0, 0, LogViewerCommand, "log viewer position"},
    {10014, 10014, P::B, 0, 0, LocationEntryCommand, "location entry"},
    {10034, 10034, P::B, 0, 0, BusWireListCommand, "bus-wire list \"KorvezetekListaBox\""},
    {10108, 10108, P::A, kZero, 0, BusWireChangeCommand, "change the bus wire of a line"},
    {10554, 10554, P::A, kZero, 0, WireTableCmd, "single-line wire table"},
    {13014, 13014, P::A, kZero, 0, SingleLineSymbolCommand, "single-line symbol placement"},
    {13601, 13601, P::A, kZero, 0, EquipmentPlaceCommand, "new single-line equipment"},
    {13602, 13602, P::A, kZero, 0, EquipmentModifyCommand, "modify single-line equipment"},
    {13603, 13603, P::A, kZero, 0, EquipmentDeleteCommand, "delete single-line equipment"},
    {13604, 13604, P::C, kZero, 0, EquipmentListCommand, "equipment list \"EgyvonalasListaBox\""},
    {13605, 13605, P::A, kZero, 0, ConnectionLineCommand, "connection line"},
    {13606, 13606, P::A, kZero, 0, BusWireLineCommand, "bus-wire line"},
    {13607, 13608, P::A, kZero, 0, FreeTextCommand, "free text"},
    {13609, 13609, P::A, kZero, 0, LocationLabelCmd, "location label \"SzerBelyegBox\""},
    {13610, 13610, P::A, kZero, 0, BusWireLabelCmd, "bus-wire label \"KorvezetekBelyegBox\""},
    {13611, 13611, P::A, kZero, 0, MainAparatTableCmd, "main apparatus table \"MainAparatBox\""},
    {13612, 13613, P::A, kZero, 0, FieldLabelCommand, "field frame and field border"},
    {13614, 13614, P::A, kZero, 0, PointMarkCommand, "point mark"},
    {22029, 22029, P::B, 0, 0, DesignationListCommand, "plan device list \"TervListaModBox\""},
    {32121, 32121, P::D, 0, 0, AboutCommand, "About box"},
};
constexpr int kRowCount = sizeof kTable / sizeof kTable[0];

HMENU MenuBar() { return State().menuBar; }
HMENU ModuleMenu() { return State().menu; }
const char* HelpPath() { return State().helpPath; }
void UpdateMenu(int) { UpdateSingleLineMenu(); }

}  // namespace

const drawmodule::Binding& LinovaBinding() {
  static const drawmodule::Binding binding = {
      {kTable, kRowCount, nullptr, 0, &drawmodule::PageAndMarkerRows()},
      ReleaseModuleOnClose, UpdateMenu, MenuBar, ModuleMenu, HelpPath, nullptr, false};
  return binding;
}

// The scroll bars' messages go to the embedded example "BoxExample" while a dialog shows it (it
// takes the focus), to the host otherwise.
LRESULT SingleLineWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HSCROLL || message == WM_VSCROLL) {
    if (HWND example = common::example::BoxExample().window) {
      SetFocus(example);
      return 0;
    }
  }
  return drawmodule::ModuleWindowProc(LinovaBinding(), window, message, wParam, lParam);
}

}  // namespace linova
