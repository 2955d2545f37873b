// The translation dialog of the documentation module (mode 2): its list holds the module's fixed
// records, the headless edit marks and replaces the texts that hold the search text, the apply
// call comes only when something changed, and the picked element goes to the show callback.
#include <string.h>

#include <string>
#include <vector>

#include "fixture.h"

namespace dctest {
namespace {

std::vector<int>& Modes() {
  static std::vector<int> modes;
  return modes;
}
int g_picked = -2;

unsigned char* Record(const char* text, uint32_t address) {
  static unsigned char record[DC_TRANSLATE_RECORD];
  memset(record, 0, sizeof record);
  memcpy(record, &address, sizeof address);
  strcpy(reinterpret_cast<char*>(record + DC_TRANSLATE_TEXT_AT), text);
  record[DC_TRANSLATE_FLAGS_AT] = DC_TRANSLATE_SET_FLAG;
  return record;
}

int Page(HWND, int mode) {
  Modes().push_back(mode);
  if (mode == 3) {
    TranslateElemListaAdd(Record("K1 and k1", 10), 0);
    TranslateElemListaAdd(Record("X9", 20), 0);
  }
  return 1;
}
int Show(DrawTextsElement* element, int index) {
  g_picked = element ? -3 : index;
  return 1;
}

class TranslationListTest : public DrawcoreTest {
 protected:
  void SetUp() override {
    DrawcoreTest::SetUp();
    Modes().clear();
    g_picked = -2;
    SetSTROVANFunctionPointer(Page, Show);
    DrawcoreSetTranslationChoice(-1);
  }
  void TearDown() override {
    TranslateElemListaReset();
    SetSTROVANFunctionPointer(nullptr, nullptr);
    DrawcoreSetTextSearch("", "");
  }
};

TEST_F(TranslationListTest, TheDialogEditsMatchingRecordsAndAppliesThem) {
  DrawcoreSetTextSearch("K1", "K2");
  DrawcoreSetTranslationChoice(1);
  EXPECT_EQ(DrawTranslation(nullptr, 2), 1);
  EXPECT_EQ(Modes(), (std::vector<int>{3, 1}));
  EXPECT_EQ(g_picked, 1);
  ASSERT_EQ(GetTranslateElemNumber(), 2);

  unsigned char out[DC_TRANSLATE_RECORD];
  SetNextTranslateElem(0);
  ASSERT_EQ(GetNextTranslateElem(out), 1);
  uint32_t address = 0;
  memcpy(&address, out, sizeof address);
  EXPECT_EQ(address, 10u);
  EXPECT_STREQ(reinterpret_cast<char*>(out + DC_TRANSLATE_REPLACEMENT_AT), "K2 and K2");
  EXPECT_EQ(out[DC_TRANSLATE_FLAGS_AT], DC_TRANSLATE_SET_FLAG | DC_TRANSLATE_CHANGE_FLAG);
  ASSERT_EQ(GetNextTranslateElem(out), 1);
  EXPECT_EQ(out[DC_TRANSLATE_FLAGS_AT], DC_TRANSLATE_SET_FLAG) << "X9 holds no K1";
  EXPECT_EQ(GetNextTranslateElem(out), 0);

  // Applied: the change flags go.
  SetTranslateElemChange(0, "");
  EXPECT_EQ(DrawcoreTranslateRecord(0)[DC_TRANSLATE_FLAGS_AT], 0);
}

TEST_F(TranslationListTest, NothingChangedMeansNoApplyAndNoPick) {
  DrawcoreSetTextSearch("Q", "R");
  EXPECT_EQ(DrawTranslation(nullptr, 2), 1);
  EXPECT_EQ(Modes(), (std::vector<int>{3}));
  EXPECT_EQ(g_picked, -2);
  EXPECT_EQ(DrawcoreTranslateRecord(2), nullptr);
}

}  // namespace
}  // namespace dctest
