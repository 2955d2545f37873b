// The equipment label templates (see label_templates.h).
#include "libs/singleline/equipment/label_templates.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/user_ini.h"
#include "common/base/whole_file.h"
#include "libs/singleline/drawing/drawing_kit.h"
#include "libs/singleline/equipment/equipment_entry.h"

namespace linova {
namespace {

constexpr int kTemplateWriteFailedLine = 25;
constexpr int kNoTemplateRadio = 4004, kMatchedTemplateRadio = 4005;
constexpr int kSaveTemplateButton = 4006, kChooseTemplateButton = 4007;

}  // namespace

LabelTemplateState& LabelTemplates() {
  static LabelTemplateState state;
  return state;
}

std::string LabelTemplateFilePath() {
  char path[MAX_PATH] = {0};
  common::UserSettingsFilePath(kLabelTemplateFileName, path, sizeof path);
  return path;
}

void NormalizeLabelTemplateTable(LabelTemplateTable* table) {
  if (table->count < 0) table->count = 0;
  if (table->count > kLabelTemplateCount) table->count = kLabelTemplateCount;
  if (table->count == 0 || table->current < -1) table->current = -1;
  if (table->current >= table->count) table->current = table->count - 1;
}

bool ParseLabelTemplateFile(const void* data, size_t size, LabelTemplateTable* table) {
  memset(table, 0, sizeof *table);
  table->current = -1;
  const char* bytes = static_cast<const char*>(data);
  if (size != kLabelTemplateFileBytes || !bytes ||
      memcmp(bytes, kLabelTemplateHead, sizeof kLabelTemplateHead) != 0)
    return false;
  memcpy(table, bytes + kLabelTemplateHeadBytes, sizeof *table);
  NormalizeLabelTemplateTable(table);
  return true;
}

std::string LabelTemplateFileBytes(const LabelTemplateTable& table) {
  std::string bytes(kLabelTemplateHeadBytes, '\0');
  memcpy(&bytes[0], kLabelTemplateHead, sizeof kLabelTemplateHead);
  bytes.append(reinterpret_cast<const char*>(&table), sizeof table);
  return bytes;
}

int ReadLabelTemplatesFrom(const char* path, LabelTemplateTable* table) {
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  // One byte more than the file's size, so that a longer file shows as such.
  char bytes[kLabelTemplateFileBytes + 1];
  DWORD read = 0;
  const BOOL ok = ReadFile(file, bytes, sizeof bytes, &read, nullptr);
  CloseHandle(file);
  if (!ok) return -1;
  if (!ParseLabelTemplateFile(bytes, read, table)) {
    SystemLogMap("File refused (not a label template file of 2623 bytes); no templates used", path);
    return -1;
  }
  return 1;
}

int ReadLabelTemplates() {
  return ReadLabelTemplatesFrom(LabelTemplateFilePath().c_str(), &LabelTemplates().working);
}

bool WriteLabelTemplatesTo(const char* path, const LabelTemplateTable& table) {
  const std::string bytes = LabelTemplateFileBytes(table);
  return common::WriteFileWhole(path, bytes.data(), bytes.size());
}

int WriteLabelTemplates() {
  common::EnsureUserSettingsFolder();
  if (WriteLabelTemplatesTo(LabelTemplateFilePath().c_str(), LabelTemplates().dialog)) return 0;
  MessageLine(kTemplateWriteFailedLine, ModuleResources());
  return 1;
}

LabelTemplateItem MakeLabelTemplateItem(double offsetX, double offsetY, const uint8_t* textBlock) {
  LabelTemplateItem item;
  memset(&item, 0, sizeof item);
  item.offsetX = offsetX;
  item.offsetY = offsetY;
  if (textBlock) memcpy(item.textBlock, textBlock, sizeof item.textBlock);
  return item;
}

int FindLabelTemplate(const LabelTemplateTable& table, const LabelTemplateItem& item) {
  const int count = table.count < 0 ? 0 : table.count > kLabelTemplateCount ? kLabelTemplateCount : table.count;
  for (int i = 0; i < count; ++i)
    if (memcmp(&table.items[i], &item, sizeof item) == 0) return i;
  return -1;
}

const LabelTemplateItem* LabelTemplateOfNumber(const LabelTemplateTable& table, int number) {
  if (number < 1 || number > kLabelTemplateCount || number > table.count) return nullptr;
  return &table.items[number - 1];
}

bool ApplyDeviceLabelTemplate(const LabelTemplateTable& table, DeviceWorkRecord* device) {
  const LabelTemplateItem* t = LabelTemplateOfNumber(table, device->labelTemplate);
  if (!t) return false;
  const bool same = memcmp(&device->equipmentPlacement[3], &t->offsetX, sizeof t->offsetX) == 0 &&
                    memcmp(&device->equipmentPlacement[4], &t->offsetY, sizeof t->offsetY) == 0 &&
                    memcmp(device->labelTextStyle, t->textBlock, sizeof t->textBlock) == 0;
  if (same) return false;
  memcpy(&device->equipmentPlacement[3], &t->offsetX, sizeof t->offsetX);
  memcpy(&device->equipmentPlacement[4], &t->offsetY, sizeof t->offsetY);
  memcpy(device->labelTextStyle, t->textBlock, sizeof t->textBlock);
  return true;
}

char LabelTemplateLetter(int index) {
  return index >= 0 && index < kLabelTemplateCount ? static_cast<char>('A' + index) : '-';
}

int MatchCurrentLabelTemplate(HWND dialog) {
  LabelTemplateState& s = LabelTemplates();
  const EquipmentEntryState& e = EquipmentEntry();
  NormalizeLabelTemplateTable(&s.working);
  const LabelTemplateItem current = MakeLabelTemplateItem(e.offsetX, e.offsetY, e.labelBlock);
  s.dialog = s.working;
  const int index = FindLabelTemplate(s.working, current);
  s.working.current = s.dialog.current = index;
  if (dialog) {
    EnableWindow(GetDlgItem(dialog, kChooseTemplateButton), s.working.count > 0 ? TRUE : FALSE);
    EnableWindow(GetDlgItem(dialog, kSaveTemplateButton), index < 0 ? TRUE : FALSE);
    const char letter[2] = {LabelTemplateLetter(index), 0};
    SetDlgItemTextA(dialog, kLabelTemplateLetterControl, letter);
    CheckDlgButton(dialog, kMatchedTemplateRadio, index >= 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, kNoTemplateRadio, index >= 0 ? BST_UNCHECKED : BST_CHECKED);
    EnableWindow(GetDlgItem(dialog, kMatchedTemplateRadio), index >= 0 ? TRUE : FALSE);
  }
  return index + 1;
}

}  // namespace linova
