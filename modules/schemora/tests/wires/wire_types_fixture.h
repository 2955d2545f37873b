// The setting of the wire type editors' tests: a plan wire table in a buffer of the test, built
// from a list of names (position p numbered p + 1, the first the base wire), and the messages
// shown.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <standin/call_log.h>
#include <testsupport/module_fixture.h>

#include "wires/plan_wire_table.h"
#include "wires/wire_templates.h"

namespace schemoratest {

// The plan wire table of the names: position p has number p + 1 and line style p; the first is
// the base wire.
inline void FillWireTypes(const std::vector<std::string>& names) {
  schemora::ResetPlanWireTable();
  for (size_t p = 0; p < names.size(); ++p) {
    schemora::InitWireTypeRecord(static_cast<int>(p));
    schemora::WireTypeRecord* r = schemora::WireTypeAt(static_cast<int>(p));
    memset(r->name, 0, sizeof r->name);
    strncpy(r->name, names[p].c_str(), 32);
    const LineStyleData line{static_cast<int32_t>(p), 7, 0};
    memcpy(&r->line_style, &line, sizeof line);
    r->base_flag = p == 0 ? 1 : 0;
  }
  schemora::SetWireTableCount(static_cast<int>(names.size()));
  schemora::WireTypes().current = 0;
  schemora::IndexPlanWireTypes();
}

class WireTypesFixture : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    buffer.assign(schemora::kPlanWireTableBytes, 0);
    schemora::WireTypes() = schemora::PlanWireTypes();
    schemora::WireTypes().buffer = buffer.data();
    schemora::WireTemplates() = schemora::WireTemplateSettings();
    settings.wire_line_style = LineStyleData{0, 7, 0};
    ond->field_store_writable = 1;
    standin::ClearCallLog();
  }
  void TearDown() override {
    schemora::FreeWireTypeUsage();
    schemora::WireTypes() = schemora::PlanWireTypes();
    ModuleFixture::TearDown();
  }

  void Types(const std::vector<std::string>& names) { FillWireTypes(names); }
  // The names in number order.
  std::vector<std::string> Names() {
    schemora::IndexPlanWireTypes();
    std::vector<std::string> out;
    const schemora::PlanWireTypes& t = schemora::WireTypes();
    for (int n = 1; n <= t.count; ++n) out.push_back(schemora::WireTypeAt(t.index[n])->name);
    return out;
  }
  schemora::WireTypeRecord& At(int position) { return *schemora::WireTypeAt(position); }
  std::string CurrentName() { return At(schemora::WireTypes().current).name; }
  int LineStyleOf(int position) {
    LineStyleData line;
    memcpy(&line, &At(position).line_style, sizeof line);
    return line.LineStyle;
  }

  // The ids of the messages shown, in order.
  std::vector<int> Messages() {
    std::vector<int> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      out.push_back(static_cast<int>(c.numbers[2]));
    return out;
  }
  int Beeps() {
    int n = 0;
    for (const std::string& s : standin::CallLog()) n += s.rfind("MessageBeep", 0) == 0;
    return n;
  }

  std::vector<uint8_t> buffer;
};

}  // namespace schemoratest
