// The setting of the connection resolution tests: a sheet of the fixture's planes with wires laid
// cell by cell, the analysis' texts, a project with the current field's folder for its
// "PageWire.Inf", and the report open.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include <testsupport/sheet_fixture.h>

#include "../potentials/analysis_report.h"
#include "connect/page_link.h"
#include "connect/wire_end.h"
#include "libs/pageconnect/page_connect_record.h"
#include "shell/analysis_texts.h"

namespace analyratest {

constexpr uint32_t kSymbol = 1u << 0;
constexpr uint32_t kConnectPoint = 1u << 16;
constexpr uint32_t kOrigin = 1u << 17;

class ConnectFixture : public testsupport::SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    MakeProject(nullptr, 0);
    CreateDirectoryA(FieldFolder(7).c_str(), nullptr);
    analyra::LoadOpeningTexts();
    analyra::LoadAnalysisTexts();
    analyra::ForgetPageLinkRecords(-1);
    analyra::OpenTestReport(settings);
  }
  void TearDown() override {
    analyra::ForgetPageLinkRecords(-1);
    CloseErrorReport();
    SheetFixture::TearDown();
  }
  std::vector<std::string> Report() { return analyra::CloseTestReport(*root); }
  // The lines of message `id` (written ":[%4i]:").
  static int Messages(const std::vector<std::string>& lines, int id) {
    char head[16];
    snprintf(head, sizeof head, ":[%4i]:", id);
    return analyra::CountLines(lines, head);
  }

  // Wire from (c1, r) to (c2, r), c1 < c2, and from (c, r1) down to (c, r2).
  void Across(int c1, int c2, int r) {
    for (int c = c1; c < c2; ++c) Kieg(c, r) |= 2;
  }
  void Down(int c, int r1, int r2) {
    for (int r = r1; r < r2; ++r) Kieg(c, r) |= 1;
  }
  // A cable mark of cable `cable`, sequence and core at the cell.
  void CableMark(int c, int r, int cable, int sequence, int core) {
    Halo(c, r) |= kSymbol | kOrigin;
    Leir(c, r) = 252u << 1;
    Wire(c, r) = (static_cast<uint32_t>(sequence) << 3) | (static_cast<uint32_t>(core & 63) << 9) |
                 (static_cast<uint32_t>(cable) << 15);
  }
  void Terminal(int c, int r, int number) {
    Halo(c, r) |= kConnectPoint;
    Leir(c, r) = (2u << 3) | (static_cast<uint32_t>(number) << 8);
  }
  // A page connection element pointing at (field, page, column, row).
  void PageConnection(int c, int r, int field, int page, int column, int row) {
    Halo(c, r) |= kSymbol | kOrigin;
    Leir(c, r) = 253u << 1;
    Wire(c, r) = (static_cast<uint32_t>(field) & 127) | (static_cast<uint32_t>(page) << 7) |
                 (static_cast<uint32_t>(column) << 16) | (static_cast<uint32_t>(row) << 24);
    if (field & 128) Kieg(c, r) |= 1u << 31;
  }
  // The field's "PageWire.Inf" with the header and records as given.
  void PageWire(int field, const std::vector<pageconnect::PageConnectRecord>& records,
                const char* header = pageconnect::kPageConnectHeader) {
    CreateDirectoryA(FieldFolder(field).c_str(), nullptr);
    std::string bytes(header);
    bytes.resize(pageconnect::kPageConnectHeaderBytes, '\0');
    for (const auto& r : records) bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    char path[MAX_PATH];
    analyra::PageWireFilePath(field, path, sizeof path);
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    analyra::ForgetPageLinkRecords(field);
  }
  static pageconnect::PageConnectRecord Element(int page, int column, int row, int targetField, int targetPage,
                                                int targetColumn, int targetRow) {
    return pageconnect::MakePageConnectRecord(page, column, row, targetField, targetPage, targetColumn, targetRow);
  }

  struct End {
    int code = 0, a = 0, b = 0, c = 0;
    char name[17] = {}, text[9] = {};
  };
  End Resolve(int column, int row, int direction, int resolve = 1) {
    End e;
    e.code = analyra::ResolveWireEnd(column, row, direction, &e.a, &e.b, e.name, e.text, 1, &e.c, resolve);
    return e;
  }
};

}  // namespace analyratest
