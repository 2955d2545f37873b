// Writers of the list files that the plan analysis leaves in a field's folder and the searches
// read: "FitConnect.Inf" (screw connection points), "BusWire.Inf" (bus-wire runs) and
// "Place.Inf" (the pages of the mounting places), in their current and their older layouts. The
// tests, the fuzz seeds and the demo facility make their files with these; the bytes are laid out
// here by hand so that a reader's mistake about the layout is not repeated by the writer.
#pragma once

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

namespace testsupport {

struct FitConnection {
  uint8_t kind = 0;
  uint8_t fieldOrPlace = 0;  // kind 1 the field index, kind 3 the place number
  int16_t busWire = 0;       // kinds 4 and 8
  int16_t pageOrNumber = 0;  // kind 1 the page, kind 3 the terminal number
  std::string name;          // kind 2 the designation, kind 6 the connection name (16 bytes)
  uint8_t panel = 0, flags = 0, letter = 0;  // kind 3
  std::string text;          // kind 2 the point name, kind 3 the terminal text
  uint8_t column = 0;        // kind 1
};

struct FitPoint {
  uint8_t place = 1, panel = 0, busWire = 0;
  int16_t page = 1;
  uint8_t column = 0, row = 0;
  FitConnection connections[4];
};

struct BusWireRun {
  int16_t page = 1, placeIndex = 0, busWire = 0;
  uint8_t panel = 0, column1 = 0, column2 = 0, row1 = 0, row2 = 0;
  int8_t positionKind = -1;
  // The continuation.
  int16_t nextPage = 0, nextPlace = 0;
  uint8_t nextKind = 0, nextZone = 0, nextRow = 0, nextPanel = 0;
  int8_t nextField = 0;
};

struct PlacePage {
  int16_t page = 1, placeIndex = 0;
  uint16_t panel = 0, count = 1;
  int16_t basePlate = 0;
};

namespace analysis_detail {
inline void Put16(std::string& s, int value) {
  s.push_back(static_cast<char>(value & 0xFF));
  s.push_back(static_cast<char>((value >> 8) & 0xFF));
}
inline void PutU8(std::string& s, int value) { s.push_back(static_cast<char>(value & 0xFF)); }
inline std::string Header(const char* text, size_t bytes) {
  std::string h(text);
  h.resize(bytes, '\0');
  return h;
}
}  // namespace analysis_detail

// Header "... V8.00 FitConnect:" with 135-byte records, or "... V7.20 FitConnect:" with 119.
inline std::string FitConnectList(const std::vector<FitPoint>& points, bool older = false) {
  using namespace analysis_detail;
  std::string s = Header(older ? "Brinvexo_STROVAN Windows V7.20 FitConnect:" : "Brinvexo_STROVAN Windows V8.00 FitConnect:", 43);
  const size_t blockBytes = older ? 28 : 32;
  for (const FitPoint& p : points) {
    PutU8(s, p.place);
    PutU8(s, p.panel);
    PutU8(s, p.busWire);
    Put16(s, p.page);
    PutU8(s, p.column);
    PutU8(s, p.row);
    for (const FitConnection& c : p.connections) {
      uint8_t b[32];
      memset(b, 0, sizeof b);
      b[0] = c.kind;
      b[1] = c.fieldOrPlace;
      b[2] = static_cast<uint8_t>(c.busWire & 0xFF);
      b[3] = static_cast<uint8_t>((c.busWire >> 8) & 0xFF);
      b[4] = static_cast<uint8_t>(c.pageOrNumber & 0xFF);
      b[5] = static_cast<uint8_t>((c.pageOrNumber >> 8) & 0xFF);
      memcpy(b + 6, c.name.data(), c.name.size() < 16 ? c.name.size() : 16);
      if (c.kind == 3) {
        b[8] = c.panel;
        b[10] = c.flags;
        b[11] = c.letter;
      }
      memcpy(b + 23, c.text.data(), c.text.size() < 5 ? c.text.size() : 5);
      if (c.kind == 1) b[24] = c.column;
      s.append(reinterpret_cast<const char*>(b), blockBytes);
    }
  }
  return s;
}

// Header "... 7 V9.04 BusWires Placing:" with 12-byte runs, or "...'95 V6.00 BusWire Placing:"
// with 11 (no second row); each run followed by its 9-byte continuation.
inline std::string BusWireList(const std::vector<BusWireRun>& runs, bool older = false) {
  using namespace analysis_detail;
  std::string s = Header(older ? "Brinvexo_STROVAN Windows'95 V6.00 BusWire Placing:"
                               : "Brinvexo_STROVAN Windows 7 V9.04 BusWires Placing:", 51);
  for (const BusWireRun& r : runs) {
    Put16(s, r.page);
    Put16(s, r.placeIndex);
    Put16(s, r.busWire);
    PutU8(s, r.panel);
    PutU8(s, r.column1);
    PutU8(s, r.column2);
    PutU8(s, r.row1);
    if (!older) PutU8(s, r.row2);
    PutU8(s, r.positionKind);
    Put16(s, r.nextPage);
    Put16(s, r.nextPlace);
    PutU8(s, r.nextKind);
    PutU8(s, r.nextZone);
    PutU8(s, r.nextRow);
    PutU8(s, r.nextPanel);
    PutU8(s, r.nextField);
  }
  return s;
}

// A 51-byte header (not examined by the reader) and 10-byte records.
inline std::string PlaceList(const std::vector<PlacePage>& pages) {
  using namespace analysis_detail;
  std::string s = Header("Brinvexo_STROVAN Windows Place list:", 51);
  for (const PlacePage& p : pages) {
    Put16(s, p.page);
    Put16(s, p.placeIndex);
    Put16(s, p.panel);
    Put16(s, p.count);
    Put16(s, p.basePlate);
  }
  return s;
}

}  // namespace testsupport
