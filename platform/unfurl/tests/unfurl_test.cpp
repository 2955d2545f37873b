// Unfurl: a packed bitmap read back byte for byte through the four calls, damaged packed files
// refused at the open, and the packer program.
#include "unfurl.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "testsupport/scratch.h"
#include "unfurl/packing.h"

namespace {

// Gives 5002 bytes, zeros among them, in a pattern that repeats every 251 bytes and so deflates
// well.
std::string SomeBitmapFile() {
  std::string bytes = "BM";
  for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<char>((i * 7) % 251));
  return bytes;
}

// Everything the open stream gives, read in pieces of `piece` bytes.
std::string ReadAll(int piece) {
  std::string out;
  std::string buffer(static_cast<size_t>(piece), '\0');
  // Only the n bytes just read are appended, as the last piece may be shorter and the buffer then
  // still holds older bytes.
  for (int n = QmExpRead(&buffer[0], piece); n > 0; n = QmExpRead(&buffer[0], piece)) out.append(buffer, 0, n);
  return out;
}

TEST(Unfurl, APackedFileReadsBackAsTheBitmapInAnyPieces) {
  testsupport::ScratchRoot root;
  const std::string bitmap = SomeBitmapFile();
  // Creates the folder that the packed file is written into.
  root.WriteFile("ZarvoWin32/Tmp/.keep", "");
  ASSERT_TRUE(unfurl::WritePackedFile("C:\\ZarvoWin32\\Tmp\\plan.bm_", bitmap));
  EXPECT_LT(root.ReadFile("ZarvoWin32/Tmp/plan.bm_").size(), bitmap.size()) << "deflated";
  // One byte at a time, two sizes that leave a short last piece (4 bytes for 14, 2 bytes for 100),
  // and one larger than the whole bitmap.
  for (int piece : {1, 14, 100, 16384}) {
    QmExpIni();
    ASSERT_EQ(QmExpOpen("C:\\ZarvoWin32\\Tmp\\plan.bm_"), 0);
    EXPECT_EQ(ReadAll(piece), bitmap) << piece;
    EXPECT_EQ(QmExpRead(nullptr, 10), 0);
    QmExpClose();
  }
  char byte = 0;
  EXPECT_EQ(QmExpRead(&byte, 1), 0) << "nothing without an open stream";
}

TEST(Unfurl, DamagedOrMissingPackedFilesDoNotOpen) {
  testsupport::ScratchRoot root;
  const std::string packed = unfurl::Pack(SomeBitmapFile());
  std::string longer = packed;
  // Raises the lowest size byte, so 5002 becomes 5003 while the stream stays the same.
  longer[4] = static_cast<char>(longer[4] + 1);
  std::string huge = packed;
  // The highest size byte makes the claim about two billion bytes, far over the limit.
  huge[7] = 0x7F;
  struct Case { std::string bytes; const char* why; };
  // The cut of three bytes falls within the checksum that ends a zlib stream, so the stream never
  // reaches its end even though the bitmap's bytes are there.
  const Case kCases[] = {
      {"", "an empty file"},
      {"ZBM1", "no size"},
      {"ZBM2" + packed.substr(4), "another signature"},
      {packed.substr(0, packed.size() - 3), "a cut deflated stream"},
      {longer, "a size one byte more than the stream holds"},
      {huge, "a size beyond the limit"},
      {packed + "x", "bytes after the stream"},
  };
  for (const Case& c : kCases) {
    root.WriteFile("ZarvoWin32/Tmp/bad.bm_", c.bytes);
    EXPECT_EQ(QmExpOpen("C:\\ZarvoWin32\\Tmp\\bad.bm_"), -1) << c.why;
    char byte = 0;
    // A refused file must also leave nothing to read.
    EXPECT_EQ(QmExpRead(&byte, 1), 0) << c.why;
  }
  EXPECT_EQ(QmExpOpen("C:\\ZarvoWin32\\Tmp\\none.bm_"), -1) << "a missing file";
  EXPECT_EQ(QmExpOpen(nullptr), -1);
}

TEST(Unfurl, ThePackerProgramWritesWhatUnfurlReads) {
  testsupport::ScratchRoot root;
  const std::string bitmap = SomeBitmapFile();
  root.WriteFile("in.bmp", bitmap);
  const std::string packer = testsupport::InstallationDir() + "/ZarvoWin32/Tools/bmpack";
  // The quotes keep paths with spaces together in the shell.
  const std::string command = "'" + packer + "' '" + root.Host("in.bmp") + "' '" + root.Host("out.bm_") + "'";
  ASSERT_EQ(system(command.c_str()), 0) << command;
  // The root of drive C is the scratch root, where the packer has just written by host path.
  ASSERT_EQ(QmExpOpen("C:\\out.bm_"), 0);
  EXPECT_EQ(ReadAll(4096), bitmap);
  QmExpClose();
  // A missing input must show in the exit status; the packer's message is discarded.
  EXPECT_NE(system(("'" + packer + "' '" + root.Host("missing.bmp") + "' '" + root.Host("x.bm_") + "' 2>/dev/null").c_str()), 0);
}

}  // namespace
