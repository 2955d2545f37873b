// Drawcore's sheet files and block drawing files. The input is loaded as a page under the
// signature it opens with, and as a block drawing when that is the block drawings' signature; then
// every record of both stores is read through the element buffer (group heads as text blocks and
// attribute items too), the stores are measured, drawn, placed and rotated, and written as SVG.
// The checksum in its header is made to match before it is written (sheet_checksum.h).
#include <string.h>

#include <string>

#include "drawcore.h"
#include "drawcore/testing.h"
#include "fuzz_support.h"
#include "sheet_checksum.h"
#include "records/appl_dll_vez_mu.h"

namespace {

const char kPageSignature[] = "Brinvexo STROVAN Grafikai Tervlap: V 8.00.----";
const char kBlockSignature[] = "Drawcore Block Drawing V1.00";
const char kFolder[] = "C:\\ZarvoWin32\\Mezo";

ApplDllVezMu& Host() {
  static ApplDllVezMu* host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  return *host;
}

// Reads, measures and draws the records of the current store.
void UseStore() {
  rewind_record();
  for (int type, n = 0; (type = next_record(DC_WALK_GENERAL, 1)) != 0 && n < 4096; ++n) {
    record_data_read(type);
    get_record_bytes(type);
    GetGrafikType();
    if (type == DC_REC_GROUP_HEAD) {
      ReadTextBlokkData();
      char value[64];
      JellOlvAdat_Nev("Text", value, sizeof value);
    }
  }
  DrawPoint lo{1, 1}, hi{0, 0};
  RajzHatarKeres(&lo, &hi, 0, 0);
  DrawPoint at{10, 10};
  AskPoint(&at);
  IdSearchExistItem();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Host();
  std::string file(reinterpret_cast<const char*>(data), size), signature = kPageSignature;
  fuzz::MatchSheetChecksum(file, signature);
  if (!fuzz::WriteFile("ZarvoWin32/Mezo/fuzz.Grf", file)) return 0;

  static DrawingSizeBlock pageSettings;
  DrawingDataAdress(1);
  LoadStrovanTervlap(0, signature.c_str(), kFolder, "fuzz.Grf", &pageSettings, sizeof pageSettings);
  DrawingDataAdress(0);
  if (signature == kBlockSignature) LoadBlokkData("C:\\ZarvoWin32\\Mezo\\fuzz.Grf");
  else grafik_layers_clear();

  for (int slot : {0, 1}) {
    DrawingDataAdress(slot);
    UseStore();
  }
  drawcore::SvgText(DC_SVG_SHEET);
  drawcore::SvgText(DC_SVG_PASTE);
  DrawingDataAdress(1);
  WindowRedraw();
  const DrawPoint offset{5, 5};
  PasteRotate(&offset, 90);
  PastePlaceDraw(0, 0, 1);
  drawcore::ClearDisplayList();
  return 0;
}

// Pages and block drawings as the system writes them: records filled through the element buffer
// and record_write, saved by SaveStrovanTervlap and SaveBlokkData.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::MakeFolder("ZarvoWin32/Mezo");
  ApplDllVezMu& host = Host();
  DrawingSettingsBlock& s = *host.drawing_settings;
  const LineStyleData line{0, 3, 1};
  const FillStyleData fill{{1, 4, 0}, 0};
  // Pages are saved with the drawing-size block or, to keep the seeds small, without one.
  auto save = [&](const char* name, bool withSettings = false) {
    static DrawingSizeBlock block;
    block.sheetWidth = 420;
    block.sheetHeight = 297;
    SaveStrovanTervlap(kPageSignature, kFolder, "seed.Grf", withSettings ? &block : nullptr);
    seeds.push_back({name, fuzz::ReadFile("ZarvoWin32/Mezo/seed.Grf")});
  };

  DrawingDataAdress(1);
  grafik_layers_clear();
  save("empty_page_with_settings.grf", true);

  SetWriteLayer(1);
  const DrawPoint corners[4] = {{0, 0}, {60, 0}, {60, 40}, {0, 40}};
  SetLine(&line, 4, corners);
  record_write(DC_REC_LINE);
  SetBrush(&fill);
  record_write(DC_REC_FILLED);
  const DrawPoint arc[4] = {{10, 10}, {30, 30}, {30, 20}, {20, 30}};
  SetArc(&line, arc);
  record_write(DC_REC_ARC);
  record_write(DC_REC_FILLED_ARC);
  s.elementEllipseCentre = {40, 20};
  s.elementEllipseRadii = {8, 4};
  s.elementEllipseAngle = 30;
  record_write(DC_REC_ELLIPSE);
  record_write(DC_REC_FILLED_ELLIPSE);
  TextStyleData text{};
  text.TextHeigth = 3.5;
  text.TextPosition = 4;
  const DrawPoint textAt{5, 35};
  SetText(&text, 3, &textAt, "-K1");
  record_write(DC_REC_TEXT);
  SymbolStyleData symbol{};
  symbol.symbol_number = 12;
  symbol.width = symbol.height = 5;
  const DrawPoint symbolAt{50, 30};
  SetSymbol(&symbol, &symbolAt, 1.0);
  record_write(DC_REC_SYMBOL);
  record_write(DC_REC_POINT);
  strcpy(s.elementBitmapName, "Logo");
  s.elementBitmapCorner = {2, 2};
  s.elementBitmapWidth = 20;
  s.elementBitmapHeight = 10;
  record_write(DC_REC_BITMAP);
  save("every_element.grf");

  // A group: its head with one attribute item, a text inside it, its tail.
  grafik_layers_clear();
  uint8_t* head = s.groupHead;
  memset(head, 0, DC_GROUP_BUFFER_BYTES);
  GroupHeadRecord g{};
  g.itemCount = 1;
  g.itemBytes = 60;
  g.boxMax = {20, 10};
  g.corners[1] = {20, 0};
  g.corners[2] = {20, 10};
  g.corners[3] = {0, 10};
  memcpy(head, &g, sizeof g);
  const int16_t itemSize = 60;
  memcpy(head + sizeof g, &itemSize, 2);
  strcpy(reinterpret_cast<char*>(head + sizeof g + 2), "Text");
  memcpy(head + sizeof g + 52, "-K1\0\0\0\0", 8);
  record_write(DC_REC_GROUP_HEAD);
  const int16_t attributeSize = 60;
  memcpy(s.attributeRecord, &attributeSize, 2);
  strcpy(reinterpret_cast<char*>(s.attributeRecord + 2), "Typ");
  record_write(DC_REC_ATTRIBUTE);
  SetText(&text, 3, &textAt, "-K1");
  record_write(DC_REC_TEXT);
  record_write(DC_REC_GROUP_TAIL);
  record_write(DC_REC_LAYER_ORDER);
  save("group.grf");

  // A page of the database lists module (AdatLista_<kind>_<page>.Grf): its rows of texts between
  // the rules of the list's table, with the drawing-size block.
  grafik_layers_clear();
  const DrawPoint rule[2] = {{10, 280}, {410, 280}};
  SetLine(&line, 2, rule);
  record_write(DC_REC_LINE);
  for (int row = 0; row < 4; ++row) {
    const DrawPoint at{12, 270.0 - 6 * row};
    SetText(&text, 3, &at, row == 0 ? "K\xe9sz\xfcl\xe9k lista" : "-K1  Kontaktor  3x400V");
    record_write(DC_REC_TEXT);
  }
  save("list_page.grf", true);

  // A title block of the stamp editor ("AramElso_1.Emb"): a frame and a stamp field, a text of
  // graphic type 660000 + 12 with its placeholder, under the title blocks' signature.
  grafik_layers_clear();
  SetLine(&line, 4, corners);
  record_write(DC_REC_LINE);
  s.writeGraphicType = 660012;
  SetText(&text, 9, &textAt, "<Lapsz\xe1m>");
  record_write(DC_REC_TEXT);
  s.writeGraphicType = 0;
  {
    static DrawingSizeBlock block;
    block.sheetWidth = 420;
    block.sheetHeight = 297;
    SaveStrovanTervlap("Brinvexo STROVAN Tervlap Embl\xe9" "ma : V 8.00.----", kFolder, "seed.Grf", &block);
    seeds.push_back({"emblem_sheet.emb", fuzz::ReadFile("ZarvoWin32/Mezo/seed.Grf")});
  }

  // A block drawing: the paste store's records and the block frame.
  DrawingDataAdress(0);
  grafik_layers_clear();
  SetLine(&line, 2, corners);
  record_write(DC_REC_LINE);
  SetArc(&line, arc);
  record_write(DC_REC_ARC);
  DrawingDataAdress(1);
  SetBlokkNyujtStruct(0, 0, 25, 40, nullptr);
  SaveBlokkData("C:\\ZarvoWin32\\Mezo\\seed.Blk");
  seeds.push_back({"block.blk", fuzz::ReadFile("ZarvoWin32/Mezo/seed.Blk")});
}
