// The page connection file (see page_connect_file.h).
#include "pageconnect/page_connect_file.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <hubrix/messages.h>

#include "common/base/atomic_file.h"
#include "common/project/designation_tools.h"
#include "common/project/place_designation.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "libs/sheet/logical_page.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace schemora {
namespace {

constexpr int kOpenFailedMessage = 131;
constexpr int kForeignFileMessage = 132;
constexpr int kOlderVersionMessage = 142;
constexpr int kStopIcon = 16;

// "(%i.) " and the field's sign and id, "ME??" for a field below 1.
std::string FieldText(int field) {
  char sign[40] = {};
  AppendFieldSign(sign);
  std::string name = "ME??";
  const ProjectFieldTable& table = common::Stores().fieldTable;
  if (field >= 1 && field <= 255) name = std::string(table.field_ids[field - 1], strnlen(table.field_ids[field - 1], 17));
  char text[96];
  snprintf(text, sizeof text, "(%i.) %s%s", field, field >= 1 ? sign : "", name.c_str());
  return text;
}

void Report(HWND owner, int message, int field) { ReportPageConnectFile(owner, message, field); }

std::string Field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

void Put(char* out, size_t size, const std::string& text) {
  if (!out || size == 0) return;
  snprintf(out, size, "%s", text.c_str());
}

}  // namespace

void ReportPageConnectFile(HWND owner, int message, int field) {
  StrovanBoxQuestion(owner ? owner : MainWindow(), Resources(), message, FieldText(field).c_str(), kStopIcon, 0);
}

int AskPageConnectFile(HWND owner, int message, int field) {
  return StrovanBoxQuestion(owner ? owner : MainWindow(), Resources(), message, FieldText(field).c_str(), kStopIcon,
                            1) == 1;
}

int ReadPageConnectRecords(int field, std::vector<PageConnectRecord>* records, int* recordSize) {
  records->clear();
  *recordSize = kPageConnectRecordBytes;
  char path[MAX_PATH] = {};
  PageConnectFilePath(field, path);
  std::vector<uint8_t> data;
  bool exists = false;
  if (!path[0] || !pageconnect::ReadPageConnectFileBytes(path, &data, &exists)) return kPageConnectMissing;
  return pageconnect::ParsePageConnectFile(data.data(), data.size(), false, records, recordSize);
}

void PageConnectFilePath(int field, char* out) {
  if (!out) return;
  out[0] = 0;
  ProjectSettingsRecord* s = Settings();
  if (!s) return;
  const uint8_t current = s->current_field;
  s->current_field = static_cast<uint8_t>(field);
  MakeFieldFilePath(kPageConnectFileName, kPageConnectFileExtension, out);
  s->current_field = current;
}

int WritePageConnectRecord(HWND owner, int field, int messages, int write, char* designation, char* placeText,
                           int* placeField, int page, int column, int row, int targetField, int targetPage,
                           int targetColumn, int targetRow, int ownNumber, const char* name, int partnerNumber) {
  const ProjectSettingsRecord* s = Settings();
  const int currentField = s ? s->current_field : 0;
  if (placeField) *placeField = sheet::OnGrid(column, row) ? sheet::GetCellPlaceField(column, row) : 0;
  if (placeText) {
    placeText[0] = 0;
    if (sheet::OnGrid(column, row)) {
      int border = 0, panel = 0;
      const int place = sheet::GetCellPlaceNumber(row * kGridColumns, column, &border, &panel);
      if (place > 0) MakePlacePanelName(1, place, panel, placeText);
    }
  }
  if (designation) strcpy(designation, "?/?");

  char path[MAX_PATH] = {};
  PageConnectFilePath(field, path);
  std::vector<uint8_t> data;
  bool exists = false;
  if (!path[0] || !pageconnect::ReadPageConnectFileBytes(path, &data, &exists)) {
    if (messages) Report(owner, kOpenFailedMessage, currentField);
    return 0;
  }
  // A read finds nothing in a file that is not there; only a write creates it.
  if (!exists && !write) return 1;

  int size = kPageConnectRecordBytes;
  bool current = true;
  if (data.empty()) {
    data.assign(kPageConnectHeaderBytes, 0);
    memcpy(data.data(), kPageConnectHeader, strlen(kPageConnectHeader));
  } else {
    char header[kPageConnectHeaderBytes + 1] = {};
    memcpy(header, data.data(), data.size() < kPageConnectHeaderBytes ? data.size() : kPageConnectHeaderBytes);
    size = PageConnectRecordSize(header);
    if (size == 0 || data.size() < kPageConnectHeaderBytes) {
      if (messages) Report(owner, kForeignFileMessage, field);
      return 0;
    }
    current = strcmp(header, kPageConnectHeader) == 0;
    if (write && !current) {
      if (messages) {
        const Ond* ond = TheOnd();
        if (ond && ond->system_state && ond->system_state->system_messages)
          Report(owner, kOlderVersionMessage, field);
        else
          MessageBeep(0);
      }
      return 0;
    }
  }

  // The element's record, found by its place; a short last record ends the list.
  PageConnectRecord record{};
  size_t at = kPageConnectHeaderBytes;
  bool found = false;
  for (; at + static_cast<size_t>(size) <= data.size(); at += static_cast<size_t>(size)) {
    uint8_t buffer[kPageConnectRecordBytes] = {};
    memcpy(buffer, data.data() + at, static_cast<size_t>(size));
    UpgradePageConnectRecord(buffer, size);
    memcpy(&record, buffer, sizeof record);
    if (pageconnect::PageConnectRecordOnGrid(record) && record.page == page && record.column == column &&
        record.row == row) {
      found = true;
      break;
    }
  }

  if (!found) {
    if (!write) return 1;
    record = PageConnectRecord{};
    record.page = static_cast<int16_t>(page);
    record.column = static_cast<uint8_t>(column);
    record.row = static_cast<uint8_t>(row);
    record.target_field = static_cast<uint8_t>(targetField);
    record.target_page = static_cast<int16_t>(targetPage);
    record.target_column = static_cast<uint8_t>(targetColumn);
    record.target_row = static_cast<uint8_t>(targetRow);
    record.own_number = static_cast<int16_t>(ownNumber);
    record.partner_number = static_cast<int16_t>(partnerNumber);
    if (name) strncpy(record.connection_name, name, sizeof record.connection_name - 1);
    // Appended after the last whole record; a torn tail of the old file is not kept.
    data.resize(at);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&record);
    data.insert(data.end(), bytes, bytes + sizeof record);
    common::AtomicFile file(path);
    if (!file.Create() || !file.Write(data.data(), data.size()) || !file.Commit()) {
      if (messages) Report(owner, kOpenFailedMessage, currentField);
      return 0;
    }
    return 1;
  }

  if (write) {
    record.target_field = static_cast<uint8_t>(targetField);
    record.target_page = static_cast<int16_t>(targetPage);
    record.target_column = static_cast<uint8_t>(targetColumn);
    record.target_row = static_cast<uint8_t>(targetRow);
    record.partner_number = static_cast<int16_t>(partnerNumber);
  }

  if (designation) designation[0] = 0;
  if (placeField) *placeField = record.place_field;
  if (placeText) {
    char sign[40] = {};
    AppendPlaceSign(sign);
    std::string text = std::string(sign) + Field(record.place_name, sizeof record.place_name);
    if (record.panel_number > 0) text += "/" + Field(record.panel_name, sizeof record.panel_name);
    Put(placeText, 56, text);
  }
  if (designation && s && s->link_designation_option) {
    std::string text;
    char deviceSign[8] = {}, terminalSign[8] = {};
    AppendDeviceSign(deviceSign);
    AppendTerminalSign(terminalSign);
    switch (record.kind) {
      case 1:
        if (s->link_dash_option) text += " - ";
        text += Field(record.detail_text, sizeof record.detail_text);
        if (size == kPageConnectRecordBytes && s->link_wire_text_option)
          text += " " + Field(record.far_end_text, sizeof record.far_end_text);
        break;
      case 2:
      case 3:
        text = std::string(deviceSign) + Field(record.element_text, sizeof record.element_text) +
               terminalSign + Field(record.detail_text, sizeof record.detail_text);
        break;
      case 8:
        if (s->link_dash_option) text += " - ";
        text += Field(record.element_text, sizeof record.element_text);
        break;
      default:
        text = "?/?";
        break;
    }
    Put(designation, 72, text);
  }

  if (write) {
    memcpy(data.data() + at, &record, sizeof record);
    common::AtomicFile file(path);
    if (!file.Create() || !file.Write(data.data(), data.size()) || !file.Commit()) {
      if (messages) Report(owner, kOpenFailedMessage, currentField);
      return 0;
    }
  }
  return 1;
}

}  // namespace schemora
