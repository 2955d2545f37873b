// Box devices in the stand-in host: command 13020 on the facility's new-device page, corners
// (50, 200) and (80, 180) (columns 10..16, rows 9..13), then "DobozMegadBox".
#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

const char kBoxCorners[] =
    "clock 2024-02-12 10:00:00\n"
    "strict on\n"
    "start\n"
    "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
    "call SchemoraFacility.Dll SchemoraMakeNewDevicePage = 0\n"
    "stop\n"
    "start\n"
    "command 32106\n"
    "call Schemora.Dll SchemoraModuleReady = 1\n";

class BoxDeviceInTheHost : public HostRun {};

TEST_F(BoxDeviceInTheHost, AnUntypedBoxIsMarkedOnTheGridAndDrawn) {
  const int result = Run(std::string(kBoxCorners) +
                         "command 13020\n"
                         "click 50 200\n"
                         "dialog DobozMegadBox click 10411\n"
                         "click 80 180\n"
                         // The origin cell: an element cell with the origin flag, a border box cell of
                         // no device; an inner cell without the border flag; none beside the box.
                         "call Schemora.Dll SchemoraCellWord 0 10 13 = 0x20001\n"
                         "call Schemora.Dll SchemoraCellWord 1 10 13 = 0xC00000\n"
                         "call Schemora.Dll SchemoraCellWord 0 13 11 = 0x1\n"
                         "call Schemora.Dll SchemoraCellWord 1 13 11 = 0x400000\n"
                         "call Schemora.Dll SchemoraCellWord 1 16 9 = 0xC00000\n"
                         "call Schemora.Dll SchemoraCellWord 1 17 11 = 0\n"
                         "svg C:\\ZarvoWin32\\Tmp\\Box1.svg display\n"
                         "command 31999\n"
                         "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string svg = ReadAll(root.Host("ZarvoWin32/Tmp/Box1.svg"));
  EXPECT_NE(svg.find("points=\"50,80 50,60 80,60 80,80 50,80\""), std::string::npos) << "the box frame is drawn";
}

}  // namespace
