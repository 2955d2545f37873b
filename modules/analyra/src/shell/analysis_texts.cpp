/*
 * Keeps one fixed buffer for each row of a text table and fills it with the row's default, then
 * with the string its source holds, if there is one. Table and buffers share the row index, which
 * is the only link between them. LoadOpeningTexts fills the whole table in two parts, and
 * LoadAnalysisTexts can refill the later part alone. AnalysisText loads a row that is still empty,
 * so a lookup before the opening gets a text too.
 */
#include "shell/analysis_texts.h"

#include <string.h>

#include <hubrix/messages.h>

#include "common/base/module_state.h"

namespace analyra {

namespace {

struct TextRow {
  char source;
  // Not unique by itself: 180 occurs under H and under M, so a lookup needs the source as well.
  int id;
  // Must not exceed kAnalysisTextRoom, since LoadRow copies up to size - 1 characters; the largest
  // here is 43 in a room of 44.
  int size;  // of the buffer, the terminating zero included
  // Must not be null, because LoadRow copies it unchecked. Some literals are split right after an
  // escape, since a following letter from a to f would be read as part of the hex number.
  const char* fallback;
};

// In the order the opening loads them; the rows from H 150 on are LoadAnalysisTexts'.
const TextRow kRows[kAnalysisTextCount] = {
    {'H', 121, 13, "Nincs......."},
    {'H', 122, 23, "Nincs elnevezve......."},
    {'H', 139, 18, "T\xedpus n\xe9lk\xfcl....."},
    {'H', 109, 18, "Nincs tipusa....."},
    {'H', 146, 18, "Megjelen\xedtett...."},
    {'H', 147, 13, "Paneles....."},
    {'H', 148, 18, "Kispaneles......."},
    {'H', 200, 16, "Tervezett......"},
    {'H', 180, 9, "l\xe9""c....."},
    {'H', 106, 11, "Mez\xf5:....."},
    {'P', 124, 10, "mez\xf5....."},
    {'H', 229, 14, "eleje........"},
    {'H', 230, 14, "v\xe9ge........."},
    {'H', 150, 20, "Lap ment\xe9s!........"},
    {'H', 149, 22, "Lap bet\xf6lt\xe9s!........"},
    {'M', 168, 8, "Hely..."},
    {'M', 169, 36, "\xc1tk\xf6t\xe9spontok alaphelyzet.........."},
    {'M', 170, 32, "\xc1tk\xf6t\xe9spont elemz\xe9s............"},
    {'M', 171, 35, "\xc1tk\xf6t\xe9spont optimaliz\xe1l\xe1sa........"},
    {'M', 172, 43, "Lapkapcsolat fel\xedratok friss\xedt\xe9se........."},
    {'M', 173, 19, "Hib\xe1s mez\xf5!......."},
    {'M', 174, 23, "Csatlakoz\xf3 mez\xf5......."},
    {'M', 175, 27, "Mez\xf5kapcsolat: Mez\xf5......."},
    {'M', 176, 38, "- (?/?) Lapot/mez\xf5t elhagy\xf3!!!......."},
    {'M', 177, 28, "Ahov\xe1 mutat  : Mez\xf5........"},
    {'H', 161, 12, "K\xe1""bel......"},
    {'M', 153, 12, "Honnan....."},
    {'M', 154, 11, "Hov\xe1......"},
    {'M', 178, 38, "K\xe1""belek alaphelyzetbe \xe1ll\xedt\xe1sa......."},
    {'M', 179, 21, "K\xe1""bel elemz\xe9s......."},
    {'M', 180, 25, "K\xe1""bel sorsz\xe1moz\xe1s......."},
    {'M', 181, 38, "K\xe1""bel Alfanumerikus azonos\xedt\xf3k......."},
    {'M', 182, 22, "K\xe1""bel pozici\xf3k......."},
    {'M', 183, 32, "K\xe1""bel referencia elemz\xe9s......."},
    {'M', 184, 10, "\xc9r......."},
    {'H', 232, 10, "\xe9r......."},
    {'M', 185, 15, "Sorsz\xe1m......."},
    {'P', 143, 16, "Mez\xf5t el.:....."},
    {'P', 144, 16, "Lapot el.:....."},
    {'H', 158, 15, "K\xe9sz\xfcl\xe9k......"},
    {'H', 163, 12, "T\xedpus......"},
    {'H', 194, 11, "Adat......"},
    {'M', 186, 39, "K\xe9sz\xfcl\xe9k referencia alaphelyzet......."},
    {'M', 187, 35, "K\xe9sz\xfcl\xe9k referencia elemz\xe9s......."},
    {'M', 188, 41, "K\xe9sz\xfcl\xe9k szerel\xe9sihelyre gy\xfcjt\xe9se......."},
    {'M', 189, 36, "K\xf6rvezet\xe9k lista alaphelyzet......."},
    {'M', 191, 29, "K\xf6rvezet\xe9k kigy\xfcjt\xe9se......."},
    {'M', 192, 41, "K\xf6rvezet\xe9k referencia alaphelyzet......."},
    {'M', 193, 38, "K\xf6rvezet\xe9k referencia elemz\xe9s........"},
    {'M', 194, 30, "Sorsz\xe1mok vissza\xedr\xe1sa........"},
    {'M', 195, 36, "Szerel\xe9sihelyek alaphelyzet........"},
    {'M', 196, 35, "Szerel\xe9sihelyek kigy\xfcjt\xe9se........"},
    {'M', 197, 33, "Lapkapcsolat alaphelyzet........"},
    {'M', 198, 38, "Lap \xe9s mez\xf5 kapcsolat elemz\xe9s........"},
    {'M', 401, 30, "Sorkapocs alaphelyzet........"},
    {'M', 402, 26, "Sorkapocs elemz\xe9s........"},
    {'M', 403, 30, "Sorkapocs optimaliz\xe1l........"},
    {'M', 404, 38, "Hely=%s, L\xe9""c=%s, Sorkapocs=%i........"},
    {'M', 405, 17, "R\xf6gzitve........"},
    {'M', 406, 18, "Priorit\xe1s........"},
    {'M', 407, 32, "    Els\xf5  sorkapocshely........"},
    {'M', 408, 32, "K\xf6vetkez\xf5 sorkapocshely........"},
    {'M', 409, 17, "R\xe9gi n\xe9v........"},
    {'M', 410, 17, "  \xdaj n\xe9v........"},
    {'M', 25, 16, ""},
    {'M', 26, 16, ""},
    {'M', 27, 16, ""},
    {'H', 254, 7, "\xdaj...."},
    {'H', 140, 15, "Megl\xe9v\xf5......."},
    {'H', 141, 19, "Felhaszn\xe1lt......."},
    {'H', 255, 17, "Bontand\xf3........"},
    {'H', 519, 19, "Cser\xe9lend\xf5........"},
    {'M', 1719, 13, "Alap........"},
    {'M', 1720, 18, "Ford\xedtott........"},
};

// Equals the number of rows before H 150 (indexes 0 to 12). A row added or removed above it must
// change this value, or the two loaders split the table in the wrong place.
constexpr int kFirstLaterRow = 13;  // H 150

// Static storage starts zeroed, which AnalysisText takes as not loaded yet. The addresses stay the
// same, so a pointer handed out earlier shows the new text after a reload.
char (&Buffers())[kAnalysisTextCount][kAnalysisTextRoom] {
  static char buffers[kAnalysisTextCount][kAnalysisTextRoom];
  return buffers;
}

void LoadRow(int row) {
  const TextRow& r = kRows[row];
  char* buffer = Buffers()[row];
  // strncpy writes no ending zero when the text fills its length; the cleared buffer supplies it.
  memset(buffer, 0, kAnalysisTextRoom);
  strncpy(buffer, r.fallback, static_cast<size_t>(r.size - 1));
  char loaded[kAnalysisTextRoom] = {0};
  int length = 0;
  switch (r.source) {
    case 'H':
      length = VrSysString(r.id, loaded, r.size);
      break;
    case 'P':
      length = PlanString(r.id, loaded, r.size);
      break;
    default:
      // With no resource library the length stays 0 and the default stands.
      if (HINSTANCE resources = common::Module().resources)
        length = LoadStringA(resources, static_cast<UINT>(r.id), loaded, r.size);
      break;
  }
  if (length > 0) {
    memset(buffer, 0, kAnalysisTextRoom);
    strncpy(buffer, loaded, static_cast<size_t>(r.size - 1));
  }
}

}  // namespace

void LoadOpeningTexts() {
  for (int row = 0; row < kFirstLaterRow; ++row) LoadRow(row);
  LoadAnalysisTexts();
}

void LoadAnalysisTexts() {
  for (int row = kFirstLaterRow; row < kAnalysisTextCount; ++row) LoadRow(row);
}

const char* AnalysisText(char source, int id) {
  for (int row = 0; row < kAnalysisTextCount; ++row)
    if (kRows[row].source == source && kRows[row].id == id) {
      // M 25 to M 27 have an empty default, so they are not tried again here and read as "" until
      // a loader has filled them.
      if (!Buffers()[row][0] && kRows[row].fallback[0]) LoadRow(row);
      return Buffers()[row];
    }
  return "";
}

}  // namespace analyra
