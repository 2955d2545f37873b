// The setting of the page connection tests: the connection command fixture with field 1's
// folder, page connection elements put into the grid, the sheet's text records and the field's
// page connection file read and written through the Windows calls the module makes.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include "../connect_command_fixture.h"
#include "common/base/drawing_records.h"
#include "pageconnect/connect_texts.h"
#include "pageconnect/page_connect_element.h"
#include "pageconnect/page_connect_file.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace schemoratest {

using namespace schemora;

// The page connection file of a field folder, through the Windows calls the module makes (the
// drive root is the test's); empty when it is missing.
inline std::string ReadPageWireFile(const std::string& folder) {
  std::string out;
  HANDLE f = CreateFileA((folder + "\\PageWire.Inf").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                         0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return out;
  char chunk[1024];
  DWORD got = 0;
  while (ReadFile(f, chunk, sizeof chunk, &got, nullptr) && got) out.append(chunk, got);
  CloseHandle(f);
  return out;
}

struct TextRecord {
  int graphic = 0, layer = 0;
  DrawPoint at{};
  std::string text;
  TextStyleData style{};
};

class PageConnectTest : public ConnectCommandFixture {
 protected:
  void SetUp() override {
    ConnectCommandFixture::SetUp();
    ConnectTextsSuppressed() = 0;  // a module flag a case may leave set
    settings.current_field = 1;
    CreateDirectoryA(FieldFolder(1).c_str(), nullptr);
  }
  // A page connection element at the cell (its origin, code 506) turned by the rotation.
  void Element(int c, int r, int rotation, int number = 9) {
    Halo(c, r) = 1u | (1u << 17) | (static_cast<uint32_t>(rotation) << 18);
    Leir(c, r) = (static_cast<uint32_t>(number) << 9) | 506u;
  }
  void WriteText(int graphic, double x, double y, const char* text, int layer = 17) {
    TextStyleData style{};
    style.TextHeigth = 2.5;
    SetWriteGrafikType(graphic);
    SetWriteLayer(layer);
    ASSERT_EQ(WriteTextRecord(style, x, y, 0, 0, text), 1);
    SetWriteGrafikType(0);
  }
  std::vector<TextRecord> Texts() {
    std::vector<TextRecord> out;
    rewind_record();
    while (int type = next_record(DC_WALK_ALL, 1)) {
      if (type != DC_REC_TEXT || !record_data_read(DC_REC_TEXT)) continue;
      TextRecord t;
      t.graphic = GetGrafikType();
      t.layer = get_record_layer();
      t.at = host->drawing_settings->elementTextPoint;
      t.text.assign(host->drawing_settings->elementText, host->drawing_settings->elementTextLength);
      t.style = host->drawing_settings->elementTextStyle;
      out.push_back(t);
    }
    return out;
  }
  // The field's file, through the Windows calls the module makes (the drive root is the test's).
  std::string PageWire() { return ReadPageWireFile(FieldFolder(1)); }
  // A file of the header and the records (of the record size: older ones are cut).
  static std::string PageWireOf(const std::vector<PageConnectRecord>& records, const char* header = kPageConnectHeader,
                                size_t recordSize = sizeof(PageConnectRecord)) {
    std::string out(header);
    out.resize(kPageConnectHeaderBytes, '\0');
    for (const PageConnectRecord& r : records) out.append(reinterpret_cast<const char*>(&r), recordSize);
    return out;
  }
  static PageConnectRecord Record(int page, int column, int row, int own, const char* name = "") {
    PageConnectRecord r{};
    r.page = static_cast<int16_t>(page);
    r.column = static_cast<uint8_t>(column);
    r.row = static_cast<uint8_t>(row);
    r.own_number = static_cast<int16_t>(own);
    strncpy(r.connection_name, name, sizeof r.connection_name - 1);
    return r;
  }
  // The i-th record of the field's file (field 1 unless told).
  PageConnectRecord StoredRecord(size_t i, int field = 1) {
    PageConnectRecord r{};
    const std::string file = ReadPageWireFile(FieldFolder(field));
    if (file.size() >= kPageConnectHeaderBytes + (i + 1) * sizeof r)
      memcpy(&r, file.data() + kPageConnectHeaderBytes + i * sizeof r, sizeof r);
    return r;
  }
  // Field 2 of the project ("ME002", its store) with a page connection file of the records.
  void MakeSecondField(const std::vector<PageConnectRecord>& records) {
    MakeFieldStore(2, "FieldData for Brinvexo STROVAN V100L");
    WriteFieldHeader(2, 2, "ME002", "Second field");
    host->plan_writable = 1;
    StorePageWire(PageWireOf(records), 2);
  }
  void StorePageWire(const std::string& bytes, int field = 1) {
    HANDLE f = CreateFileA((FieldFolder(field) + "\\PageWire.Inf").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                           nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    DWORD wrote = 0;
    WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr);
    CloseHandle(f);
  }
};

}  // namespace schemoratest
