// The packer of the packed bitmaps: "bmpack <bitmap file> <packed file>" packs a Windows bitmap
// file (host paths) into the form Unfurl reads. Exit code 0 when written, 1 on a usage error, 2
// when the bitmap cannot be read or the packed file cannot be written.
#include <stdio.h>

#include <string>

#include "unfurl/packing.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: bmpack <bitmap file> <packed file>\n");
    return 1;
  }
  FILE* in = fopen(argv[1], "rb");
  if (!in) {
    fprintf(stderr, "bmpack: cannot read %s\n", argv[1]);
    return 2;
  }
  std::string bytes;
  char buffer[65536];
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, n);
  fclose(in);
  if (!unfurl::WritePackedHostFile(argv[2], bytes)) {
    fprintf(stderr, "bmpack: cannot write %s\n", argv[2]);
    return 2;
  }
  return 0;
}
