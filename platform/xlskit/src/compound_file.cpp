// The compound file around the workbook stream, written by libgsf (kept apart from the Windows
// headers, whose names clash with glib's).
#include <dlfcn.h>

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include "xlskit/workbook.h"

namespace xlskit {

namespace {

// libgsf registers its object types once, in GObject's process-wide type table, which is never
// unloaded. The kit is loaded and unloaded with the module that uses it; if libgsf went with it,
// the next load would find its types already registered under the old library's classes and make
// no compound file at all. So the library is held for the life of the process.
void KeepGsfLoaded() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&gsf_init), &info) && info.dli_fname)
    dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

std::vector<uint8_t> CompoundFileOf(const std::vector<uint8_t>& workbook) {
  static const bool initialised = [] {
    KeepGsfLoaded();
    gsf_init();
    return true;
  }();
  (void)initialised;
  std::vector<uint8_t> out;
  GsfOutput* memory = gsf_output_memory_new();
  if (!memory) return out;
  GsfOutfile* ole = gsf_outfile_msole_new(memory);
  bool ok = ole != nullptr;
  if (ok) {
    GsfOutput* stream = gsf_outfile_new_child(ole, "Workbook", FALSE);
    ok = stream && gsf_output_write(stream, workbook.size(), workbook.data());
    if (stream) {
      ok = gsf_output_close(stream) && ok;
      g_object_unref(stream);
    }
    ok = gsf_output_close(GSF_OUTPUT(ole)) && ok;
    g_object_unref(ole);
  }
  if (ok) {
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory));
    const gsf_off_t size = gsf_output_size(memory);
    if (bytes && size > 0) out.assign(bytes, bytes + size);
  }
  if (!gsf_output_is_closed(memory)) gsf_output_close(memory);
  g_object_unref(memory);
  return out;
}

}  // namespace xlskit
