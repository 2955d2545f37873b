// The demo's catalogue: a small set of master data for a motor starter, written with the system's
// own master-data writers into a folder of the installation tree by a build step
// (zarvo_demo_catalogue), and taken into the data folder "ZarvoWin32\Data\", which a new facility
// copies, by "call ProjexaDataSet.Dll ProjexaTakeDemoCatalogue" of the demo script.
//
//   circuit symbols  1 Coil, 2 NO contact, 3 NC contact, 4 Main contact, 5 Overload relay,
//                    6 Motor, 7 Fuse, 8 Push button NO, 9 Push button NC, 10 Terminal; each on
//                    the default frame (its connection points 5 above and 5 below its point),
//                    but the motor, whose frame 1 has U, V, W and PE side by side above it, and
//                    the poles (main contact, overload relay, fuse), whose frame 2 upright is
//                    the one column of cells their drawing stands in, so that the poles of a
//                    row two columns apart keep a free column between them
//   device types     under main group "Starter", group "Motor starter": Contactor (K) "DS12"
//                    with its coil first (the contact mirror stands at a device's first part),
//                    then three main contacts and one NO auxiliary contact; Overload
//                    relay (F) "TR3" with three poles; Fuse (F) "FU3" with three poles; Motor (M)
//                    "M3"; Push button (S) "PB-NC" (stop) and "PB-NO" (start)
//   cable types      NYY 4x2.5 with the cores BN, BK, GY and GNYE
//   terminal types   group "Series", type "ST 2.5" with its code "ST2.5"
//   title blocks     the circuit pages' frame "AramElso_1.Emb" (first page) and "Aram_2.Emb" (the
//                    pages after it): the A3 sheet's border, the column strip 1..16 along the top
//                    and the row strip A..J down the left (the zones of the cross references:
//                    five grid columns and five grid rows each) and the title block's cells with
//                    their captions at the bottom right; the stamp fields are the user's to place
#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <tabulon.h>
#include <windows.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/element_lists.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_records.h"
#include "common/titleblock/emblem_pages.h"
#include "modules/projexa/install/data_set.h"

namespace {

constexpr int kUnit = 9;
const char kCatalogue[] = "C:\\ZarvoWin32\\Demo\\Catalogue\\";
const char kData[] = "C:\\ZarvoWin32\\Data\\";
const char* const kStores[] = {"Radadevo.Msf", "Keszulek.Msf", "Kabelek.Msf", "Sorkapoc.Msf"};
const char* const kTitleBlocks[] = {"AramElso_1.Emb", "Aram_2.Emb"};

// ---- Circuit symbols ----

struct Figure {
  enum Kind { kLine, kCircle } kind;
  std::vector<DrawPoint> points;  // a polyline, or the circle's centre and (radius, 0)
};

struct CatalogueSymbol {
  int16_t number;
  const char* name;
  const char* code;  // the designation code the symbol allows
  std::vector<Figure> figures;
};

Figure Line(std::initializer_list<DrawPoint> points) { return {Figure::kLine, points}; }
Figure Circle(double x, double y, double r) { return {Figure::kCircle, {{x, y}, {r, 0}}}; }
Figure Box(double x1, double y1, double x2, double y2) {
  return Line({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}});
}

// The contacts' lines: the lower lead, the blade, the upper lead; an actuator for push buttons.
std::vector<Figure> MakeContact() {
  return {Line({{0, -5}, {0, -1.5}}), Line({{0, -1.5}, {-2.5, 2.5}}), Line({{0, 2}, {0, 5}})};
}
std::vector<Figure> BreakContact() {
  return {Line({{0, -5}, {0, -1.5}}), Line({{0, -1.5}, {2, 2.8}}), Line({{0, 5}, {0, 2}, {2.5, 2}})};
}
std::vector<Figure> WithActuator(std::vector<Figure> contact, double bladeX) {
  contact.push_back(Line({{bladeX, 0.5}, {-4.5, 0.5}}));
  contact.push_back(Line({{-4.5, -0.8}, {-4.5, 1.8}}));
  return contact;
}

std::vector<CatalogueSymbol> Symbols() {
  std::vector<Figure> mainContact = MakeContact();
  mainContact.push_back(Line({{-0.8, 2}, {0.8, 2}}));
  return {
      {1, "Coil", "K", {Box(-3, -2, 3, 2), Line({{0, -5}, {0, -2}}), Line({{0, 2}, {0, 5}})}},
      {2, "NO contact", "K", MakeContact()},
      {3, "NC contact", "K", BreakContact()},
      {4, "Main contact", "K", mainContact},
      {5, "Overload relay", "F",
       {Box(-2, -3, 2, 3), Line({{0, -5}, {0, -1.5}, {1, -1.5}, {1, 1.5}, {0, 1.5}, {0, 5}})}},
      {6, "Motor", "M",
       {Circle(0, -3, 5.5), Line({{-10, 5}, {-10, 4}, {-3.9, 0.9}}), Line({{0, 5}, {0, 2.5}}),
        Line({{10, 5}, {10, 4}, {3.9, 0.9}}), Line({{20, 5}, {20, -3}, {5.5, -3}}),
        Line({{-2, -5}, {-2, -1}, {0, -3}, {2, -1}, {2, -5}})}},
      {7, "Fuse", "F", {Box(-1.2, -3, 1.2, 3), Line({{0, -5}, {0, 5}})}},
      {8, "Push button NO", "S", WithActuator(MakeContact(), -1.2)},
      {9, "Push button NC", "S", WithActuator(BreakContact(), 0.9)},
      {10, "Terminal", "X", {Circle(0, 0, 1), Line({{0, -5}, {0, -1}}), Line({{0, 1}, {0, 5}})}},
  };
}

// The symbol's drawing as the symbol editor stores it: the image of a paste store (its prefix and
// its records), drawn in Drawcore's store 0, emptied for it; the host's current drawing is kept.
std::string SymbolImage(const CatalogueSymbol& symbol) {
  const int previous = DrawingDataAdress(0);
  grafik_layers_clear();
  const LineStyleData style = {0, 1, 1};
  for (const Figure& f : symbol.figures) {
    if (f.kind == Figure::kLine) {
      SetLine(&style, static_cast<int>(f.points.size()), f.points.data());
      record_write(DC_REC_LINE);
    } else {
      const double x = f.points[0].x, y = f.points[0].y, r = f.points[1].x;
      const DrawPoint circle[4] = {{x - r, y - r}, {x + r, y + r}, {x + r, y}, {x + r, y}};
      SetArc(&style, circle);
      record_write(DC_REC_ARC);
    }
  }
  const char* data = GetPasteDataAdress();
  DrawStoreHeader header;
  memcpy(&header, data, sizeof header);
  std::string image(data, DC_STORE_PREFIX_BYTES + header.usedLength);
  grafik_layers_clear();
  DrawingDataAdress(previous);
  return image;
}

// Frame 1, the motor's: its four connection points 10 apart along its top, the first 10 left of
// the symbol's point; the designation left of the motor, upright. Alike in every turn.
SymbolFrameRecord MotorFrame() {
  SymbolFrameRecord frame;
  common::FillDefaultSymbolFrame(&frame);
  frame.connectPointCount = 4;
  for (int v = 0; v < 4; ++v) {
    frame.frame.left[v] = -15;
    frame.frame.lower[v] = -10;
    frame.frame.right[v] = 25;
    frame.frame.upper[v] = 5;
    frame.deviceSign[v] = frame.deviceSign[0];
    frame.deviceSign[v].x = -14;
    frame.deviceSign[v].y = -3;
    frame.deviceSign[v].angle = 90;
    for (int j = 0; j < 4; ++j) {
      FrameConnectPoint& p = frame.connectPoints[j];
      p.position[v][0] = static_cast<float>(-10 + 10 * j);
      p.position[v][1] = 5;
      p.name[v] = frame.connectPoints[0].name[0];
      p.name[v].x = p.position[v][0] + 1;
      p.name[v].y = 5;
    }
  }
  return frame;
}
constexpr int16_t kMotorSymbol = 6;

// Frame 2, a pole's: upright, the default frame narrowed to the symbol's own column. A pole drawn
// no wider than a cell then takes only that column's cells, and the poles of a row placed with a
// gap of two cells stand apart; the default frame's three columns would share one with each
// neighbour. Turned a quarter it keeps the default frame, whose height the contact mirror stacks
// the contacts by. Only the count and the rectangles are stored (the record's first bytes, as an
// older frame is): the reader fills the texts and connection points in from the default frame of
// the running program, so they stand where a pole on the default frame has them.
SymbolFrameRecord PoleFrame() {
  SymbolFrameRecord frame;
  common::FillDefaultSymbolFrame(&frame);
  for (int v = 0; v < 4; v += 2) {
    frame.frame.left[v] = 0;
    frame.frame.right[v] = 0;
  }
  return frame;
}
constexpr int kPoleFrameBytes = offsetof(SymbolFrameRecord, deviceSign);
constexpr int16_t kPoleSymbols[] = {4, 5, 7};

bool SymbolStore(const std::string& folder) {
  if (!projexa_data_set::MakeEmptyMasterStore(folder.c_str(), MASTERDATA_CIRCUIT_SYMBOLS)) return false;
  const std::vector<CatalogueSymbol> symbols = Symbols();
  std::vector<std::string> images;
  for (const CatalogueSymbol& s : symbols) images.push_back(SymbolImage(s));
  if (DataBaseUnitOpen(kUnit, (folder + "Radadevo.Msf").c_str(), 1) < 0) return false;
  bool ok = true;
  common::MasterDataState& md = common::MasterData();
  md.currentKind = MASTERDATA_CIRCUIT_SYMBOLS;
  md.symbolCount = static_cast<int>(symbols.size());  // the list's room
  ok = ok && AllocSymbolList() == 0;
  for (size_t i = 0; ok && i < symbols.size(); ++i) {
    const CatalogueSymbol& s = symbols[i];
    uint8_t codes[50] = {1, 0};
    memcpy(codes + 2, s.code, strlen(s.code));
    ok = DataBaseSetSegmens(kUnit, 1, s.number, 4) >= 0 &&
         DataBaseSegmensWrite(kUnit, 1, s.number, 1, images[i].data(), static_cast<int>(images[i].size())) >= 0 &&
         DataBaseSegmensWrite(kUnit, 1, s.number, 2, codes, sizeof codes) >= 0 &&
         DataBaseNameWrite(kUnit, 1, s.number, s.name) >= 0;
    md.symbolList[i] = SymbolListItem();
    md.symbolList[i].number = s.number;
    snprintf(md.symbolList[i].name, sizeof md.symbolList[i].name, "%s", s.name);
  }
  const SymbolFrameRecord motor = MotorFrame();
  ok = ok && DataBaseSetSegmens(kUnit, 2, 1, 1) >= 0 && DataBaseNameWrite(kUnit, 2, 1, "Motor frame") >= 0 &&
       DataBaseSegmensWrite(kUnit, 2, 1, 1, &motor, sizeof motor) >= 0 && WriteSymbolFrameNumber(kUnit, kMotorSymbol, 1) >= 0;
  const SymbolFrameRecord pole = PoleFrame();
  ok = ok && DataBaseSetSegmens(kUnit, 2, 2, 1) >= 0 && DataBaseNameWrite(kUnit, 2, 2, "Pole frame") >= 0 &&
       DataBaseSegmensWrite(kUnit, 2, 2, 1, &pole, kPoleFrameBytes) >= 0;
  for (int16_t symbol : kPoleSymbols) ok = ok && WriteSymbolFrameNumber(kUnit, symbol, 2) >= 0;
  ok = ok && WriteSymbolGroupList(kUnit, MASTERDATA_CIRCUIT_SYMBOLS, 1) >= 0;
  FreeSymbolList();
  return DataBaseUnitClose(kUnit) >= 0 && ok;
}

// ---- The element lists of the device, cable and terminal stores ----

#pragma pack(push, 1)
struct NameItem { int16_t element; char name[37]; };
struct TypeItem { int16_t element; char name[37]; int32_t flags; };
struct CableItem { int16_t element; char name[25]; int32_t flags; };
struct TerminalItem { int16_t element; char name[21]; };
#pragma pack(pop)

template <class Item>
bool ElementList(int level, int owner, const std::vector<Item>& items, const char* tag, int tagBytes) {
  return common::WriteElementList(kUnit, level, owner, items, tag, tagBytes);
}

template <class Item>
Item Named(int element, const char* name) {
  Item item = {};
  item.element = static_cast<int16_t>(element);
  snprintf(item.name, sizeof item.name, "%s", name);
  return item;
}

bool Element(int level, int element, const char* name, int parent, int segments) {
  return common::WriteNamedElement(kUnit, level, element, name, parent, segments);
}

// ---- Device types ----

struct CataloguePart {
  int16_t symbol;
  const char* first;   // the connection names of the symbol's two points
  const char* second;
  const char* name;    // the part's name
  const char* text;    // its function text
  std::vector<const char*> more = {};  // the names of further points
};

struct CatalogueType {
  const char* name;
  std::vector<CataloguePart> parts;
};

struct CatalogueDevice {
  const char* name;
  const char* code;
  std::vector<CatalogueType> types;
};

std::vector<CatalogueDevice> Devices() {
  // The poles of a three-pole device stand side by side, 10 apart: they carry no function text,
  // which would run into the next pole; nor does the auxiliary contact, beside which the contact
  // mirror writes where its coil stands.
  return {
      {"Contactor",
       "K",
       {{"DS12",
         {{1, "A1", "A2", "Coil", "Coil"},
          {4, "1", "2", "Main contact", ""},
          {4, "3", "4", "Main contact", ""},
          {4, "5", "6", "Main contact", ""},
          {2, "13", "14", "Auxiliary contact", ""}}}}},
      {"Overload relay", "F", {{"TR3", {{5, "1", "2", "L1", ""}, {5, "3", "4", "L2", ""}, {5, "5", "6", "L3", ""}}}}},
      {"Fuse", "F", {{"FU3", {{7, "1", "2", "L1", ""}, {7, "3", "4", "L2", ""}, {7, "5", "6", "L3", ""}}}}},
      {"Motor", "M", {{"M3", {{6, "U", "V", "Motor", "Motor", {"W", "PE"}}}}}},
      {"Push button", "S", {{"PB-NC", {{9, "11", "12", "Stop", "Stop"}}}, {"PB-NO", {{8, "13", "14", "Start", "Start"}}}}},
  };
}

// Segment 4 of the type: its symbol parts with their connection names, by the device store's
// writer from the shared connection point list.
bool TypeParts(int type, const CatalogueType& t) {
  DeviceConnectPointList& list = common::DeviceConnectPoints();
  memset(&list, 0, sizeof list);
  list.count = static_cast<int16_t>(t.parts.size());
  for (size_t i = 0; i < t.parts.size(); ++i) {
    DeviceConnectPoint& p = list.items[i];
    const CataloguePart& part = t.parts[i];
    snprintf(p.name, sizeof p.name, "%s", part.name);
    snprintf(p.text, sizeof p.text, "%s", part.text);
    p.symbol_number = part.symbol;
    int points = 0;
    std::vector<const char*> names = {part.first, part.second};
    names.insert(names.end(), part.more.begin(), part.more.end());
    for (const char* name : names)
      if (*name) snprintf(p.points[points++].name, sizeof p.points[0].name, "%s", name);
    p.pointCount = static_cast<int16_t>(points);
  }
  return WriteDeviceSymbolConnectPoints(kUnit, type, 0) >= 0;
}

bool DeviceStore(const std::string& folder) {
  if (!projexa_data_set::MakeEmptyMasterStore(folder.c_str(), MASTERDATA_DEVICES)) return false;
  if (DataBaseUnitOpen(kUnit, (folder + "Keszulek.Msf").c_str(), 1) < 0) return false;
  const int kMainGroup = 2, kGroup = 1;
  bool ok = DataBaseSetSegmens(kUnit, 0, 1, 5) >= 0 && Element(0, kMainGroup, "Starter", 0, 2) &&
            Element(1, kGroup, "Motor starter", kMainGroup, 2) &&
            ElementList<NameItem>(0, 1, {Named<NameItem>(kMainGroup, "Starter")}, "NameList_V10.0", 15) &&
            ElementList<NameItem>(0, kMainGroup, {Named<NameItem>(kGroup, "Motor starter")}, "NameList_V10.0", 15);
  std::vector<NameItem> names;
  int type = 0;
  const std::vector<CatalogueDevice> devices = Devices();
  for (size_t d = 0; ok && d < devices.size(); ++d) {
    const CatalogueDevice& device = devices[d];
    const int element = static_cast<int>(d) + 1;
    names.push_back(Named<NameItem>(element, device.name));
    common::ElementRecordState& r = common::ElementRecords();
    for (int i = 0; i < 3; ++i) snprintf(r.attributes.texts[i], sizeof r.attributes.texts[i], "%s", i == 0 ? "U" : i == 1 ? "I" : "?");
    memset(r.code, 0, sizeof r.code);
    memcpy(r.code, device.code, strlen(device.code));
    ok = Element(2, element, device.name, kGroup, 5) && WriteAttributeTexts(kUnit, element) >= 0 &&
         WriteNameShortCode(kUnit, element) >= 0 && SetNameCodeIndexEntry(kUnit, element, device.code) >= 0;
    std::vector<TypeItem> types;
    for (const CatalogueType& t : device.types) {
      ++type;
      TypeItem item = Named<TypeItem>(type, t.name);
      types.push_back(item);
      ok = ok && Element(3, type, t.name, element, 12) && TypeParts(type, t) &&
           ElementList<TypeItem>(3, type, {}, "NominalList_V10.0", 18);
    }
    ok = ok && ElementList<TypeItem>(2, element, types, "TypeList_V10.0", 15);
  }
  ok = ok && ElementList<NameItem>(1, kGroup, names, "NameList_V10.0", 15);
  return DataBaseUnitClose(kUnit) >= 0 && ok;
}

// ---- Cable and terminal types ----

bool CableStore(const std::string& folder) {
  if (!projexa_data_set::MakeEmptyMasterStore(folder.c_str(), MASTERDATA_CABLES)) return false;
  if (DataBaseUnitOpen(kUnit, (folder + "Kabelek.Msf").c_str(), 1) < 0) return false;
  CableTypeRecord& c = common::ElementRecords().cable;
  memset(&c, 0, sizeof c);
  for (auto& text : c.texts) strcpy(text, "?");
  c.value62 = 10.0;
  const char* const cores[] = {"BN", "BK", "GY", "GNYE"};
  c.coreCount = 4;
  for (int i = 0; i < 4; ++i) strcpy(c.cores[i][0], cores[i]);
  const bool ok = DataBaseSetSegmens(kUnit, 0, 1, 1) >= 0 && Element(1, 1, "NYY", 0, 3) && Element(2, 1, "4x2.5", 1, 4) &&
                  WriteCableTypeRecord(kUnit, 1) >= 0 &&
                  ElementList<CableItem>(0, 1, {Named<CableItem>(1, "NYY")}, "CableType_V10.0", 16) &&
                  ElementList<CableItem>(1, 1, {Named<CableItem>(1, "4x2.5")}, "CableConstruct_V10.0", 21);
  return DataBaseUnitClose(kUnit) >= 0 && ok;
}

bool TerminalStore(const std::string& folder) {
  if (!projexa_data_set::MakeEmptyMasterStore(folder.c_str(), MASTERDATA_TERMINALS)) return false;
  if (DataBaseUnitOpen(kUnit, (folder + "Sorkapoc.Msf").c_str(), 1) < 0) return false;
  memset(common::MasterData().terminalType, 0, sizeof common::MasterData().terminalType);
  std::vector<char> code(427, 0);  // the code's data, not outdated
  const bool ok = DataBaseSetSegmens(kUnit, 0, 1, 3) >= 0 && Element(1, 1, "Series", 0, 3) &&
                  Element(2, 1, "ST 2.5", 1, 3) && WriteTerminalTypeData(kUnit, 1) >= 0 && Element(3, 1, "ST2.5", 0, 4) &&
                  DataBaseSegmensWrite(kUnit, 3, 1, 4, code.data(), static_cast<int>(code.size())) >= 0 &&
                  ElementList<TerminalItem>(0, 1, {Named<TerminalItem>(1, "Series")}, "", 0) &&
                  ElementList<TerminalItem>(1, 1, {Named<TerminalItem>(1, "ST 2.5")}, "", 0) &&
                  ElementList<TerminalItem>(2, 1, {Named<TerminalItem>(1, "ST2.5")}, "Terminal_KOD_V9.10", 19);
  return DataBaseUnitClose(kUnit) >= 0 && ok;
}

// ---- The circuit pages' title block ----

// The grid's zones: a cross reference names the zone of five columns (1..16) and of five rows
// (A..J) of the 80 x 50 cells of 5 mm; the strips put their borders halfway between cells.
constexpr double kCell = 5.0;
constexpr double kZone = 5 * kCell;
constexpr double kAreaLeft = -kCell / 2, kAreaRight = 80 * kCell - kCell / 2;
constexpr double kAreaBottom = -kCell / 2, kAreaTop = 50 * kCell - kCell / 2;
constexpr double kSheetLeft = -8, kSheetRight = 402, kSheetBottom = -32, kSheetTop = 255;
constexpr double kBlockLeft = 222;

void TitleBlockLine(std::initializer_list<DrawPoint> points, int width) {
  const LineStyleData style = {0, 0, width};
  const std::vector<DrawPoint> line(points);
  SetLine(&style, static_cast<int>(line.size()), line.data());
  record_write(DC_REC_LINE);
}

void TitleBlockText(const char* text, double x, double y, double height) {
  TextStyleData style;
  memset(&style, 0, sizeof style);
  style.TextHeigth = height;
  style.TextWidht = height * 0.6;
  const DrawPoint at = {x, y};
  SetText(&style, static_cast<int>(strlen(text)), &at, text);
  record_write(DC_REC_TEXT);
}

void TitleBlockBox(double x1, double y1, double x2, double y2, int width) {
  TitleBlockLine({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}}, width);
}

void DrawTitleBlockTemplate() {
  TitleBlockBox(kSheetLeft, kSheetBottom, kSheetRight, kSheetTop, 3);
  TitleBlockBox(kAreaLeft, kAreaBottom, kAreaRight, kAreaTop, 2);
  char label[8];
  for (int zone = 0; zone < 16; ++zone) {
    const double left = kAreaLeft + zone * kZone;
    if (zone > 0) TitleBlockLine({{left, kAreaTop}, {left, kSheetTop}}, 1);
    snprintf(label, sizeof label, "%i", zone + 1);
    TitleBlockText(label, left + kZone / 2 - 1.1 * strlen(label), kAreaTop + 2.2, 3.5);
  }
  for (int zone = 0; zone < 10; ++zone) {
    const double top = kAreaTop - zone * kZone;
    if (zone > 0) TitleBlockLine({{kSheetLeft, top}, {kAreaLeft, top}}, 1);
    snprintf(label, sizeof label, "%c", 'A' + zone);
    TitleBlockText(label, kSheetLeft + 1.6, top - kZone / 2 - 1.75, 3.5);
  }
  // The title block: the facility over the whole width, then plan number and plan name, then page,
  // date and designer; each cell's caption small at its top left.
  TitleBlockBox(kBlockLeft, kSheetBottom, kSheetRight, kAreaBottom, 2);
  const double row1 = kAreaBottom - 10, row2 = row1 - 10;
  TitleBlockLine({{kBlockLeft, row1}, {kSheetRight, row1}}, 1);
  TitleBlockLine({{kBlockLeft, row2}, {kSheetRight, row2}}, 1);
  TitleBlockLine({{272, row1}, {272, row2}}, 1);
  TitleBlockLine({{262, row2}, {262, kSheetBottom}}, 1);
  TitleBlockLine({{312, row2}, {312, kSheetBottom}}, 1);
  TitleBlockText("L\xe9tes\xedtm\xe9ny", kBlockLeft + 1, kAreaBottom - 3, 1.8);
  TitleBlockText("Tervsz\xe1m", kBlockLeft + 1, row1 - 3, 1.8);
  TitleBlockText("Terv", 273, row1 - 3, 1.8);
  TitleBlockText("Lap", kBlockLeft + 1, row2 - 3, 1.8);
  TitleBlockText("D\xe1tum", 263, row2 - 3, 1.8);
  TitleBlockText("Tervez\xf5", 313, row2 - 3, 1.8);
  TitleBlockText("/", 239, row2 - 8, 3.5);  // page "n / total"
}

// The frame written from the drawing library's store 1 with A3 settings at 1:1; the host's current
// drawing is kept.
bool TitleBlockStore(const std::string& folder) {
  bool ok = true;
  for (const char* file : kTitleBlocks) {
    const int previous = DrawingDataAdress(1);
    grafik_layers_clear();
    DrawTitleBlockTemplate();
    DrawingSizeBlock settings;
    memset(&settings, 0, sizeof settings);
    settings.sheetWidth = 420;
    settings.sheetHeight = 297;
    settings.drawingScale = 1.0;
    settings.scaleValue59 = 1.0;
    memcpy(settings.scaleText, "M=1:1   ", 9);
    for (int i = 0; i < 8; ++i) settings.lineWidths[i] = 0.18 + 0.17 * i;
    for (int i = 0; i < 254; ++i) settings.layerStates[i] = 1;
    strcpy(settings.fonts[0], "Arial");
    ok = ok && SaveStrovanTervlap(common::kEmblemSignature, folder.c_str(), file, &settings) == 1;
    grafik_layers_clear();
    DrawingDataAdress(previous);
  }
  return ok;
}

}  // namespace

// The catalogue's four stores into the demo's catalogue folder of the installation: 0 written, 1
// when a store could not be written.
extern "C" __attribute__((visibility("default"))) int ProjexaWriteDemoCatalogue(void) {
  for (const char* folder : {"C:\\ZarvoWin32", "C:\\ZarvoWin32\\Demo", "C:\\ZarvoWin32\\Demo\\Catalogue"})
    CreateDirectoryA(folder, nullptr);
  const std::string folder = kCatalogue;
  return SymbolStore(folder) && DeviceStore(folder) && CableStore(folder) && TerminalStore(folder) &&
                 TitleBlockStore(folder)
             ? 0
             : 1;
}

// The catalogue's stores copied over those of the data folder (which must exist): 0 taken, 1 when
// a store is missing or could not be copied.
extern "C" __attribute__((visibility("default"))) int ProjexaTakeDemoCatalogue(void) {
  for (const char* store : kStores)
    if (!CopyFileA((std::string(kCatalogue) + store).c_str(), (std::string(kData) + store).c_str(), FALSE)) return 1;
  for (const char* file : kTitleBlocks)
    if (!CopyFileA((std::string(kCatalogue) + file).c_str(), (std::string(kData) + file).c_str(), FALSE)) return 1;
  return 0;
}
