#include "planappend/append_device_copy.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <initializer_list>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "blocks/block_device_insertion.h"
#include "cells/symbol_cell_marks.h"
#include "common/devices/device_model.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/designation_groups.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_host.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"
#include "records/ond.h"

namespace schemora {

namespace {

constexpr int kDeviceCopyCodeTableFull = 100;
constexpr int kDeviceCopyCodeNotAdvanced = 101;
constexpr int kDeviceCopyStopIcon = 16;
constexpr int kCodeGroupLevel = 2;
constexpr int kCodeGroupSegments = 2;
constexpr int kHighestScannedNumber = 256;
// "Típus nélkül"
const char kAppendTypeless[] = "T\xED" "pus n\xE9" "lk\xFC" "l";

bool DeviceCopyRunning() {
  const Ond* ond = TheOnd();
  return ond && ond->OperationRunFlag;
}

void StopDeviceCopy() {
  if (Ond* ond = TheOnd()) ond->OperationRunFlag = 0;
}

bool CodeCharacterAdvances(char c) {
  return (c >= '0' && c <= '8') || (c >= 'A' && c <= 'Y') || (c >= 'a' && c <= 'y');
}

// The first of c2, c1, c0 that holds `from` becomes `to`.
bool ReplaceCodeCharacter(char* c, char from, char to) {
  for (int i : {2, 1, 0})
    if (c[i] == from) {
      c[i] = to;
      return true;
    }
  return false;
}

void SetRecordText(char* field, size_t size, const char* text) {
  memset(field, 0, size);
  memcpy(field, text, strnlen(text, size - 1));
}

// The designation of the copied device for the cell's place and panel in its code group (the
// group items in memory): kept when "TervjelMarad" allows it on the first attempt, else the code
// with the lowest number no item of the group (of the cell's place, with "TervjelHelyek") has.
void ChooseCopiedDesignation(DeviceWorkRecord& w, const char* code, int place, int panel, bool first) {
  const PlanAppendSettings& options = AppendSettings().values;
  const common::DeviceModelState& m = common::Devices();
  if (options.keepDesignation && first) {
    bool clash = false;
    for (int i = 0; i < m.groupCount && i < DESIGNATION_GROUP_ITEMS && !clash; ++i)
      clash = strncmp(m.group[i].designation, w.designation, sizeof w.designation) == 0 && m.group[i].place == place &&
              m.group[i].panel == panel;
    if (!clash) return;
  }
  const size_t length = strlen(code);
  int candidate = 1;
  for (bool used = true; used;) {
    used = false;
    for (int i = 0; i < m.groupCount && i < DESIGNATION_GROUP_ITEMS; ++i) {
      const DesignationGroupItem& item = m.group[i];
      if (options.numberPerPlace && item.place != place) continue;
      if (strnlen(item.designation, sizeof item.designation) < length) continue;
      if (atoi(item.designation + length) != candidate) continue;
      used = true;
      break;
    }
    if (!used) break;
    // 256 taken: 257 without looking further.
    if (candidate == kHighestScannedNumber) {
      candidate = kHighestScannedNumber + 1;
      break;
    }
    ++candidate;
  }
  char designation[sizeof w.designation + 16];
  snprintf(designation, sizeof designation, "%s%-i", code, candidate);
  SetRecordText(w.designation, sizeof w.designation, designation);
}

// Gives the device its designation and its item in the code group (made when the code has none,
// the code advanced while its group is full). False when the copy has to end.
bool FileCopiedDevice(HWND owner, int unit, int device, int place, int panel) {
  common::DeviceModelState& m = common::Devices();
  DeviceWorkRecord& w = m.work;
  char code[sizeof w.designationCode] = {};
  memcpy(code, w.designationCode, sizeof code - 1);
  const int read = ReadGroupIndexTable(unit);
  if (read < 0) {
    if (read != -TABULON_ERROR_NO_ELEMENT && read != -TABULON_ERROR_NO_SEGMENT) return false;
    m.codeCount = 0;  // the plan has no code table yet
  }
  int group = 0;
  for (bool first = true;; first = false) {
    int index = -1;
    group = FindPlanSignCode(code, &index);
    if (group > 0) {
      if (ReadDeviceGroupItems(unit, group) < 0) return false;
      ChooseCopiedDesignation(w, code, place, panel, first);
    } else {
      if (m.codeCount >= DESIGNATION_CODES) {
        StrovanBoxQuestion(owner, Resources(), kDeviceCopyCodeTableFull, "", kDeviceCopyStopIcon, 0);
        return false;
      }
      int element = 0;
      if (DataBaseFirstEmpty(unit, kCodeGroupLevel, 1, &element) < 0 || element < 1 || element > DESIGNATION_CODES ||
          DataBaseSetSegmens(unit, kCodeGroupLevel, element, kCodeGroupSegments) < 0)
        return false;
      DesignationCodeEntry& entry = m.codes[m.codeCount++];
      entry.groupElement = static_cast<int16_t>(element);
      memset(entry.code, 0, sizeof entry.code);
      memcpy(entry.code, code, sizeof entry.code - 1);
      if (WriteGroupIndexTable(unit) < 0) return false;
      group = element;
      m.groupCount = 0;
      if (!(AppendSettings().values.keepDesignation && first)) {
        char designation[sizeof w.designation + 4];
        snprintf(designation, sizeof designation, "%s1", code);
        SetRecordText(w.designation, sizeof w.designation, designation);
      }
    }
    if (m.groupCount < DESIGNATION_GROUP_ITEMS) break;
    if (!AdvanceAppendDesignationCode(code)) {
      StrovanBoxQuestion(owner, Resources(), kDeviceCopyCodeNotAdvanced, code, kDeviceCopyStopIcon, 0);
      return false;
    }
    SetRecordText(w.designationCode, sizeof w.designationCode, code);
  }
  DesignationGroupItem& item = m.group[m.groupCount++];
  item.device = device;
  item.place = place;
  item.panel = panel;
  memset(item.designation, 0, sizeof item.designation);
  memcpy(item.designation, w.designation, sizeof item.designation - 1);
  return WriteDeviceGroupItems(unit, group) >= 0;
}

// The new page of a part on source page p, with o the page of the part the device is met on.
int CopiedPartPage(int p, int o, int pageBase) {
  const PlanAppendState& s = PlanAppend();
  int page = pageBase + 1;
  for (int q = o + 1; q <= p && q <= kAppendPages; ++q)
    if (q >= 1 && s.pageSelected[q - 1]) ++page;
  return page;
}

bool PageCopied(int p) { return p >= 1 && p <= kAppendPages && PlanAppend().pageSelected[p - 1]; }

// The parts on copied pages follow their pages (the cell's place and panel); the others are
// unplaced (a typed device keeps each part's type data), a box part with its terminal points.
void RepageCopiedParts(int device, int part, int box, int place, int panel, int pageBase) {
  common::DeviceModelState& m = common::Devices();
  const bool typed = m.work.typeReference > 0;
  int o = 0;
  if (part >= 1 && part <= DEVICE_SYMBOL_PARTS)
    o = box ? m.boxes.boxes[part - 1].pageNumber : m.parts.parts[part - 1].pageNumber;
  for (int j = 0; j < DEVICE_SYMBOL_PARTS; ++j) {
    DevicePartRecord& p = m.parts.parts[j];
    if (p.symbolNumber <= 0 || p.state <= 0) continue;
    if (PageCopied(p.pageNumber)) {
      p.pageNumber = static_cast<int16_t>(CopiedPartPage(p.pageNumber, o, pageBase));
      p.placeNumber = static_cast<int16_t>(place);
      p.panelNumber = static_cast<uint8_t>(panel);
      StoreSymbolPartGraphic(device, j);
    } else if (typed) {
      p.state = 0;
      p.placeNumber = 0;
      p.panelNumber = 0;
      p.pageNumber = p.column = p.row = 0;
    } else {
      memset(&p, 0, sizeof p);
    }
  }
  for (int j = 0; j < DEVICE_BOX_PARTS; ++j) {
    DeviceBoxPart& b = m.boxes.boxes[j];
    if (b.state <= 0) continue;
    if (PageCopied(b.pageNumber)) {
      b.pageNumber = static_cast<int16_t>(CopiedPartPage(b.pageNumber, o, pageBase));
      b.placeNumber = static_cast<int16_t>(place);
      b.panelNumber = static_cast<uint8_t>(panel);
      StoreBoxPartGraphic(device, j);
      continue;
    }
    memset(&b, 0, sizeof b);
    for (DeviceTerminalPoint& point : m.boxes.points)
      if (point.ownerBox == j + 1) point.ownerBox = point.side = point.position = 0;
  }
}

// A device of another facility: its type references name nothing here unless a maker names the
// type, and cost entries of its master data without a maker go.
void LeaveOtherFacilityData(DeviceWorkRecord& w) {
  if (w.typeSource[0] == 0 && w.typeReference > 0) {
    SetRecordText(w.typeName, sizeof w.typeName, kAppendTypeless);
    w.typeReference = w.nominalReference = -1;
    memset(w.typeSource, 0, sizeof w.typeSource);
    for (int j = 0; j < DEVICE_SUB_DEVICES; ++j)
      if (w.subTypeReferences[j] > 0) {
        SetRecordText(w.subTypeNames[j], sizeof w.subTypeNames[j], kAppendTypeless);
        w.subTypeReferences[j] = w.subSecondReferences[j] = -1;
      }
  }
  int count = 0;
  while (count < DEVICE_COST_ENTRIES && w.costAmounts[count] > 0) ++count;
  for (int i = 0; i < count;) {
    if (w.costSources[i][0] != 0 || w.costNumbers[i] <= 0) {
      ++i;
      continue;
    }
    for (int k = i; k + 1 < count; ++k) {
      w.costAmounts[k] = w.costAmounts[k + 1];
      memcpy(w.costCodes[k], w.costCodes[k + 1], sizeof w.costCodes[k]);
      memcpy(w.costNames[k], w.costNames[k + 1], sizeof w.costNames[k]);
      w.costNumbers[k] = w.costNumbers[k + 1];
      memcpy(w.costSources[k], w.costSources[k + 1], sizeof w.costSources[k]);
    }
    --count;
    w.costAmounts[count] = 0;
    memset(w.costCodes[count], 0, sizeof w.costCodes[count]);
    memset(w.costNames[count], 0, sizeof w.costNames[count]);
    w.costNumbers[count] = 0;
    memset(w.costSources[count], 0, sizeof w.costSources[count]);
  }
}

}  // namespace

// The block numbering advances a full code too, but moves the middle character where the first
// one is a '9', 'Z' or 'z'; a copied device advances that character itself, and tries the first
// character before the middle one for a plain step.
bool AdvanceAppendDesignationCode(char* code) {
  char c[3] = {code[0], code[0] ? code[1] : '\0', code[0] && code[1] ? code[2] : '\0'};
  if (c[1] == 0) {
    c[1] = 'A';
  } else if (c[2] == 0) {
    c[2] = 'A';
  } else if (CodeCharacterAdvances(c[2])) {
    ++c[2];
  } else if (CodeCharacterAdvances(c[0])) {
    ++c[0];
  } else if (CodeCharacterAdvances(c[1])) {
    ++c[1];
  } else if (!ReplaceCodeCharacter(c, '9', 'A') && !ReplaceCodeCharacter(c, 'Z', 'a') &&
             !ReplaceCodeCharacter(c, 'z', '0')) {
    return false;
  }
  memcpy(code, c, 3);
  code[3] = 0;
  return true;
}

void SetCellsToCopiedDevice(const DeviceRedirectTable* table, int device, int part, int box, int column, int row) {
  if (!table || device < 1 || device > kAppendDeviceNumbers) return;
  SetSymbolCellsDevice(column, row, device, part, table->newNumber[device - 1], part, box);
}

void CopyDeviceToTarget(HWND owner, int sourceUnit, DeviceRedirectTable* table, int device, int part, int box,
                        int column, int row, int pageBase) {
  if (!table || device < 1 || device > kAppendDeviceNumbers) return;
  const int unit = common::Stores().fieldUnit;
  const int n = NewDeviceElement();
  if (n <= 0) {
    StopDeviceCopy();
    return;
  }
  SetDeviceNumberTaken(n, 1);
  table->newNumber[device - 1] = static_cast<int16_t>(n);
  int border = 0, panel = 0;
  const int place = sheet::GetCellPlaceNumber(row * kGridColumns, column, &border, &panel);
  if (ReadDeviceWorkRecord(sourceUnit, device, 1, 1) < 0) {
    StopDeviceCopy();
    return;
  }
  DeviceWorkRecord& w = common::CurrentDevice();
  w.placeNumber = static_cast<int16_t>(place);
  w.panelNumber = static_cast<int16_t>(panel);
  if (!FileCopiedDevice(owner, unit, n, place, panel)) {
    StopDeviceCopy();
    return;
  }
  ResetDeviceRecordForCopy();
  // The parts are re-paged while the record still says whether the device is typed: another
  // facility's type references are let go only behind that.
  RepageCopiedParts(n, part, box, place, panel, pageBase);
  if (PlanAppend().otherFacility) LeaveOtherFacilityData(w);
  WriteDeviceWorkRecord(unit, n, 1, 1, 1);
  SetSymbolCellsDevice(column, row, device, part, n, part, box);
}

void ApplyDeviceRedirects(HWND owner, int sourceUnit, DeviceRedirectTable* table, int pageBase) {
  if (!table) return;
  DrawingDataAdress(0);
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      if (!DeviceCopyRunning()) break;
      if ((HaloOf(c, r) & (kHaloElement | kHaloOrigin)) != (kHaloElement | kHaloOrigin)) continue;
      const int part = CellPart(c, r), device = CellDevice(c, r);
      if (part < 1 || part > DEVICE_SYMBOL_PARTS || device < 1) continue;
      const int box = (LeirOf(c, r) & kLeirBox) ? 1 : 0;
      if (table->newNumber[device - 1] > 0)
        SetCellsToCopiedDevice(table, device, part, box, c, r);
      else
        CopyDeviceToTarget(owner, sourceUnit, table, device, part, box, c, r, pageBase);
    }
  DrawingDataAdress(1);
}

}  // namespace schemora
