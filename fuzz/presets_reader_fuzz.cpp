// Fuzzes the presets reader: any bytes as a presets file read as ten records of 177 bytes, no
// more of the file is read, and every record decodes, saves back unchanged and can be used.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "os/services.h"
#include "programmer/output_settings.h"
#include "programmer/preset_record.h"
#include "programmer/presets_file.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const int fd = memfd_create("presets", MFD_CLOEXEC);
  check(fd >= 0);
  check(write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
  os::SystemServices services;
  std::string file;
  check(programmer::read_presets_file(services, "/proc/self/fd/" + std::to_string(fd), file).ok);
  close(fd);
  check(file.size() == programmer::kPresetsFileLength);
  // What the file holds comes first, zeros make up the rest.
  const size_t held = std::min(bytes.size(), file.size());
  check(file.compare(0, held, bytes.substr(0, held)) == 0);
  check(file.find_first_not_of('\0', held) == std::string::npos);
  for (int n = 1; n <= static_cast<int>(programmer::kPresetCount); ++n) {
    const std::string_view record = programmer::preset_bytes(file, n);
    check(record.size() == programmer::kRecordLength);
    const programmer::PresetRecord preset = programmer::decode_preset(record);
    check(programmer::decode_preset(programmer::encode_preset(preset)) == preset);
    programmer::OutputSettings settings;
    programmer::use_preset(preset, settings);
  }
  return 0;
}
