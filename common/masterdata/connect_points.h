// The connection-point lists of a device type (level 3 of the device store): the box connection
// points (segment 3) and the circuit-symbol and single-line connection points (segments 4 and 5),
// each read into a module-wide buffer with every older layout converted to the current one; the
// device type options (segment 12) and the terminal property (segment 8).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#define BOX_CONNECT_POINTS_MAX 510
#define DEVICE_CONNECT_POINTS_MAX 248
#define DEVICE_TYPE_OPTIONS_BYTES 39

#pragma pack(push, 1)

// One box connection point (123 bytes).
struct BoxConnectPoint {
  char name[9];        // terminal point name, up to 8 characters
  char text[76];       // older texts of up to 20 characters land here
  uint8_t bytes85[16];
  uint8_t bytes101[16];
  int32_t value117;
  int16_t value121;
};

// Segment 3 of a device type, current layout "V10.0" (room for one item more than the largest count).
struct BoxConnectPointList {
  int16_t count;  // at most BOX_CONNECT_POINTS_MAX
  char tag[6];    // "V10.0"
  BoxConnectPoint items[BOX_CONNECT_POINTS_MAX + 1];
};

// One point entry of a device connection point: a point name of up to 8 characters first.
struct DeviceConnectPointEntry {
  char name[9];
  int16_t position;  // the point's x on the type's mounting picture, millimetres
};

// One circuit-symbol or single-line connection point (346 bytes).
struct DeviceConnectPoint {
  char name[36];                          // up to 35 characters
  DeviceConnectPointEntry points[16];     // 36
  int16_t pointCount;                     // 212
  int16_t symbol_number;                  // 1..2048 own, 2049..4096 certified + 2048
  char text[32];                          // 216, up to 31 characters
  union {
    uint8_t reserved_248[98];             // the optical part as raw bytes, copied whole
    struct {
      uint8_t fibre[14];                  // 248: int64, int32, int16 (nature, size, wave)
      uint8_t connector[12];              // 262: int64, int32 (type, nature)
      int32_t marks[16];                  // 274: per point 0 none, 1 receive (Rx), 2 transmit (Tx)
      uint8_t reserved_338[8];            // 338: 0
    } optical;
  };
};

// Segments 4 and 5 of a device type, current layout "V9.00" (room for 250 items).
struct DeviceConnectPointList {
  int16_t count;   // at most DEVICE_CONNECT_POINTS_MAX
  int16_t second;  // kept through every conversion
  char tag[6];     // "V9.00"
  DeviceConnectPoint items[250];
};

#pragma pack(pop)

static_assert(sizeof(BoxConnectPoint) == 123 && offsetof(BoxConnectPoint, text) == 9 &&
                  offsetof(BoxConnectPoint, bytes85) == 85 && offsetof(BoxConnectPoint, bytes101) == 101 &&
                  offsetof(BoxConnectPoint, value117) == 117 && offsetof(BoxConnectPoint, value121) == 121,
              "box connection point");
static_assert(sizeof(BoxConnectPointList) == 62861 && offsetof(BoxConnectPointList, items) == 8,
              "box connection point list");
static_assert(sizeof(DeviceConnectPointEntry) == 11, "point entry");
static_assert(sizeof(DeviceConnectPoint) == 346 && offsetof(DeviceConnectPoint, pointCount) == 212 &&
                  offsetof(DeviceConnectPoint, symbol_number) == 214 && offsetof(DeviceConnectPoint, text) == 216 &&
                  offsetof(DeviceConnectPoint, reserved_248) == 248 &&
                  offsetof(DeviceConnectPoint, optical.connector) == 262 &&
                  offsetof(DeviceConnectPoint, optical.marks) == 274 &&
                  offsetof(DeviceConnectPoint, optical.reserved_338) == 338,
              "device connection point");
static_assert(sizeof(DeviceConnectPointList) == 86510 && offsetof(DeviceConnectPointList, items) == 10,
              "device connection point list");

WIN32_BEGIN_DECLS

// Fill the module-wide buffers (count 0 for a type below 1 or a missing segment).
void ReadDeviceBoxConnectPoints(int unit, int deviceType);
void ReadDeviceSymbolConnectPoints(int unit, int deviceType);
void ReadDeviceSingleLineConnectPoints(int unit, int deviceType);
// The 39-byte option record of the segment (zeros unless tagged "V10.0"); the Tabulon result, 0
// without reading for an element below 1.
int ReadDeviceTypeOptions(int unit, int level, int element, int segment, void* record39);
// The terminal property of a device type (1 = terminal-strip device); 0 when missing.
int GetDeviceTerminalProperty(int unit, int deviceType);

WIN32_END_DECLS

namespace common {

// The module's buffers; the symbol and single-line readers share one.
BoxConnectPointList& BoxConnectPoints();
DeviceConnectPointList& DeviceConnectPoints();

}  // namespace common
