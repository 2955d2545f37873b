// zarvo_demo_catalogue <installation folder>: the build step that writes the demo's catalogue
// (demo_catalogue.cpp) into "ZarvoWin32\Demo\Catalogue\" of the installation tree.
#include <stdio.h>

#include <standin/path_map.h>

extern "C" int ProjexaWriteDemoCatalogue(void);

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: zarvo_demo_catalogue <installation folder>\n");
    return 2;
  }
  ZarvoSetDriveRoot(argv[1]);
  if (ProjexaWriteDemoCatalogue() != 0) {
    fprintf(stderr, "zarvo_demo_catalogue: the catalogue could not be written under %s\n", argv[1]);
    return 1;
  }
  return 0;
}
