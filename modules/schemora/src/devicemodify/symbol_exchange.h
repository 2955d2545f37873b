// The exchange of a placed symbol without device for another symbol of the master data, in place
// (same origin cell, same rotation), and then, when the user asks, of the same old symbol for the
// new one on every page of the plan (command 16008; the element tool starts it for its element).
#pragma once

#include <atomic>

#include <windows.h>

namespace schemora {

constexpr int kExchangeSymbolCommand = 16008;
constexpr int kExchangeSymbolPrompt = 405;
constexpr int kExchangeAllQuestion = 215, kExchangeOneQuestion = 216;
constexpr int kExchangeTitleString = 217, kExchangeShowString = 218, kExchangedSoFarString = 219;
constexpr int kExchangedCountString = 220, kNothingExchangedString = 221;

struct SymbolExchangeState {
  int oldSymbol = 0;
  int newSymbol = 0;
  int startPage = 0, startColumn = -1, startRow = -1;  // the cell exchanged first; the run skips it
  int count = 0;                                       // symbols exchanged by the run
  int grafika = 0;        // "SzimbolChange"/"Grafika" of User.ini: the run shows the pages
  int storedGrafika = 0;  // the value as the file holds it
  bool settingRead = false;
  std::atomic<int> running{0};  // the run's worker is at work
};
SymbolExchangeState& SymbolExchange();

void StartExchangeSymbol();
void ExchangeSymbolStep();
// 1 when a new symbol was placed (the symbol is the old one at the origin cell); fromCommand 1 for
// command 16008, 0 for the element tool.
int ExchangeSymbolAtCell(int column, int row, int symbol, int fromCommand);
// The old symbol at the origin cell taken out and the new one (its frame loaded afterwards) put in
// with the same rotation; when the new one does not fit, the old one goes back in its cells and
// rotation. 1 placed, 0 put back.
int ReplaceSymbolCells(int column, int row, int oldSymbol, int newSymbol);
void StartExchangeOnAllPages();
DWORD WINAPI ExchangeSymbolWorker(LPVOID);
// The loaded page's occurrences of the old symbol (symbols without device and box flag) exchanged;
// 1 stops the run (cancelled, or a symbol that does not fit). changed gets whether the page changed.
int ExchangeSymbolOnPage(int page, int* changed);

}  // namespace schemora
