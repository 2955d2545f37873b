// The device tests' setting: the module entered for its commands over the frame's facility (field
// 1 with its store open), devices stored with the system's own writers and filed in their
// designation groups, and the beeps and element checks the tests read.
#pragma once

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <standin/call_log.h>
#include <standin/fault.h>
#include <tabulon.h>

#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/frame_fixture.h"

namespace schemoratest {

class DeviceStoreFixture : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    common::Devices() = common::DeviceModelState();
    schemora::ResetDeviceDialogState();
  }
  void TearDown() override {
    schemora::FreeDevicePartBackups();
    schemora::ResetDeviceDialogState();
    common::Devices() = common::DeviceModelState();
    FrameFixture::TearDown();
  }

  static int Unit() { return common::Stores().fieldUnit; }

  // The current device's terminal points from `firstPoint` on (one of them) made those of its
  // sub-device 0, of type 7, with the prefix.
  static void OneSubDevicePoint(int firstPoint, const char* prefix) {
    DeviceWorkRecord& w = common::CurrentDevice();
    w.subTypeReferences[0] = 7;
    w.subFirstPoint = static_cast<int16_t>(firstPoint);
    w.subPointCounts[0] = 1;
    snprintf(w.subPrefixes[0], sizeof w.subPrefixes[0], "%s", prefix);
  }

  // A device with `parts` symbol parts placed on page 1 at (10 + 10 i, 5), at place 1 panel 2,
  // symbol 3 + i, captions "part n"; filed under its code (the group's element = the code's
  // position + 1, made when new).
  void StoreDevice(int device, const char* code, const char* designation, int parts, bool typed = true) {
    common::Devices() = common::DeviceModelState();
    DeviceWorkRecord& w = common::CurrentDevice();
    snprintf(w.designation, sizeof w.designation, "%s", designation);
    snprintf(w.designationCode, sizeof w.designationCode, "%s", code);
    w.typeReference = static_cast<int16_t>(typed ? 12 : -1);
    w.symbolPartCount = static_cast<int16_t>(parts);
    w.subFirstPart = static_cast<int16_t>(parts);
    w.placeNumber = 1;
    w.panelNumber = 2;
    w.panelPosition = -1;  // no panel position; the panel number as a stored device has it
    w.panelByte = 2;
    for (int i = 0; i < parts; ++i) {
      DevicePartRecord& p = common::CurrentParts().parts[i];
      p.symbolNumber = static_cast<int16_t>(3 + i);
      p.state = 2;
      p.placeNumber = 1;
      p.panelNumber = 2;
      p.pageNumber = 1;
      p.column = static_cast<int16_t>(10 + 10 * i);
      p.row = 5;
      p.placedIndex = static_cast<uint8_t>(i + 1);
      snprintf(p.connectionList, sizeof p.connectionList, "part %i", i + 1);
    }
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), device, 1, 1, 1), 0);
    FileDevice(device, code, designation, 1, 2);
  }

  void FileDevice(int device, const char* code, const char* designation, int place, int panel) {
    common::DeviceModelState& s = common::Devices();
    ReadGroupIndexTable(Unit());
    int index = 0;
    while (index < s.codeCount && strcmp(s.codes[index].code, code) != 0) ++index;
    if (index == s.codeCount) {
      s.codes[index] = DesignationCodeEntry();
      s.codes[index].groupElement = static_cast<int16_t>(NextGroupElement());
      snprintf(s.codes[index].code, sizeof s.codes[index].code, "%s", code);
      ++s.codeCount;
      ASSERT_GE(WriteGroupIndexTable(Unit()), 0);
    }
    const int element = s.codes[index].groupElement;
    ReadDeviceGroupItems(Unit(), element);
    DesignationGroupItem& item = s.group[s.groupCount++];
    item.device = device;
    item.place = place;
    item.panel = panel;
    snprintf(item.designation, sizeof item.designation, "%s", designation);
    ASSERT_GE(WriteDeviceGroupItems(Unit(), element), 0);
  }
  int NextGroupElement() { return ++groupElements; }

  // The devices of the code's group as stored (0 for a cleared item); empty without the code.
  std::vector<int> GroupDevices(const char* code) {
    std::vector<int> out;
    common::DeviceModelState& s = common::Devices();
    if (ReadGroupIndexTable(Unit()) < 0) return out;
    for (int i = 0; i < s.codeCount; ++i)
      if (strcmp(s.codes[i].code, code) == 0) {
        ReadDeviceGroupItems(Unit(), s.codes[i].groupElement);
        for (int k = 0; k < s.groupCount; ++k)
          if (s.group[k].device) out.push_back(s.group[k].device);
      }
    return out;
  }

  bool ElementExists(int device) {
    int count = 0;
    return DataBaseGetSegmens(Unit(), DEVICE_LEVEL, device, &count, nullptr, 0) >= 0 && count > 0;
  }

  int Beeps() {
    int n = 0;
    for (const std::string& s : standin::CallLog()) n += s.rfind("MessageBeep", 0) == 0;
    return n;
  }

  // The current device's records as bytes, to compare before and after.
  static std::string Snapshot() {
    const common::DeviceModelState& s = common::Devices();
    std::string bytes(reinterpret_cast<const char*>(&s.work), sizeof s.work);
    bytes.append(reinterpret_cast<const char*>(&s.parts), sizeof s.parts);
    return bytes.append(reinterpret_cast<const char*>(&s.boxes), sizeof s.boxes);
  }

  int groupElements = 0;
};

}  // namespace schemoratest
