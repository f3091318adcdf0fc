/*
 * Reads and writes PNG files through libpng. Reading passes one row at a time to a callback, and
 * ReadPng is just a callback that collects them; writing encodes the whole picture in memory
 * before a file is touched. An error while reading jumps back into ReadRows, so the file and the
 * library's state belong to its caller, whose destructors then run as usual.
 */
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

#include "engine/graphics/bitmap.h"
#include "engine/storage/files.h"

namespace sirrel {
namespace {

/// The library's state for reading one file. It reports an error by a long jump, and prints nothing.
struct PngReading {
  PngReading() = default;
  PngReading(const PngReading&) = delete;
  ~PngReading() { png_destroy_read_struct(&png, &info, nullptr); }

  png_structp png = png_create_read_struct(
      PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
      [](png_structp, png_const_charp) {});
  // Has to stay below `png`, as members are initialised in the order of their declaration.
  png_infop info = png_create_info_struct(png);
  std::vector<Pixel> row;
};

// Nothing in here may need destroying, because of the long jump.
bool ReadRows(PngReading& reading, std::FILE* file, const RowReader& reader) {
  png_structp png = reading.png;
  // Covers a failed read struct too, for which libpng gives no info struct either. It must come
  // before the setjmp, which needs a valid `png`.
  if (!reading.info) return false;
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_read_info(png, reading.info);
  // Interlaced files are refused: their rows are complete only after several passes, too late for
  // handing them on one by one.
  if (png_get_interlace_type(png, reading.info) != PNG_INTERLACE_NONE) return false;
  // Palettes, grey, 16 bit channels and missing alpha all become four bytes of RGBA here, which is
  // what lets a row be read straight into an array of Pixel.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
  png_read_update_info(png, reading.info);
  reading.row.resize(png_get_image_width(png, reading.info));
  for (int y = 0; y < static_cast<int>(png_get_image_height(png, reading.info)); ++y) {
    png_read_row(png, reinterpret_cast<png_bytep>(reading.row.data()), nullptr);
    // A reader that has seen enough ends the loop, which still counts as success.
    if (!reader(y, reading.row)) break;
  }
  return true;
}

}  // namespace

bool ReadPngRows(const std::string& path, const RowReader& reader) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  PngReading reading;
  return file && ReadRows(reading, file.get(), reader);
}

Bitmap ReadPng(const std::string& path) {
  Bitmap bitmap;
  const bool read = ReadPngRows(path, [&](int y, std::span<const Pixel> row) {
    bitmap.width = static_cast<int>(row.size());
    bitmap.height = y + 1;
    bitmap.pixels.insert(bitmap.pixels.end(), row.begin(), row.end());
    return true;
  });
  // A file that breaks off halfway has already delivered some rows; they are dropped here.
  return read ? bitmap : Bitmap();
}

std::string EncodePng(const Bitmap& bitmap) {
  if (bitmap.Empty()) return {};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = bitmap.width;
  image.height = bitmap.height;
  image.format = PNG_FORMAT_RGBA;
  // An upper bound for the encoded size. The write replaces it with the true size, to which the
  // string is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  const bool written = png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr);
  bytes.resize(written ? size : 0);
  return bytes;
}

bool WritePng(const Bitmap& bitmap, const std::string& path) {
  const std::string bytes = EncodePng(bitmap);
  return !bytes.empty() && WriteFileAtomically(path, bytes);
}

}  // namespace sirrel
