// The stand-in machine's printer table.
#include "standin/printers.h"

#include <strings.h>

#include <mutex>

namespace standin {
namespace {

struct Table {
  std::mutex mutex;
  std::vector<PrinterEntry> printers;
  Table() { printers.push_back(Standard()); }
  static PrinterEntry Standard() {
    PrinterEntry p;
    p.name = "Standard Printer";
    p.isDefault = true;
    return p;
  }
};

Table& T() {
  static Table table;
  return table;
}

}  // namespace

void SetPrinters(const std::vector<PrinterEntry>& printers) {
  std::lock_guard<std::mutex> lock(T().mutex);
  T().printers = printers;
}

void AddPrinter(const PrinterEntry& printer) {
  std::lock_guard<std::mutex> lock(T().mutex);
  if (printer.isDefault)
    for (PrinterEntry& p : T().printers) p.isDefault = false;
  for (PrinterEntry& p : T().printers)
    if (strcasecmp(p.name.c_str(), printer.name.c_str()) == 0) {
      p = printer;
      return;
    }
  T().printers.push_back(printer);
}

std::vector<PrinterEntry> Printers() {
  std::lock_guard<std::mutex> lock(T().mutex);
  return T().printers;
}

void ResetPrinters() {
  std::lock_guard<std::mutex> lock(T().mutex);
  T().printers.assign(1, Table::Standard());
}

bool DefaultPrinter(PrinterEntry* out) {
  std::lock_guard<std::mutex> lock(T().mutex);
  if (T().printers.empty()) return false;
  const PrinterEntry* chosen = &T().printers.front();
  for (const PrinterEntry& p : T().printers)
    if (p.isDefault) {
      chosen = &p;
      break;
    }
  if (out) *out = *chosen;
  return true;
}

bool FindPrinter(const char* name, PrinterEntry* out) {
  {
    std::lock_guard<std::mutex> lock(T().mutex);
    for (const PrinterEntry& p : T().printers)
      if (name && strcasecmp(p.name.c_str(), name) == 0) {
        if (out) *out = p;
        return true;
      }
  }
  PrinterEntry page;
  if (!DefaultPrinter(&page)) return false;
  page.name = name ? name : "";
  page.isDefault = false;
  if (out) *out = page;
  return true;
}

}  // namespace standin
