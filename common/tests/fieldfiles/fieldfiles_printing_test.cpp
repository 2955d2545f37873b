// The page printing binding: Printel is loaded from the installation for one call of its entry
// with the module's page data and freed again; a missing library or entry is reported by name.
#include <fstream>
#include <sstream>

#include "common/fieldfiles/page_printing.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/title_block_texts.h"
#include "fieldfiles_fixture.h"
#include "printel_double/printel_call.h"

namespace {

// Reads in binary mode, so the library's bytes reach the test installation unchanged. A file that
// cannot be opened gives an empty string and no error here.
std::string ReadHostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Keeps the low 32 bits of a pointer. On a 64-bit host, two addresses that differ just in the
// upper half would compare equal.
uint32_t Address(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

class PagePrintingTest : public commontest::FieldFilesFixture {
 protected:
  void InstallPrintel(const std::string& hostFile) {
    root->WriteFile("ZarvoWin32/Strovan/Printel.dll", ReadHostFile(hostFile));
  }
  std::string Built(const char* file) { return testsupport::InstallationDir() + "/../lib/" + file; }
};

TEST_F(PagePrintingTest, AMissingLibraryOrEntryIsReportedByName) {
  // No Printel.dll has been installed yet in this test, so the command must stop at loading and
  // name the full path.
  PrintPagesCommand();
  std::vector<standin::ui::Event> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].name.find("C:\\ZarvoWin32\\Strovan\\Printel.dll"), std::string::npos) << boxes[0].name;

  // A library without the entry: the hubrix double stands in for any other library.
  InstallPrintel(Built("libhubrix_double.so"));
  // Without this the box of the first command would still be counted and the size check below
  // would see two.
  standin::ui::ClearEvents();
  ExportPagesDxfCommand();
  boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].name.find("LapNyomtatasMain"), std::string::npos) << boxes[0].name;
  // PrintelCall.bin is the double's record of a call, so its absence shows that no entry ran.
  EXPECT_FALSE(root->Exists("PrintelCall.bin"));
}

TEST_F(PagePrintingTest, TheEntryGetsTheModulesPageData) {
  InstallPrintel(Built("libPrintelDouble.so"));
  SetPlaces({1, 2, 3});
  common::Pages().pageOffset = 41;
  // Only the addresses matter, so the array stays unset; five different elements make swapped
  // table pointers show up.
  int planes[5];
  char symbols[16];
  common::PagePrintingTables tables;
  tables.halo = &planes[0];
  tables.kieg = &planes[1];
  tables.leir = &planes[2];
  tables.wire = &planes[3];
  tables.term = &planes[4];
  tables.symbolGraphics = symbols;
  tables.printOption = 1;
  common::SetPagePrintingTables(tables);
  strcpy(common::Emblem().descriptor.name, "Emblema.tmp");
  common::Emblem().descriptor.bufferSize = 512000;

  // Printing passes mode 1 and the DXF export mode 0; the other expected values are the same for
  // both.
  for (int mode : {1, 0}) {
    if (mode) PrintPagesCommand();
    else ExportPagesDxfCommand();
    ASSERT_TRUE(root->Exists("PrintelCall.bin")) << mode;
    const std::string bytes = root->ReadFile("PrintelCall.bin");
    // The size must match before the bytes are copied into the struct, or memcpy could read past
    // the string.
    ASSERT_EQ(bytes.size(), sizeof(PrintelCall));
    PrintelCall call;
    memcpy(&call, bytes.data(), sizeof call);
    const common::PlanDataState& data = common::PlanData();
    const common::ProjectStoreState& stores = common::Stores();
    // Listed in the order in which the entry receives its pointers, so the index in a failure
    // message is the position: 2 is the null pointer, 13 the field table, 14 the group count
    // inside that table.
    const uint32_t expected[19] = {
        Address(host), Address(ond), Address(nullptr), Address(host->drawing_size), Address(&common::TitleBlockSlots()),
        Address(&settings), Address(&plan), Address(&planes[0]), Address(&planes[1]), Address(&planes[2]),
        Address(&planes[3]), Address(&planes[4]), Address(data.places), Address(&stores.fieldTable),
        Address(&stores.fieldTable.group_count), Address(&data.strips), Address(&data.busWires), Address(symbols),
        Address(stores.pageOffsets.first_page)};
    for (int i = 0; i < 19; ++i) EXPECT_EQ(call.pointers[i], expected[i]) << "pointer " << i;
    EXPECT_STREQ(call.emblem.name, "Emblema.tmp") << "the descriptor by value";
    EXPECT_EQ(call.emblem.bufferSize, 512000);
    EXPECT_EQ(call.textStyleMode, 0);
    EXPECT_EQ(call.pageOffset, 41);
    EXPECT_EQ(call.placeCount, 3);
    EXPECT_EQ(call.mode, mode);
    EXPECT_EQ(call.printOption, 1);
    EXPECT_EQ(call.reserved, 0);
    // Removes the record of mode 1; otherwise the Exists check for mode 0 would pass without a new
    // call.
    DeleteFileA("C:\\PrintelCall.bin");
  }
  EXPECT_TRUE(Boxes().empty());
  // The tables point at this test's local arrays, so they are emptied before those go out of
  // scope.
  common::SetPagePrintingTables(common::PagePrintingTables());
}

}  // namespace
