// The material picker's list face in the stand-in host: in the circuit module's label plate dialog a
// new material row ("KapcsoltMegadasBox") asks the selection library for a material (1316); the
// tree face switches to the list face (32232), where the project store's material is chosen. The
// row takes the material's name, article code and number, and the position file remembers it.
#include <stdint.h>
#include <string.h>

#include <string>

#include "host_run_fixture.h"

namespace {

using schemora_e2e::ReadAll;

class MaterialListsInTheHost : public schemora_e2e::HostRun {
 protected:
  void SetUp() override {
    if (!std::ifstream(testsupport::InstallationDir() + "/ZarvoWin32/Strovan/Pickora.Dll").good())
      GTEST_SKIP() << "Pickora.Dll is not built";
    schemora_e2e::HostRun::SetUp();
  }
  // M1's coil on the new-device page, the project's material store with its tree, then the
  // material row of M1's label plate with the picker's answers.
  static std::string Script(const char* pickerAnswers) {
    return std::string(
               "clock 2024-02-12 10:00:00\n"
               "strict on\n"
               "start\n"
               "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
               "call SchemoraFacility.Dll SchemoraMakeNewDevicePage = 0\n"
               "call SchemoraFacility.Dll SchemoraMakeMaterialStore = 0\n"
               "call SchemoraFacility.Dll SchemoraMakeMaterialTree = 0\n"
               "stop\n"
               "start\n"
               "command 32106\n"
               "call Schemora.Dll SchemoraModuleReady = 1\n"
               "dialog NewKeszulekMegadBox select 10402 \"M\" select 10408 0 click 1\n"
               "command 13027\n"
               "click 100 125\n"
               "dialog SzimbolPozicioBox click 1\n"
               "dialog NewKeszulekMegadBox click 2\n"
               "click 100 125\n"
               "command 10106\n"
               "click 100 125\n"
               "dialog KeszulekModositBox click 10505 click 1\n"
               "dialog Felirati_Tabla_Box click 1315 click 1\n"
               "dialog KapcsoltMegadasBox click 1316 text 1907 \"2\" click 1\n") +
           pickerAnswers +
           "click 100 125\n"
           "escape\n"
           "command 1003\n"
           "command 31999\n"
           "call SchemoraFacility.Dll SchemoraDumpDevice 1 = 0\n"
           "dialog StrovanBox answer ok\n";
  }
  static std::string TextAt(const std::string& record, size_t offset) {
    return offset < record.size() ? std::string(record.c_str() + offset) : std::string();
  }
  static constexpr size_t kTable = 12070;  // M1's material table in the device record
};

TEST_F(MaterialListsInTheHost, TheListFacesRowGivesTheMaterialRowItsNameCodeAndNumber) {
  ASSERT_EQ(Run(Script("dialog EgyebAnyagBox click 32232\n"
                       "dialog ListasAnyagKivalasztas_Box settle select 1651 0 click 1\n")),
            host::kExitOk)
      << err.str() << out.str();
  const std::string m1 = ReadAll(root.Host("ZarvoWin32/Tmp/Device1.dump"));
  ASSERT_GE(m1.size(), kTable + 772);
  EXPECT_EQ(TextAt(m1, kTable + 276), "KS 10");
  EXPECT_EQ(TextAt(m1, kTable + 96), "1234-567");
  int32_t number = 0;
  memcpy(&number, m1.data() + kTable + 768, sizeof number);
  EXPECT_EQ(number, 1);
  const std::string position = ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/Anyagok.Sta"));
  ASSERT_EQ(position.size(), 130u);
  int16_t group = 0, subGroup = 0, material = 0;
  memcpy(&group, position.data() + 1, sizeof group);
  memcpy(&subGroup, position.data() + 3, sizeof subGroup);
  memcpy(&material, position.data() + 5, sizeof material);
  EXPECT_EQ(group, 1);
  EXPECT_EQ(subGroup, 1);
  EXPECT_EQ(material, 1);
  EXPECT_EQ(TextAt(position, 7), "Saruk");
  EXPECT_EQ(TextAt(position, 89), "KS 10");
}

}  // namespace
