// The project's type change memory "DeviceTypeChange.Csv": the header and pair lines as written,
// a pair replaced or appended by its source key, the first pair of a key used, and lines the
// reader does not take (a hand edit, a type without nominal) kept with the pairs after them.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <testsupport/module_fixture.h>

#include "typechange/type_change_mapping.h"

namespace schemora {
namespace {

const char kHeader[] =
    "FromManufacturer;FromType;FromNominal1;FromNominal2;FromNominal3;FromTypeId;FromNominalId;ToManufacturer;ToType;"
    "ToNominal1;ToNominal2;ToNominal3;ToTypeId;ToNominalId\r\n";
const char kRelative[] = "Projects/Proj.All/DeviceTypeChange.Csv";

class TypeChangeMappingTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    MakeProject(nullptr, 0);
    ClearTypeChangeSession();
  }
  void TearDown() override {
    ClearTypeChangeSession();
    ModuleFixture::TearDown();
  }

  static void Image(DeviceTypeImage& image, int type, int nominal, const char* name, const char* maker = "") {
    memset(&image, 0, sizeof image);
    image.typeNumber = static_cast<int16_t>(type);
    image.nominalNumber = static_cast<int16_t>(nominal);
    strcpy(image.typeName, name);
    strcpy(image.maker.name, maker);
    strcpy(image.nominalValues[0], "10A");
  }
  std::string File() const { return root->ReadFile(kRelative); }
  void Save(int fromType, int fromNominal, int toType, int toNominal, const char* toName = "T") {
    DeviceTypeImage& from = TypeChange().source;
    DeviceTypeImage& to = TypeChange().target;
    Image(from, fromType, fromNominal, "S");
    Image(to, toType, toNominal, toName, "Gy");
    ASSERT_TRUE(SaveTypeChangePair(from, to));
  }
  // The remembered target of a source key (0 when none).
  int Remembered(int type, int nominal) {
    TypeChangeSession& s = TypeChange();
    Image(s.source, type, nominal, "S");
    return LoadRememberedTypeChangeTarget(s) ? s.target.typeNumber : 0;
  }
};

TEST_F(TypeChangeMappingTest, ASaveWritesTheHeaderAndOneLinePerSourceKey) {
  EXPECT_EQ(Remembered(5, 1), 0);  // no file yet
  Save(5, 1, 6, 1);
  EXPECT_EQ(File(), std::string(kHeader) + ";S;10A;;;5;1;Gy;T;10A;;;6;1\r\n");
  Save(5, 1, 7, 2, "a;b");
  Save(8, 3, 6, 1);
  EXPECT_EQ(File(), std::string(kHeader) + ";S;10A;;;5;1;Gy;\"a;b\";10A;;;7;2\r\n;S;10A;;;8;3;Gy;T;10A;;;6;1\r\n");
  EXPECT_EQ(Remembered(5, 1), 7);
  EXPECT_STREQ(TypeChange().target.typeName, "a;b");
  EXPECT_STREQ(TypeChange().target.maker.name, "Gy");
  EXPECT_EQ(TypeChange().target.nominalNumber, 2);
  EXPECT_EQ(Remembered(5, 2), 0);  // the nominal is part of the key
}

TEST_F(TypeChangeMappingTest, TheFirstPairOfAKeyIsUsedAndReplacedAndTheSecondKept) {
  root->WriteFile(kRelative, std::string(kHeader) + "A;S;;;;5;1;B;T;;;;6;1\r\nA;S;;;;5;1;B;U;;;;9;4\r\n");
  EXPECT_EQ(Remembered(5, 1), 6);
  Save(5, 1, 7, 1);
  EXPECT_EQ(File(), std::string(kHeader) + "A;S;;;;5;1;Gy;T;10A;;;7;1\r\nA;S;;;;5;1;B;U;;;;9;4\r\n");
}

TEST_F(TypeChangeMappingTest, LinesThatDoNotReadAreKeptAndThePairsAfterThemStayInUse) {
  const std::string body =
      "A;S;;;;5;0;B;T;;;;6;1\r\n"     // a type without nominal
      "hand edited;line\r\n"
      "A;S;;;;9999;1;B;T;;;;6;1\r\n"  // a type number out of range
      "\r\n"
      "A;S;;;;3;2;B;T;;;;4;2\n";      // a lone LF ends a line too
  root->WriteFile(kRelative, std::string(kHeader) + body);
  EXPECT_EQ(Remembered(5, 0), 6);
  EXPECT_EQ(Remembered(3, 2), 4);
  Save(12, 1, 6, 1);
  EXPECT_EQ(File(), std::string(kHeader) +
                        "A;S;;;;5;0;B;T;;;;6;1\r\nhand edited;line\r\nA;S;;;;9999;1;B;T;;;;6;1\r\n\r\n"
                        "A;S;;;;3;2;B;T;;;;4;2\r\n;S;10A;;;12;1;Gy;T;10A;;;6;1\r\n");
  // A pair of a type without nominal, written by a save, reads back.
  Save(20, 0, 21, 0);
  EXPECT_EQ(Remembered(20, 0), 21);
}

TEST_F(TypeChangeMappingTest, AFileWhoseHeaderDoesNotReadIsLeftAsItIs) {
  const std::string text = "FromManufacturer;FromType\r\nA;S;;;;5;1;B;T;;;;6;1\r\n";
  root->WriteFile(kRelative, text);
  EXPECT_EQ(Remembered(5, 1), 0);
  DeviceTypeImage& from = TypeChange().source;
  DeviceTypeImage& to = TypeChange().target;
  Image(from, 5, 1, "S");
  Image(to, 6, 1, "T");
  EXPECT_FALSE(SaveTypeChangePair(from, to));
  EXPECT_EQ(File(), text);
}

TEST_F(TypeChangeMappingTest, FieldsLongerThanTheirSlotsAreCut) {
  const std::string longName(45, 'n'), longMaker(30, 'm');
  root->WriteFile(kRelative, std::string(kHeader) + "A;S;;;;5;1;" + longMaker + ";" + longName + ";" +
                                 std::string(25, 'v') + ";;;6;1\r\n");
  ASSERT_EQ(Remembered(5, 1), 6);
  EXPECT_EQ(std::string(TypeChange().target.typeName), longName.substr(0, 36));
  EXPECT_EQ(std::string(TypeChange().target.maker.name), longMaker.substr(0, 23));
  EXPECT_EQ(std::string(TypeChange().target.nominalValues[0]), std::string(20, 'v'));
}

}  // namespace
}  // namespace schemora
