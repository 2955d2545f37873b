// The box picture settings: the stored set in User.ini and the working copy.
#include "box_picture_settings.h"

#include <string.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/devices/device_graphics.h"
#include "common/devices/device_model.h"
#include "common/masterdata/data_system_state.h"
#include "common/project/designation_tools.h"
#include "frame/circuit_state.h"
#include "libs/sheet/sheet_drawing.h"
#include "records/project_settings_record.h"
#include "libs/devicedialogs/device_work_state.h"

namespace schemora {

namespace {

// The two picture sections and the two name sections are separate, so box and symbol each keep
// their own device-name settings. CopySwitches tells the groups apart by comparing the address of
// kSymbolSection, so table rows must use these constants and not a repeated literal.
constexpr char kBoxSection[] = "BoxPictureMod";
constexpr char kSymbolSection[] = "SymbolFunctionMod";
constexpr char kBoxNameSection[] = "BoxDeviceMode";
constexpr char kSymbolNameSection[] = "SymbolDeviceMode";
// Used only by a reset of the working copy; the zeroed store starts at position 0 instead.
constexpr int kNamePositionDefault = 20;

// Every switch as an int of the stored set; `bool` switches are 0 or 1.
struct SwitchKey {
  const char* section;
  const char* key;
  // Upper limit handed to ReadInt; the lower limit is 0 for each key.
  int max;
  // ValueOf and SetValue test this pointer first and dereference position when it is null, so a
  // row with neither set would crash.
  bool* flag;      // one of the two is set
  int* position;
};

// The keys in the order of the settings table (the pointers into the given set).
int Keys(BoxPictureOptions& o, SwitchKey* out) {
  // The rows point into o, so they are valid only while that set lives, and writing through them
  // changes it. Row order must not depend on the set, because callers pair two tables by index.
  const SwitchKey keys[] = {
      {kBoxSection, "TervjelMegjelKod", 1, &o.drawSign, nullptr},
      {kBoxSection, "TervjelEgyedi", 1, &o.signPlaced, nullptr},
      {kBoxSection, "TervjelDirection", 1, &o.signVertical, nullptr},
      {kBoxSection, "TervjelPozition", 9, nullptr, &o.signPosition},
      {kBoxSection, "TablazatMegjelKod", 1, &o.drawPageReference, nullptr},
      {kBoxSection, "TablazatEgyedi", 1, &o.referencePlaced, nullptr},
      {kBoxSection, "TablazatDirection", 1, &o.referenceVertical, nullptr},
      {kBoxSection, "TablazatPozition", 9, nullptr, &o.referencePosition},
      {kBoxSection, "MagyarazMegjelKod", 1, &o.pointDescription[0], nullptr},
      {kBoxSection, "MagyarazInOutKod", 1, &o.pointDescription[1], nullptr},
      {kBoxSection, "MagyarazInKod", 1, &o.pointDescription[2], nullptr},
      {kBoxSection, "MagyarazOutKod", 1, &o.pointDescription[3], nullptr},
      {kBoxSection, "MagyarazDoubleKod", 1, &o.pointDescription[4], nullptr},
      {kBoxSection, "FunctionWiewKod", 1, &o.pointSecondText[0], nullptr},
      {kBoxSection, "FunctionInOutKod", 1, &o.pointSecondText[1], nullptr},
      {kBoxSection, "FunctionInKod", 1, &o.pointSecondText[2], nullptr},
      {kBoxSection, "FunctionOutKod", 1, &o.pointSecondText[3], nullptr},
      {kBoxSection, "FunctionDoubleKod", 1, &o.pointSecondText[4], nullptr},
      {kSymbolSection, "FunctionWiew", 1, &o.terminalTexts[0], nullptr},
      {kSymbolSection, "FunctionUp", 1, &o.terminalTexts[1], nullptr},
      {kSymbolSection, "FunctionCorner", 1, &o.terminalTexts[2], nullptr},
      {kSymbolSection, "FunctionDouble", 1, &o.terminalTexts[3], nullptr},
  };
  const int n = static_cast<int>(sizeof keys / sizeof keys[0]);
  // Copies the whole table, so out needs room for kKeyCount entries; null just asks for the count.
  if (out) memcpy(out, keys, sizeof keys);
  return n;
}
// Must equal the number of rows in Keys: callers size their arrays with it, and a row added
// without raising it would make the memcpy run past them.
constexpr int kKeyCount = 22;

int ValueOf(const SwitchKey& k) { return k.flag ? (*k.flag ? 1 : 0) : *k.position; }
void SetValue(const SwitchKey& k, int v) {
  if (k.flag) *k.flag = v != 0;
  else *k.position = v;
}

// Clears through the key table, so a switch added there is covered too. The packed option values
// have no row and are zeroed by hand.
BoxPictureOptions Zero() {
  BoxPictureOptions o;
  SwitchKey keys[kKeyCount];
  Keys(o, keys);
  for (const SwitchKey& k : keys) SetValue(k, 0);
  o.optionA = o.optionB = o.optionC = o.optionD = o.optionE = 0;
  return o;
}

void ReadInt(const char* section, const char* key, int* value, int max) {
  // The value already held goes in as both the starting value and the default, so callers must set
  // *value before the call.
  int32_t v = *value, d = *value;
  ReadUserIniInt(section, key, &v, &d, 0, max);
  *value = v;
}

// The name settings of a block: flags, direction (90 when 1) and position; the text is not kept.
void ReadNameBlock(const char* section, DeviceTextBlock* block) {
  // The current block is unpacked first because its values serve as the defaults below; the memset
  // must therefore come after the reads.
  int shown = block->flags & DEVICE_TEXT_BLOCK_DRAW ? 1 : 0;
  int type = block->flags & DEVICE_TEXT_BLOCK_TYPE_TEXTS ? 1 : 0;
  int nominal = block->flags & DEVICE_TEXT_BLOCK_ATTRIBUTES ? 1 : 0;
  // An angle is reduced to one bit: 90 or more counts as 1 and comes back as exactly 90, anything
  // less as 0.
  int direction = block->angle >= 90 ? 1 : 0;
  int position = block->positionCode;
  ReadInt(section, "DeviceName", &shown, 1);
  ReadInt(section, "NameIsType", &type, 1);
  ReadInt(section, "NominalData", &nominal, 1);
  ReadInt(section, "Direction", &direction, 1);
  ReadInt(section, "Pozition", &position, 24);
  memset(block, 0, sizeof *block);
  block->flags = static_cast<uint8_t>((shown ? DEVICE_TEXT_BLOCK_DRAW : 0) | (type ? DEVICE_TEXT_BLOCK_TYPE_TEXTS : 0) |
                                      (nominal ? DEVICE_TEXT_BLOCK_ATTRIBUTES : 0));
  block->angle = direction ? 90.0f : 0.0f;
  block->positionCode = static_cast<int16_t>(position);
}

// Passes the last saved and the present value of each setting, unpacked the same way as
// ReadNameBlock does, so both sides compare as plain ints.
void WriteNameBlock(const char* section, const DeviceTextBlock& last, const DeviceTextBlock& now) {
  auto bit = [](const DeviceTextBlock& b, int mask) { return (b.flags & mask) ? 1 : 0; };
  WriteUserIniInt(section, "DeviceName", bit(last, DEVICE_TEXT_BLOCK_DRAW), bit(now, DEVICE_TEXT_BLOCK_DRAW));
  WriteUserIniInt(section, "NameIsType", bit(last, DEVICE_TEXT_BLOCK_TYPE_TEXTS), bit(now, DEVICE_TEXT_BLOCK_TYPE_TEXTS));
  WriteUserIniInt(section, "NominalData", bit(last, DEVICE_TEXT_BLOCK_ATTRIBUTES), bit(now, DEVICE_TEXT_BLOCK_ATTRIBUTES));
  WriteUserIniInt(section, "Direction", last.angle >= 90 ? 1 : 0, now.angle >= 90 ? 1 : 0);
  WriteUserIniInt(section, "Pozition", last.positionCode, now.positionCode);
}

// Copies the switches of one section group (the box's A to D, or the symbol's E) between sets.
void CopySwitches(const BoxPictureOptions& from, BoxPictureOptions& to, bool symbol) {
  // Keys needs a set it can point into for writing, so the const source is copied first.
  BoxPictureOptions source = from;
  SwitchKey a[kKeyCount], b[kKeyCount];
  Keys(source, a);
  Keys(to, b);
  // Pairs rows by index, since both tables come from Keys. With symbol true the 4 terminalTexts
  // rows are copied, otherwise the other 18. The packed optionA to optionE are not carried over,
  // which is why the load and reset functions call PackBoxDeviceOptionFlags afterwards.
  for (int i = 0; i < kKeyCount; ++i)
    if ((a[i].section == kSymbolSection) == symbol) SetValue(b[i], ValueOf(a[i]));
}

TextStyleData LabelStyle(int colour, double width, double height) {
  TextStyleData style{};
  style.TextColor = colour;
  style.TextPosition = 3;
  style.TextWidht = width;
  style.TextHeigth = height;
  return style;
}

// The nominal-data label's style (kept in the plan's attribute-line fields, which have no
// position) in its default form.
void DefaultNominalDataStyle(ProjectSettingsRecord& settings) {
  settings.attribute_line_kind = 1;
  for (int32_t& v : settings.attribute_line_values) v = 0;  // italic, bold, underline
  settings.attribute_line_width = 0.75;
  settings.attribute_line_height = 3.0;
}

// The label text styles the picture dialog edits, to their defaults: the table's and the device
// name's whole, the nominal data's but its position.
void ResetLabelTextStyles() {
  DataSystemStateRecord& state = common::DataSystemState();
  state.pageReferenceStyle = LabelStyle(1, 1.25, 3.0);
  state.unchanged = 0;
  // Without plan settings only the page-reference style is reset.
  if (ProjectSettingsRecord* settings = common::Module().settings) {
    settings->text_block_main_style = LabelStyle(2, 1.75, 5.0);
    DefaultNominalDataStyle(*settings);
    settings->change_marker = 1;
  }
}

}  // namespace

BoxPictureStore& BoxPictureSettings() {
  // Built on first use, with stored and lastStored equal so that nothing counts as changed yet.
  static BoxPictureStore store = [] {
    BoxPictureStore s;
    s.stored = s.lastStored = Zero();
    return s;
  }();
  return store;
}

void ResetBoxPictureSettings() {
  BoxPictureStore& s = BoxPictureSettings();
  // Assigned in place, so references handed out by BoxPictureSettings stay valid. Neither User.ini
  // nor the working copy is touched.
  s = BoxPictureStore();
  s.stored = s.lastStored = Zero();
}

void ReadBoxPictureSettings() {
  BoxPictureStore& s = BoxPictureSettings();
  SwitchKey keys[kKeyCount];
  Keys(s.stored, keys);
  // Goes through an int for flags and positions alike, so one ReadInt call serves both kinds of
  // row.
  for (const SwitchKey& k : keys) {
    int v = ValueOf(k);
    ReadInt(k.section, k.key, &v, k.max);
    SetValue(k, v);
  }
  // The two picture modes are not part of BoxPictureOptions, so they are read, written and
  // remembered apart from the table.
  ReadInt(kBoxSection, "BoxPictureMod", &s.boxPictureMode, 1);
  ReadInt(kSymbolSection, "PictureMode", &s.symbolPictureMode, 1);
  ReadNameBlock(kBoxNameSection, &s.boxName);
  ReadNameBlock(kSymbolNameSection, &s.symbolName);
  // The shared name block is emptied; it gets a stored one only when a working copy is loaded.
  memset(&DeviceDialog().nameBlock, 0, sizeof DeviceDialog().nameBlock);
  // A nominal-data style too small to read is put to its default.
  ProjectSettingsRecord* settings = common::Module().settings;
  // Either size below 0.5 is enough: a width of 0.75 with a height of 0.4 resets the whole style
  // to 0.75 by 3.0, and the plan is marked changed.
  if (settings && (settings->attribute_line_width < 0.5 || settings->attribute_line_height < 0.5)) {
    DefaultNominalDataStyle(*settings);
    settings->change_marker = 1;
  }
  // What was just read becomes the baseline that the next write compares with, so this has to
  // follow all the reads.
  s.lastStored = s.stored;
  s.lastBoxPictureMode = s.boxPictureMode;
  s.lastSymbolPictureMode = s.symbolPictureMode;
  s.lastBoxName = s.boxName;
  s.lastSymbolName = s.symbolName;
}

void WriteBoxPictureSettings() {
  BoxPictureStore& s = BoxPictureSettings();
  SwitchKey now[kKeyCount], last[kKeyCount];
  Keys(s.stored, now);
  Keys(s.lastStored, last);
  // Each key is passed with its baseline and its present value; the baselines move up only after
  // all the writes below.
  for (int i = 0; i < kKeyCount; ++i) WriteUserIniInt(now[i].section, now[i].key, ValueOf(last[i]), ValueOf(now[i]));
  WriteUserIniInt(kBoxSection, "BoxPictureMod", s.lastBoxPictureMode, s.boxPictureMode);
  WriteUserIniInt(kSymbolSection, "PictureMode", s.lastSymbolPictureMode, s.symbolPictureMode);
  WriteNameBlock(kBoxNameSection, s.lastBoxName, s.boxName);
  WriteNameBlock(kSymbolNameSection, s.lastSymbolName, s.symbolName);
  s.lastStored = s.stored;
  s.lastBoxPictureMode = s.boxPictureMode;
  s.lastSymbolPictureMode = s.symbolPictureMode;
  s.lastBoxName = s.boxName;
  s.lastSymbolName = s.symbolName;
}

// Box and symbol share the one nameBlock, so loading either replaces the other's name settings
// there. A store must follow the load of the same kind, or the name lands in the wrong set.
void LoadBoxPictureWorkingCopy() {
  BoxPictureStore& s = BoxPictureSettings();
  CopySwitches(s.stored, common::DeviceOptions(), false);
  PackBoxDeviceOptionFlags();
  DeviceDialog().nameBlock = s.boxName;
}

// Changes only the store in memory; WriteBoxPictureSettings carries it to User.ini.
void StoreBoxPictureWorkingCopy() {
  BoxPictureStore& s = BoxPictureSettings();
  CopySwitches(common::DeviceOptions(), s.stored, false);
  s.boxName = DeviceDialog().nameBlock;
}

// Counterpart of the box load for the terminal text switches; the box switches in the working
// options stay as they are.
void LoadSymbolFunctionWorkingCopy() {
  BoxPictureStore& s = BoxPictureSettings();
  CopySwitches(s.stored, common::DeviceOptions(), true);
  PackBoxDeviceOptionFlags();
  DeviceDialog().nameBlock = s.symbolName;
}

void StoreSymbolFunctionWorkingCopy() {
  BoxPictureStore& s = BoxPictureSettings();
  CopySwitches(common::DeviceOptions(), s.stored, true);
  s.symbolName = DeviceDialog().nameBlock;
}

namespace {

void ResetWorkingCopy(bool symbol) {
  // Only the chosen group is zeroed; the other group's switches survive.
  CopySwitches(Zero(), common::DeviceOptions(), symbol);
  PackBoxDeviceOptionFlags();
  DeviceTextBlock& block = DeviceDialog().nameBlock;
  memset(&block, 0, sizeof block);
  // With flags and angle zeroed, the name starts hidden and horizontal, at position 20.
  block.positionCode = kNamePositionDefault;
  // These styles live in the data system state and the plan's settings, not in the working copy,
  // so this reset takes effect even if the working copy is never stored.
  ResetLabelTextStyles();
}

}  // namespace

void ResetBoxPictureWorkingCopy() { ResetWorkingCopy(false); }
void ResetSymbolFunctionWorkingCopy() { ResetWorkingCopy(true); }

namespace {

// A label at its coded place: bit 1 of the option byte an individual position, bit 2 vertical,
// bits 3 to 7 the position (9 the corner itself).
BoxLabelPreviewText Placed(const TextStyleData& style, int option, double f, double e, std::string text) {
  BoxLabelPreviewText label;
  label.style = style;
  label.text = std::move(text);
  const bool vertical = (option & 4) != 0;
  // For example, option 43 is 32 + 8 + 2 + 1: bit 1 is set, bit 2 is clear, and 43 >> 3 gives
  // position 5, horizontal. Option 47 is the same position turned to 90 degrees.
  const int code = (option >> 3) & 31;
  label.angle = vertical ? 90 : 0;
  if (code == 9) return label;  // (0, 0)
  // The place is worked out from the box's width f and height e, with half the text height passed
  // along; the result is relative to the box's first corner.
  const BoxLabelPlace at = CodedBoxLabelPlace(code, vertical, f, e, style.TextHeigth * 0.5);
  label.x = at.x;
  label.y = at.y;
  label.justification = at.justification;
  return label;
}

// For fixed-size character fields that may be filled to the end without a terminator; reading
// stops at size.
std::string Bounded(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

}  // namespace

std::vector<BoxLabelPreviewText> BoxLabelPreviewTexts(double x1, double y1, double x2, double y2, int optionA,
                                                      int optionB) {
  std::vector<BoxLabelPreviewText> out;
  // Labels are laid out from a (0, 0) corner with these absolute extents and shifted to the real
  // box at the end.
  const double f = x2 > x1 ? x2 - x1 : x1 - x2, e = y2 > y1 ? y2 - y1 : y1 - y2;
  const DataSystemStateRecord& d = common::DataSystemState();
  if (optionA & 1) {
    // Must start as an empty string, because the sign is appended to it.
    char sign[64] = {};
    AppendDeviceSign(sign);
    std::string text = std::string(sign) + Bounded(common::CurrentDevice().designation, sizeof common::CurrentDevice().designation);
    if (optionA & 2) {
      out.push_back(Placed(d.deviceSignStyle, optionA, f, e, text));
    } else {
      BoxLabelPreviewText label;
      label.style = d.deviceSignStyle;
      label.text = text;
      // Without an individual position the designation sits at the centre: a box from (10, 20) to
      // (50, 40) has f 40 and e 20, giving (20, 10) and, after the shift, (30, 30).
      label.x = f / 2;
      label.y = e / 2;
      out.push_back(label);
    }
  }
  const ProjectSettingsRecord* settings = Settings();
  // Bit 0 works the other way round from optionA: set, it suppresses the table. The plan's own
  // switch must be on as well, and without settings there is no table.
  if (settings && settings->draw_page_references && !(optionB & 1)) {
    char text[64];
    // 24 stands in as a sample page number: prefix "/" and an empty suffix give "/24". Longer text
    // is cut to 63 characters.
    snprintf(text, sizeof text, "%s24%s", Bounded(d.pageReferencePrefix, sizeof d.pageReferencePrefix).c_str(),
             Bounded(d.pageReferenceSuffix, sizeof d.pageReferenceSuffix).c_str());
    if (optionB & 2) {
      out.push_back(Placed(d.pageReferenceStyle, optionB, f, e, text));
    } else {
      BoxLabelPreviewText label;
      label.style = d.pageReferenceStyle;
      label.text = text;
      // The default place is the far side at half height, moved by the configured offsets, with
      // angle and justification taken from the style.
      label.x = f + d.pageReferenceOffsetX;
      label.y = e / 2 + d.pageReferenceOffsetY;
      label.angle = d.pageReferenceStyle.TextDirection;
      label.justification = d.pageReferenceStyle.TextPosition;
      out.push_back(label);
    }
  }
  // Applied once to both labels, so the branches above must leave their coordinates relative to
  // the corner.
  for (BoxLabelPreviewText& label : out) {
    label.x += x1;
    label.y += y1;
  }
  return out;
}

// Draws in list order, the designation before the table; with both switched off nothing is drawn.
void DrawBoxLabelPreview(double x1, double y1, double x2, double y2, int optionA, int optionB) {
  for (const BoxLabelPreviewText& label : BoxLabelPreviewTexts(x1, y1, x2, y2, optionA, optionB))
    DrawStyledText(1, label.style, label.x, label.y, label.angle, label.justification, label.text.c_str());
}

}  // namespace schemora
