// The equipment label templates: stored sets of label settings (the offsets and the text
// attributes of an equipment's designation label) lettered A to Z, kept per user in
// "ZarvoWin32\UserSettings\EgyvonalSablon.Sta", matched against the current settings of the
// equipment dialogs and re-applied to the devices by the refresh run. The module holds a working
// copy (read from the file, searched by the dialogs) and a dialog copy (edited by the template
// dialog, written to the file).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#include <string>

#include "common/devices/device_records.h"

namespace linova {

constexpr int kLabelTemplateCount = 26;
constexpr int kLabelTextBlockBytes = 52;
constexpr int kLabelTemplateHeadBytes = 15;
constexpr char kLabelTemplateHead[] = "Brinvexo V8.23";
constexpr char kLabelTemplateFileName[] = "EgyvonalSablon.Sta";
constexpr int kLabelTemplateLetterControl = 2100;

#pragma pack(push, 1)
// One template, compared byte for byte (two templates differing in any byte of the text block,
// one the module never reads among them, are different).
struct LabelTemplateItem {
  double offsetX;
  double offsetY;
  uint8_t textBlock[kLabelTextBlockBytes];
  uint8_t zero[32];
};
struct LabelTemplateTable {
  int32_t count;     // 0..26
  int32_t current;   // index of the current template, -1 none
  LabelTemplateItem items[kLabelTemplateCount];  // unused ones zero
};
#pragma pack(pop)
static_assert(sizeof(LabelTemplateItem) == 100, "template item layout");
static_assert(offsetof(LabelTemplateItem, offsetY) == 8, "template item layout");
static_assert(offsetof(LabelTemplateItem, textBlock) == 16, "template item layout");
static_assert(offsetof(LabelTemplateItem, zero) == 68, "template item layout");
static_assert(sizeof(LabelTemplateTable) == 2608, "template table layout");
static_assert(offsetof(LabelTemplateTable, current) == 4, "template table layout");
static_assert(offsetof(LabelTemplateTable, items) == 8, "template table layout");
constexpr size_t kLabelTemplateFileBytes = kLabelTemplateHeadBytes + sizeof(LabelTemplateTable);
static_assert(kLabelTemplateFileBytes == 2623, "template file layout");

struct LabelTemplateState {
  LabelTemplateTable working{};
  LabelTemplateTable dialog{};
  int lastUsed = -1;  // the template last chosen or saved, -1 none
};
LabelTemplateState& LabelTemplates();

// The template file's path under the installation root.
std::string LabelTemplateFilePath();

// A table brought within its rules: the count to 0..26, the current index to -1..count-1.
void NormalizeLabelTemplateTable(LabelTemplateTable* table);
// The file's bytes taken as a table: false (and the table emptied) for a file of another size or
// without the head text; else the table as stored, normalised.
bool ParseLabelTemplateFile(const void* data, size_t size, LabelTemplateTable* table);
// The file's bytes for a table (the head NUL-padded, then the table).
std::string LabelTemplateFileBytes(const LabelTemplateTable& table);

// The file read into the table: 1 read; 0 no file and -1 unreadable (the table as it was both
// times); -1 also for a refused file, logged once as refused, and then the table is empty.
int ReadLabelTemplatesFrom(const char* path, LabelTemplateTable* table);
// The working copy read from the user's file.
int ReadLabelTemplates();
// The table written whole beside the file and renamed over it: true when in place; false keeps
// the old file.
bool WriteLabelTemplatesTo(const char* path, const LabelTemplateTable& table);
// The dialog copy written to the user's file: 0 written, 1 failed (the old file kept, said on the
// message line).
int WriteLabelTemplates();

// The comparison item of label settings: the offsets, the 52-byte text block and 32 zero bytes.
LabelTemplateItem MakeLabelTemplateItem(double offsetX, double offsetY, const uint8_t* textBlock);
// The first template (in index order) equal to the item, -1 none.
int FindLabelTemplate(const LabelTemplateTable& table, const LabelTemplateItem& item);
// The template of a device's template number (1-based, device byte 277): null for 0, for a number
// above the count or above 26.
const LabelTemplateItem* LabelTemplateOfNumber(const LabelTemplateTable& table, int number);
// The refresh's template step: the device's template (if any) taken into its label offsets and
// text block. True when the record changed.
bool ApplyDeviceLabelTemplate(const LabelTemplateTable& table, DeviceWorkRecord* device);
// 'A' + index for 0..25, '-' for anything else.
char LabelTemplateLetter(int index);

// The current label settings of the equipment dialogs (EquipmentEntry()) matched against the
// working copy, which is normalised and copied to the dialog copy; the result shown: 4007 enabled
// with templates, 4006 while nothing matches, the letter in 2100, 4005 checked and enabled on a
// match, else 4004 checked. The equipment's template number: index + 1, 0 for none.
int MatchCurrentLabelTemplate(HWND dialog);

}  // namespace linova
