// Drawing the page through libansilove's loader of PC screen memory ("binary" art files),
// the library loaded only when a picture is drawn.
#include "files/page_picture.h"

#include "files/bin_screen.h"

#ifdef VISTREL_PNG_EXPORT
#include <ansilove.h>
#include <dlfcn.h>
#include <sys/mman.h>

#include <cstring>
#endif

namespace files {

#ifdef VISTREL_PNG_EXPORT

namespace {

// libansilove, loaded when a picture is asked for: it draws through libgd, which brings some
// fifty libraries with it (image codecs, X11, fonts), and the editor should not load them at
// every start for a command most runs never give.
class Renderer {
 public:
  Renderer() {
    // By its soname, as a program linked to it would load it.
    const std::string name = "libansilove.so." + std::to_string(ANSILOVE_VERSION_MAJOR);
    handle_ = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
      const char* why = dlerror();
      error_ = "PNG export needs libansilove, which cannot be loaded: " +
               std::string(why != nullptr ? why : name + " was not found");
      return;
    }
    const bool found = find(init_, "ansilove_init") && find(binary_, "ansilove_binary") &&
                       find(error_text_, "ansilove_error") && find(clean_, "ansilove_clean");
    if (!found) error_ = "the libansilove that was loaded lacks the functions PNG export calls";
  }
  ~Renderer() {
    if (handle_ != nullptr) dlclose(handle_);
  }
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Why the library cannot be used; empty when it can.
  const std::string& error() const { return error_; }
  PagePicture draw(const std::string& cells, int cell_width) const;

 private:
  template <typename Function>
  bool find(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(dlsym(handle_, name));
    return function != nullptr;
  }

  void* handle_ = nullptr;
  std::string error_;
  decltype(ansilove_init)* init_ = nullptr;
  decltype(ansilove_binary)* binary_ = nullptr;
  decltype(ansilove_error)* error_text_ = nullptr;
  decltype(ansilove_clean)* clean_ = nullptr;
};

PagePicture Renderer::draw(const std::string& cells, int cell_width) const {
  ansilove_ctx context;
  ansilove_options options;
  if (init_(&context, &options) != 0) return {{}, "the picture renderer did not start"};
  // The library takes its input as a mapping of its own, which its clean-up unmaps: the cells
  // go into an anonymous mapping of that size, so every byte it is given is the library's.
  void* mapping =
      mmap(nullptr, cells.size(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) return {{}, "no memory for the picture"};
  std::memcpy(mapping, cells.data(), cells.size());
  context.buffer = static_cast<uint8_t*>(mapping);
  context.maplen = cells.size();
  context.length = cells.size();
  options.columns = editor::kPageCols;
  options.font = ANSILOVE_FONT_CP437;
  options.bits = static_cast<uint8_t>(cell_width);
  options.icecolors = false;  // the top bit is blink, as the editor shows it
  PagePicture picture;
  if (binary_(&context, &options) != 0 || context.png.buffer == nullptr ||
      context.png.length <= 0) {
    const char* why = error_text_(&context);
    picture.error = std::string("the page could not be drawn: ") +
                    (why != nullptr ? why : "the renderer gave no picture");
  } else {
    picture.png.assign(reinterpret_cast<const char*>(context.png.buffer),
                       static_cast<size_t>(context.png.length));
  }
  clean_(&context);
  return picture;
}

}  // namespace

bool png_export_built() {
  return true;
}

PagePicture page_png(const editor::Grid& grid, int cell_width) {
  if (cell_width != kNarrowCellWidth && cell_width != kWideCellWidth) {
    return {{}, "a cell is 8 or 9 pixels wide, not " + std::to_string(cell_width)};
  }
  const Renderer renderer;
  if (!renderer.error().empty()) return {{}, renderer.error()};
  return renderer.draw(encode_bin_screen(grid), cell_width);
}

#else

bool png_export_built() {
  return false;
}

PagePicture page_png(const editor::Grid&, int) {
  return {{}, "PNG export is not in this build of vistrel (it was built without libansilove)"};
}

#endif

}  // namespace files
