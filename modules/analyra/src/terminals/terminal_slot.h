// A slot of a stored terminal strip read and written by what its bytes hold: the 14-byte head
// (state, kind, drawing type, position flag, label mode, shown number, construction state, pass
// mark, level count, flags) and the four 287-byte level entries (bus wire, the four bridge numbers,
// chain mark, side-3/4 codes, the four appearances, two-cell flags, label, target text, bridge
// pages). The landed record (common/fieldfiles) names its fields for the circuit module's readers;
// the analysis works on the same bytes through these accessors.
#pragma once

#include <stdint.h>
#include <string.h>

#include <string>

#include "common/base/small_routines.h"
#include "common/fieldfiles/list_file_records.h"

namespace analyra {

constexpr int kSlotLevels = 4;
constexpr int kSlotAppearances = 4;
constexpr int kSlotLabelRoom = 5;    // 4 characters and a zero
constexpr int kSlotTargetRoom = 73;  // 72 characters and a zero
constexpr int kSlotLevelBytes = 287;
constexpr int kMaxStripSlots = 1022;
constexpr int kBusWiresInTable = 255;  // bus-wire indexes 0..254

// Label modes (head byte 4).
constexpr int kLabelNone = 0;
constexpr int kLabelOwn = 1;
constexpr int kLabelNumber = 16;

constexpr uint8_t kSlotEmpty = 255;
constexpr uint8_t kSlotPresent = 2;
constexpr uint8_t kPositionGiven = 2;
constexpr uint8_t kTwoCell = 0x01;
constexpr uint8_t kTurned180 = 0x08;

class TerminalSlot {
 public:
  explicit TerminalSlot(TerminalConnectRecord& r) : b_(reinterpret_cast<uint8_t*>(&r)) {}

  // Head.
  uint8_t State() const { return b_[0]; }
  bool Present() const { return static_cast<int8_t>(b_[0]) > 0; }
  uint8_t PositionFlag() const { return b_[3]; }
  bool Fixed() const { return b_[3] == kPositionGiven; }
  int LabelMode() const { return static_cast<int8_t>(b_[4]); }
  void SetLabelMode(int mode) { b_[4] = static_cast<uint8_t>(mode); }
  int ShownNumber() const { return I16(5); }
  void SetShownNumber(int n) { SetI16(5, n); }
  uint8_t PassMark() const { return b_[8]; }
  void SetPassMark(uint8_t mark) { b_[8] = mark; }
  int LevelCount() const { return b_[9] == 0 ? 1 : (b_[9] > kSlotLevels ? kSlotLevels : b_[9]); }

  // Level entry e (0..3).
  int BusWire(int e) const { return I16(Entry(e)); }
  void SetBusWire(int e, int bus) { SetI16(Entry(e), bus); }
  // Bridge number of side 1..4, -1 none.
  int Bridge(int e, int side) const { return static_cast<int8_t>(b_[Entry(e) + 2 + side - 1]); }
  int ChainMark(int e) const { return b_[Entry(e) + 6]; }
  int Side3Code(int e) const { return static_cast<int8_t>(b_[Entry(e) + 7]); }
  int Side4Code(int e) const { return static_cast<int8_t>(b_[Entry(e) + 8]); }
  int Page(int e, int s) const { return I16(Entry(e) + 9 + 2 * s); }
  int Column(int e, int s) const { return b_[Entry(e) + 17 + s]; }
  int Row(int e, int s) const { return b_[Entry(e) + 21 + s]; }
  uint8_t TwoCellFlags(int e) const { return b_[Entry(e) + 43]; }
  const char* Label(int e) const { return reinterpret_cast<const char*>(b_ + Entry(e) + 44); }
  // The label as text: its first 4 characters at most (a stored field may lack its zero).
  std::string LabelText(int e) const { return std::string(Label(e), strnlen(Label(e), kSlotLabelRoom - 1)); }
  bool HasLabel(int e) const { return b_[Entry(e) + 44] != 0; }
  // The label text cut to its 4 characters; the byte after them stays the zero.
  void SetLabel(int e, const char* text) {
    char* field = reinterpret_cast<char*>(b_ + Entry(e) + 44);
    memset(field, 0, kSlotLabelRoom);
    CopyTextToField(field, text, kSlotLabelRoom - 1);
  }
  const char* TargetText(int e) const { return reinterpret_cast<const char*>(b_ + Entry(e) + 49); }
  int BridgePage(int e, int side) const { return I16(Entry(e) + 131 + 2 * (side - 1)); }
  // The appearance (0..3) on which the bridge number of the side was read.
  int BridgeAppearance(int e, int side) const { return b_[Entry(e) + 139 + side - 1] & 3; }
  // The side-3 (side 3) or side-4 (side 4) bridge code.
  int SideCode(int e, int side) const { return static_cast<int8_t>(b_[Entry(e) + (side == 3 ? 7 : 8)]); }
  void SetSideCode(int e, int side, int code) { b_[Entry(e) + (side == 3 ? 7 : 8)] = static_cast<uint8_t>(code); }
  int Kind() const { return b_[1]; }

  // Side block k (0..3) of level e: one connection a wire of the terminal reaches.
  uint8_t* SideBlock(int e, int k) { return b_ + Entry(e) + 143 + 36 * k; }

  // Setters of the collection.
  void SetState(uint8_t state) { b_[0] = state; }
  void SetKind(int kind) { b_[1] = static_cast<uint8_t>(kind); }
  int DrawType() const { return b_[2]; }
  void SetDrawType(int type) { b_[2] = static_cast<uint8_t>(type); }
  void SetPositionFlag(uint8_t flag) { b_[3] = flag; }
  int ConstructionState() const { return b_[7]; }
  void SetConstructionState(int state) { b_[7] = static_cast<uint8_t>(state); }
  // The level count byte as stored (0 for a terminal without levels).
  int StoredLevelCount() const { return b_[9]; }
  void SetLevelCount(int count) { b_[9] = static_cast<uint8_t>(count); }
  void SetFlags(uint32_t flags) { memcpy(b_ + 10, &flags, 4); }
  uint32_t Flags() const {
    uint32_t flags;
    memcpy(&flags, b_ + 10, 4);
    return flags;
  }
  void SetBridge(int e, int side, int number) { b_[Entry(e) + 2 + side - 1] = static_cast<uint8_t>(number); }
  void SetBridgePage(int e, int side, int page) { SetI16(Entry(e) + 131 + 2 * (side - 1), page); }
  void SetBridgeAppearance(int e, int side, int s) { b_[Entry(e) + 139 + side - 1] = static_cast<uint8_t>(s); }
  void SetChainMark(int e, int mark) { b_[Entry(e) + 6] = static_cast<uint8_t>(mark); }
  void SetAppearance(int e, int s, int page, int column, int row) {
    SetI16(Entry(e) + 9 + 2 * s, page);
    b_[Entry(e) + 17 + s] = static_cast<uint8_t>(column);
    b_[Entry(e) + 21 + s] = static_cast<uint8_t>(row);
  }
  void SetTwoCellFlags(int e, uint8_t flags) { b_[Entry(e) + 43] = flags; }
  // The target text cut to its 72 characters.
  void SetTargetText(int e, const char* text) {
    char* field = reinterpret_cast<char*>(b_ + Entry(e) + 49);
    memset(field, 0, kSlotTargetRoom);
    CopyTextToField(field, text, kSlotTargetRoom - 1);
  }
  std::string TargetString(int e) const {
    return std::string(TargetText(e), strnlen(TargetText(e), kSlotTargetRoom - 1));
  }
  uint8_t* Level(int e) { return b_ + Entry(e); }

  uint8_t* Bytes() { return b_; }

 private:
  static int Entry(int e) { return 14 + kSlotLevelBytes * e; }
  int I16(int at) const {
    int16_t v;
    memcpy(&v, b_ + at, 2);
    return v;
  }
  void SetI16(int at, int value) {
    const int16_t v = static_cast<int16_t>(value);
    memcpy(b_ + at, &v, 2);
  }
  uint8_t* b_;
};

// A side block that links to a terminal (kind 3): the reached terminal's place (value C), page
// (value A), slot number (value B: 1-based once arranged) and the column, row and strip carried in
// its name.
constexpr uint8_t kSideBlockTerminal = 3;
struct TerminalLinkBlock {
  explicit TerminalLinkBlock(uint8_t* block) : b(block) {}
  bool IsTerminal() const { return b[0] == kSideBlockTerminal; }
  int Place() const { return b[1]; }
  int Page() const { return I16(4); }
  int Slot() const { return I16(6); }
  void SetSlot(int slot) {
    const int16_t v = static_cast<int16_t>(slot);
    memcpy(b + 6, &v, 2);
  }
  int Column() const { return b[10]; }
  int Row() const { return b[11]; }
  int Strip() const { return b[12]; }
  int I16(int at) const {
    int16_t v;
    memcpy(&v, b + at, 2);
    return v;
  }
  uint8_t* b;
};

// The slot count of a loaded strip, cut to what its buffer holds.
inline int StripSlotCount(const TerminalStripBuffer& strip) {
  const int n = strip.header.count;
  return n < 0 ? 0 : (n > kMaxStripSlots ? kMaxStripSlots : n);
}

// The strip being arranged: the 1-based place position, the strip (1..62), the number the strip's
// numbering starts after (slot i shows start + i + 1) and the project's field number of the report's
// locators.
struct CurrentStrip {
  int place = 0;
  int strip = 0;
  int start = 0;
  int field = 0;
};

}  // namespace analyra
