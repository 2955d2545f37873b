// The bus-wire runs' tests on a hand-made bus-wire table: the connection commands' setting with
// the table's helpers of the bus-wire dialogs' tests.
#pragma once

#include "../connect_command_fixture.h"
#include "buswires/bus_wire_connect.h"
#include "libs/buswires/tests/bus_wire_table.h"

namespace schemoratest {

using buswirestest::DragOut;
using buswirestest::PressKey;

class BusWireTableFixture : public ConnectCommandFixture, public buswirestest::BusWireTableHelpers {
 protected:
  // The table's bus wire, not the grid's wire plane.
  using buswirestest::BusWireTableHelpers::Wire;

  void SetUp() override {
    ConnectCommandFixture::SetUp();
    ond->field_store_writable = 1;
    Clear();
  }
  void TearDown() override {
    buswires::BusWireSelection() = buswires::BusWireSelectionState();
    ConnectCommandFixture::TearDown();
  }
  // An empty table, a fresh selection and connection state and no calls recorded.
  void Clear() {
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    schemora::BusWireConnect() = schemora::BusWireConnectState();
    ClearTable();
  }
};

}  // namespace schemoratest
