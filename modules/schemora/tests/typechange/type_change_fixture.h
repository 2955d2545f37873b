// The type change tests' device: T1 (code "T") with two parts whose cells are marked on page 1,
// and the type change session set up over it towards type 6 "TYPE-6".
#pragma once

#include <string.h>

#include <initializer_list>

#include "cells/symbol_cell_marks.h"
#include "devices/device_store_fixture.h"
#include "libs/devicedialogs/device_type_change.h"
#include "libs/sheet/logical_page_store.h"
#include "libs/sheet/symbol_cells.h"
#include "typechange/type_change_images.h"

namespace schemoratest {

class TypeChangeFixture : public DeviceStoreFixture {
 protected:
  // T1 stored with its two parts marked in their cells and page 1 saved, read back as the work
  // record; the session's source taken from it and its target type 6 "TYPE-6" (nominal 1) with
  // the symbols given, part number 2 and the symbol sequence on (the settings outlive the
  // session); the field's devices collected and matched.
  void MatchT1Against(std::initializer_list<int16_t> targetSymbols) {
    StoreDevice(1, "T", "T1", 2);
    for (int i = 0; i < 2; ++i) {
      const DevicePartRecord& p = common::CurrentParts().parts[i];
      schemora::MarkSymbolCell(1, i + 1, 1, 0, 0, 0, p.column, p.row);
    }
    ASSERT_EQ(sheet::SaveLogicalPage(1), sheet::kStoreDone);
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
    schemora::TypeChangeSession& s = schemora::TypeChange();
    schemora::FillSourceImageFromDevice(s.source, -1);
    memset(&s.target, 0, sizeof s.target);
    s.target.typeNumber = 6;
    s.target.nominalNumber = 1;
    strcpy(s.target.typeName, "TYPE-6");
    s.target.symbolPartCount = static_cast<int16_t>(targetSymbols.size());
    int k = 0;
    for (int16_t symbol : targetSymbols) s.target.symbols[k++] = symbol;
    s.partNumber = 2;
    s.symbolSequence = 1;
    ASSERT_TRUE(schemora::CollectTypeChangeDevices(s, Unit()));
    schemora::MatchTypeChangeEntries(s, false);
  }
};

}  // namespace schemoratest
