// The user's label template file "EgyvonalSablon.Sta" (any length and bytes): read into the working
// copy as the equipment dialogs read it, matched against the label of a device record, and every
// template number a device record can carry (byte 277, 0..255) applied as the refresh applies it.
// A refused file is reported once and leaves no templates; the table stays within its 26 items and
// only a number within the count applies a template.
#include <stdlib.h>
#include <string.h>

#include <hubrix_double.h>

#include "common/devices/device_records.h"
#include "libs/singleline/equipment/equipment_entry.h"
#include "libs/singleline/equipment/label_templates.h"
#include "facility_stores.h"
#include "fuzz_support.h"

namespace {

const char kRelative[] = "ZarvoWin32/UserSettings/EgyvonalSablon.Sta";

using fuzz::Expect;

void AttachWithRoot() {
  fuzzfacility::Attach();
  ApplDllVezMu* host = common::Module().host;
  memset(host->install_root, 0, sizeof host->install_root);
  strcpy(host->install_root, "C:\\");
}

// A table of n templates, template i at offsets (i, -i) with byte 20 of its text block i + 1.
linova::LabelTemplateTable SeedTable(int n) {
  linova::LabelTemplateTable t;
  memset(&t, 0, sizeof t);
  t.count = n;
  t.current = n > 0 ? n - 1 : -1;
  for (int i = 0; i < n; ++i) {
    uint8_t block[linova::kLabelTextBlockBytes] = {0};
    block[20] = static_cast<uint8_t>(i + 1);
    t.items[i] = linova::MakeLabelTemplateItem(i, -i, block);
  }
  return t;
}

DeviceWorkRecord& Device() {
  static DeviceWorkRecord device;
  return device;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttachWithRoot();
  hubrix_double::Reset();
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  linova::LabelTemplates() = linova::LabelTemplateState();
  const int read = linova::ReadLabelTemplates();
  const size_t refusals = hubrix_double::CallsOf("SystemLogMap").size();
  const linova::LabelTemplateTable& t = linova::LabelTemplates().working;
  Expect(read == 1 ? refusals == 0 : read == -1 && refusals == 1 && t.count == 0);
  Expect(t.count >= 0 && t.count <= linova::kLabelTemplateCount);
  Expect(t.current >= -1 && t.current < (t.count > 0 ? t.count : 0));

  // A device whose label is the last template's, or none when the table is empty.
  DeviceWorkRecord& device = Device();
  memset(&device, 0, sizeof device);
  linova::EquipmentEntryState& e = linova::EquipmentEntry();
  e = linova::EquipmentEntryState();
  if (t.count > 0) {
    const linova::LabelTemplateItem& last = t.items[t.count - 1];
    memcpy(&e.offsetX, &last.offsetX, sizeof e.offsetX);
    memcpy(&e.offsetY, &last.offsetY, sizeof e.offsetY);
    memcpy(e.labelBlock, last.textBlock, sizeof e.labelBlock);
  }
  const int number = linova::MatchCurrentLabelTemplate(nullptr);
  Expect(number >= 0 && number <= t.count);
  // The label found again, unless the template's zero bytes are not zero or its offsets are no
  // numbers (whose bits a copy may change).
  bool comparable = t.count > 0 && e.offsetX == e.offsetX && e.offsetY == e.offsetY;
  for (int i = 0; comparable && i < static_cast<int>(sizeof t.items[0].zero); ++i)
    comparable = t.items[t.count - 1].zero[i] == 0;
  Expect(!comparable || number > 0);

  for (int n = 0; n <= 255; ++n) {
    device.labelTemplate = static_cast<uint8_t>(n);
    const bool applied = linova::ApplyDeviceLabelTemplate(t, &device);
    Expect(!applied || (n >= 1 && n <= t.count));
    if (n >= 1 && n <= t.count)
      Expect(memcmp(device.labelTextStyle, t.items[n - 1].textBlock, sizeof device.labelTextStyle) == 0);
  }
  return 0;
}

// Files as the module's writer leaves them: no templates, three, all 26.
void WriteSeeds(fuzz::Seeds& seeds) {
  AttachWithRoot();
  const struct {
    const char* name;
    int count;
  } tables[] = {{"empty.Sta", 0}, {"three.Sta", 3}, {"twenty_six.Sta", 26}};
  for (const auto& table : tables) {
    const std::string path = linova::LabelTemplateFilePath();
    fuzz::MakeFolder("ZarvoWin32/UserSettings");
    if (!linova::WriteLabelTemplatesTo(path.c_str(), SeedTable(table.count))) abort();
    seeds.push_back({table.name, fuzz::ReadFile(kRelative)});
  }
}
