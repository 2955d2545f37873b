// The log viewer's report reader: the input is a report file read line by line as the viewer
// loads it (text and locator of each line, the element built from them, the code statistics of
// its first lines), and the model's mark operations and message texts run over what was read.
#include <windows.h>

#include <string>

#include "common/report/error_report.h"
#include "fuzz_support.h"
#include "logviewer/log_viewer_model.h"

namespace {

namespace logview = hubrix::logview;

// A report holds at most one line per input byte; the bound only guards against a reader that
// stops advancing.
constexpr size_t kLineLimit = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::WriteFile("ZarvoWin32/Logs/fuzz.log", data, size)) return 0;
  HANDLE file = CreateFileA("C:\\ZarvoWin32\\Logs\\fuzz.log", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  logview::LogModel model;
  model.Clear();
  logview::LogLineReader reader(file);
  std::string text, locator;
  for (size_t n = 0; n <= size && n < kLineLimit; ++n) {
    reader.ReadLine(text, locator);
    if (text == "EOF" && locator.empty()) break;
    logview::LogElement e = logview::MakeElement(text, locator);
    if (e.firstLine) model.codes.Count(e.code);
    model.elements.push_back(std::move(e));
  }
  CloseHandle(file);

  const logview::PageKey page{1, 1, 0, 1};
  const int last = static_cast<int>(model.elements.size()) - 1;
  for (int selected : {0, last / 2, last}) {
    model.selected = selected;
    for (char letter : std::string("-ABCDEFGHIJ")) {
      model.WouldChange(letter, page);
      model.Apply(letter, page);
    }
    model.MessageText(selected);
    model.IsOnPage(selected, page);
  }
  model.ErrorCount();
  if (model.codes.Any())
    for (int code = model.codes.lowest; code <= model.codes.highest && code < model.codes.lowest + 64; ++code)
      model.codes.CountOf(code);
  return 0;
}

// Reports as the report writer lays out its lines: a message line with its locator prefix
// (count, sign, code), continuation lines of the same code with cell and point positions, lines
// without a locator, and the end of the file as the writer leaves it.
void WriteSeeds(fuzz::Seeds& seeds) {
  auto line = [](const std::string& text, int count, int code, char sign, const std::string& position) {
    char prefix[64];
    FormatReportLinePrefix(prefix, code, sign);
    std::string s = text + prefix;
    // The prefix carries the running error count of the application record; the seed sets its own.
    const size_t first = s.find(';', text.size());
    s.replace(text.size() + 2, first - text.size() - 2, std::to_string(count));
    return s + position + "\r\n";
  };
  std::string report = "Zarvo Strovan: plan analysis\r\n\r\n";
  report += line("Hiba:[  12]: -K1 has no terminal", 1, 12, '+', ";1;1;0;1;105.5;42.25");
  report += line("               -K1:13", 1, 12, '-', ";1;1;0;1;110;40");
  report += line("Hiba:[  40]: cell without symbol", 2, 40, '+', ";1;2;3;7;0;0");
  report += line("Hiba:[  12]: -K2 has no terminal", 3, 12, '+', "");
  report += "\r\nErrors: 3\r\n";
  seeds.push_back({"analysis_report.log", report});
  seeds.push_back({"lines_without_locators.log", "Start 2024.02.12.\r\nNo errors\r\n"});
}
