// The line writers of the master-data text lists.
#include "textlists/text_list_lines.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/base/small_routines.h"
#include "common/pages/page_runs.h"
#include "libs/masterdialogs/device_records.h"
#include "libs/masterdialogs/terminal_records.h"
#include "records/ond.h"
#include "textlists/text_list_pages.h"

namespace listora {
namespace {

// The fields of one line: each copied from its column on, later ones over earlier ones; the end
// of the furthest field written.
class LineFields {
 public:
  LineFields() { ClearListLine(); }
  // The text of a field of that width (up to its zero).
  void Put(int column, const char* text, size_t width = kLineBytes) {
    TextListRun& r = TextList();
    if (!text || column >= kLineBytes - 1) return;
    const std::string field(text, strnlen(text, width < static_cast<size_t>(r.lineWidth) ? width : r.lineWidth));
    const size_t n = column + field.size() > kLineBytes - 1 ? kLineBytes - 1 - static_cast<size_t>(column) : field.size();
    memcpy(r.line + column, field.data(), n);
    if (column + static_cast<int>(n) > end_) end_ = column + static_cast<int>(n);
  }
  void PutNumber(int column, const char* format, int value) {
    char text[32];
    snprintf(text, sizeof text, format, value);
    Put(column, text);
  }
  // Zeros before the furthest field become spaces; the line is written with the page head and foot.
  void Write() {
    TextListRun& r = TextList();
    for (int i = 0; i < end_; ++i)
      if (r.line[i] == 0) r.line[i] = ' ';
    WriteListLine(0, WriteListPageHead, WriteListPageFoot);
  }

 private:
  int end_ = 0;
};

// A line that opens a new page repeats every level.
void RepeatLevelsOnANewPage(ListLineInput& in) {
  const TextListRun& r = TextList();
  if (r.pageLength < kNoPaging && r.lineCounter + 1 > r.pageLength - 3)
    for (bool& n : in.isNew) n = true;
}

void PutDatePair(LineFields& f, int column, int level, int element, const char* format) {
  char created[64], modified[64];
  ElementDatePair(LineInput().unit, level, element, format, created, modified, sizeof created);
  f.Put(column, created);
  f.Put(column + 20, modified);
}

bool Present(const ListLineInput& in, int level) { return in.numbers[level] != -1; }

void EndLine(ListLineInput& in) {
  for (bool& n : in.isNew) n = false;
  StepPageProgressBar(1);
}

// The arrangement mark of a device line from the nominal value's reference n (-1 without one) and
// the device type's reference t.
std::string ArrangementMark(bool typePresent, int n, int t) {
  char mark[32] = {0};
  if (typePresent) {
    if (n == 10000) return "(n)";
    if (n == 5000) return "(tn)";
    if (n >= 5001 && n <= 7048) snprintf(mark, sizeof mark, "n%i", n - 5000);
    else if (t >= 5001 && t <= 7048) snprintf(mark, sizeof mark, "t%i", t - 5000);
    else if (t == 5000) return "(t)";
    else if (t > 0) snprintf(mark, sizeof mark, "t%i", t);
    return mark;
  }
  if (n == 10000) return "(n)";
  if (n >= 5001 && n <= 7048) snprintf(mark, sizeof mark, "n%i", n - 5000);
  return mark;
}

}  // namespace


namespace {
// An item of a device type's nominal list, as the master-data module stores it (69 bytes).
using DeviceNominalItem = datora::NominalEntry;
}  // namespace

// The nominal values listed in segment 1 of a device type ("NominalList_V10.0" and the items).
std::vector<int> NominalElements(int unit, int type) {
  int16_t count = 0;
  std::vector<int> out;
  if (DataBaseJellemzoRead(unit, 3, type, &count, 1) < 0 || count <= 0) return out;
  std::vector<char> bytes(sizeof datora::NominalList::tag + (static_cast<size_t>(count) + 1) * sizeof(DeviceNominalItem), 0);
  int length = 0;
  if (DataBaseSegmensRead(unit, 3, type, 1, bytes.data(), static_cast<int>(bytes.size()), &length) < 0) return out;
  for (int i = 0; i < count && 18 + (i + 1) * static_cast<int>(sizeof(DeviceNominalItem)) <= length; ++i) {
    DeviceNominalItem item;
    memcpy(&item, bytes.data() + 18 + static_cast<size_t>(i) * sizeof item, sizeof item);
    if (item.element > 0) out.push_back(item.element);
  }
  return out;
}

void ReadDeviceTypeSymbols(int index) {
  ListLineInput& in = LineInput();
  in.circuitSymbol = in.boxSymbol = in.singleLineSymbol = in.typeArrangement = 0;
  const int type = in.numbers[3];
  if (index == -1 || type < 1) return;
  DeviceConnectPointList& points = common::DeviceConnectPoints();
  ReadDeviceSingleLineConnectPoints(in.unit, type);
  in.singleLineSymbol = points.count > 0 ? points.items[0].symbol_number : 0;
  ReadDeviceSymbolConnectPoints(in.unit, type);
  in.circuitSymbol = points.count > 0 ? points.items[0].symbol_number : 0;
  ReadDeviceBoxConnectPoints(in.unit, type);
  in.boxSymbol = common::BoxConnectPoints().count;
  int16_t reference = -1;
  in.typeArrangement = ReadDeviceArrangementRef(in.unit, type, -1, &reference);
}

std::string TerminalSizeText(const uint8_t* terminalType, int axis) {
  const int offsets[3] = {datora::kTypeSizeX, datora::kTypeSizeY, datora::kTypeSizeZ};
  float size = 0;
  memcpy(&size, terminalType + offsets[axis], sizeof size);
  char text[48];
  snprintf(text, sizeof text, "%5.1f", static_cast<double>(size));
  return text;
}


void ElementDatePair(int unit, int level, int element, const char* format, char* created, char* modified, int size,
                     const char* sameMark) {
  SYSTEMTIME made, changed;
  if (DataBaseGetElemTime(unit, level, element, &made, &changed) < 0) {
    snprintf(created, static_cast<size_t>(size), "?");
    snprintf(modified, static_cast<size_t>(size), "?");
    return;
  }
  char text[64] = {0};
  DateString(text, made, 8);
  snprintf(created, static_cast<size_t>(size), format, text);
  if (made.wYear == changed.wYear && made.wMonth == changed.wMonth && made.wDay == changed.wDay &&
      made.wHour == changed.wHour && made.wMinute == changed.wMinute) {
    snprintf(modified, static_cast<size_t>(size), "%s", sameMark);
    return;
  }
  text[0] = 0;
  DateString(text, changed, 8);
  snprintf(modified, static_cast<size_t>(size), format, text);
}

}  // namespace listora

using namespace listora;

void WriteMaterialListLine(int) {
  ListLineInput& in = LineInput();
  RepeatLevelsOnANewPage(in);
  LineFields f;
  if (in.isNew[1]) f.Put(1, in.names[1], sizeof in.names[1]);
  if (in.isNew[2]) f.Put(42, in.names[2], sizeof in.names[2]);
  if (Present(in, 3)) {
    f.Put(83, in.names[3], sizeof in.names[3]);
    f.Put(124, in.articleCode, sizeof in.articleCode);
  }
  if (in.isNew[2] && in.numbers[2] > 0) PutDatePair(f, 139, 2, in.numbers[2], " (%s)");
  if (Present(in, 3) && in.numbers[3] > 0) PutDatePair(f, 179, 3, in.numbers[3], " (%s)");
  if (in.isNew[2] && in.numbers[2] > 0) f.PutNumber(219, " [%5i]", in.numbers[2]);
  if (Present(in, 3) && in.numbers[3] > 0) f.PutNumber(227, "-[%5i]", in.numbers[3]);
  f.Write();
  EndLine(in);
}

void WriteDeviceListEntry(int index) {
  ListLineInput& in = LineInput();
  const int type = in.numbers[3];
  ReadDeviceTypeSymbols(index);
  if (index == -1 || type < 1) {
    WriteDeviceListLine(nullptr, -1);
  } else {
    const std::vector<int> nominals = NominalElements(in.unit, type);
    if (nominals.empty()) WriteDeviceListLine(nullptr, -1);
    for (int nominal : nominals) {
      if (!ListRunGoesOn()) break;
      ReadArticleCode(in.unit, 4, nominal);
      snprintf(in.articleCode, sizeof in.articleCode, "%s", common::ElementRecords().code);
      char name[64] = {0};
      DataBaseNameRead(in.unit, 4, nominal, name, 63);
      WriteDeviceListLine(name, nominal);
    }
  }
  StepPageProgressBar(1);
}

void WriteDeviceListLine(const char* nominal, int nominalElement) {
  ListLineInput& in = LineInput();
  RepeatLevelsOnANewPage(in);
  LineFields f;
  // The type's fields stand on its first line only (the later lines of its nominal values carry
  // their own fields), unless a page begins there.
  const bool typePresent = in.isNew[3] && in.numbers[3] > 0;
  if (in.isNew[0]) f.Put(1, in.names[0], sizeof in.names[0]);
  if (in.isNew[1]) f.Put(38, in.names[1], sizeof in.names[1]);
  if (in.isNew[2]) {
    f.Put(75, in.names[2], sizeof in.names[2]);
    f.Put(112, in.designationCode, sizeof in.designationCode);
    char attributes[3][21];
    memcpy(attributes, in.attributes, sizeof attributes);
    if (attributes[2][0] == '?') attributes[2][0] = 0;
    if (attributes[1][0] == '?' && in.attributes[2][0] == '?') attributes[1][0] = 0;
    f.Put(173, attributes[0], sizeof attributes[0]);
    f.Put(215, attributes[1], sizeof attributes[1]);
    f.Put(257, attributes[2], sizeof attributes[2]);
  }
  if (typePresent) {
    f.Put(116, in.names[3], sizeof in.names[3]);
    if (in.circuitSymbol > 0) f.PutNumber(153, "(%i)", in.circuitSymbol);
    if (in.boxSymbol > 0) f.PutNumber(158, "(%i)", in.boxSymbol);
    if (in.singleLineSymbol > 0) f.PutNumber(164, "(%i)", in.singleLineSymbol);
  }
  const int n = nominal ? ReadNominalArrangementRef(in.unit, nominalElement) : -1;
  f.Put(168, ArrangementMark(typePresent, n, in.typeArrangement).c_str());
  if (nominal) {
    char values[3][21] = {{0}};
    SplitNominalValues(nominal, values[0], values[1], values[2]);
    const int columns[3] = {193, 235, 277};
    for (int i = 0; i < 3; ++i) {
      if (i > 0 && !values[i][0]) continue;
      f.Put(columns[i], "=");
      f.Put(columns[i] + 1, values[i], sizeof values[i]);
    }
    f.Put(299, in.articleCode, sizeof in.articleCode);
  }
  if (in.isNew[2] && in.numbers[2] > 0) PutDatePair(f, 314, 2, in.numbers[2], " (%s)");
  if (typePresent) PutDatePair(f, 354, 3, in.numbers[3], " (%s)");
  if (nominal && nominalElement > 0) PutDatePair(f, 394, 4, nominalElement, " (%s)");
  if (in.isNew[2] && in.numbers[2] > 0) f.PutNumber(434, " [%5i]", in.numbers[2]);
  if (typePresent) f.PutNumber(442, "-[%5i]", in.numbers[3]);
  if (nominal && nominalElement > 0) f.PutNumber(450, "-[%5i]", nominalElement);
  f.Write();
  for (bool& b : in.isNew) b = false;
}

void WriteCableListLine(int) {
  ListLineInput& in = LineInput();
  RepeatLevelsOnANewPage(in);
  LineFields f;
  const CableTypeRecord& c = in.cable;
  if (in.isNew[1]) f.Put(1, in.names[1], sizeof in.names[1]);
  const bool construction = Present(in, 2);
  if (construction) {
    f.Put(26, in.names[2], sizeof in.names[2]);
    f.PutNumber(51, "%i", c.coreCount);
    char diameter[32] = {0};
    qm_sprintf(diameter, "%6.1f", c.value62);
    f.Put(54, diameter, sizeof diameter);
    f.Put(61, in.articleCode, sizeof in.articleCode);
    // The end cap's and the stripping's material: the maker name of its reference, its article
    // code (the record's second and third codes; the first is the construction's own).
    f.Put(76, reinterpret_cast<const char*>(c.endMakers[0]), 24);
    f.Put(100, c.texts[1], sizeof c.texts[1]);
    f.Put(115, reinterpret_cast<const char*>(c.endMakers[1]), 24);
    f.Put(139, c.texts[2], sizeof c.texts[2]);
  }
  if (in.isNew[1] && in.numbers[1] > 0) PutDatePair(f, 154, 1, in.numbers[1], " (%s)");
  if (construction && in.numbers[2] > 0) PutDatePair(f, 194, 2, in.numbers[2], " (%s)");
  if (in.isNew[1] && in.numbers[1] > 0) f.PutNumber(234, " [%5i]", in.numbers[1]);
  if (construction && in.numbers[2] > 0) f.PutNumber(242, "-[%5i]", in.numbers[2]);
  if (construction && c.endMaterials[0] > 0) f.PutNumber(250, " (%i)", c.endMaterials[0]);
  if (construction && c.endMaterials[1] > 0) f.PutNumber(258, " (%i)", c.endMaterials[1]);
  f.Write();
  EndLine(in);
}

void WriteTerminalListLine(int) {
  ListLineInput& in = LineInput();
  RepeatLevelsOnANewPage(in);
  LineFields f;
  const uint8_t* t = in.terminalType;
  if (in.isNew[1]) f.Put(1, in.names[1], sizeof in.names[1]);
  if (in.isNew[2]) {
    f.Put(22, in.names[2], sizeof in.names[2]);
    f.Put(43, reinterpret_cast<const char*>(t + datora::kTypeCurrentText), datora::kTypeTextBytes);
    f.Put(54, reinterpret_cast<const char*>(t + datora::kTypeVoltageText), datora::kTypeTextBytes);
    f.Put(65, reinterpret_cast<const char*>(t + datora::kTypeConductorText), datora::kTypeTextBytes);
    const int columns[3] = {76, 82, 88};
    for (int axis = 0; axis < 3; ++axis) f.Put(columns[axis], TerminalSizeText(t, axis).c_str());
  }
  if (Present(in, 3)) {
    f.Put(94, in.names[3], sizeof in.names[3]);
    f.Put(115, in.articleCode, sizeof in.articleCode);
  }
  if (in.isNew[1] && in.numbers[1] > 0) PutDatePair(f, 130, 1, in.numbers[1], "(%s)");
  if (in.isNew[2] && in.numbers[2] > 0) PutDatePair(f, 170, 2, in.numbers[2], "(%s)");
  if (Present(in, 3) && in.numbers[3] > 0) PutDatePair(f, 210, 3, in.numbers[3], "(%s)");
  if (in.isNew[1] && in.numbers[1] > 0) f.PutNumber(250, " [%5i]", in.numbers[1]);
  if (in.isNew[2] && in.numbers[2] > 0) f.PutNumber(258, "-[%5i]", in.numbers[2]);
  if (Present(in, 3) && in.numbers[3] > 0) f.PutNumber(266, "-[%5i]", in.numbers[3]);
  f.Write();
  EndLine(in);
}
