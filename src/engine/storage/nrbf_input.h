#pragma once

#include <cstdint>
#include <string_view>

namespace sirrel::nrbf {

/// Thrown inside the reader at the first thing in a stream that makes no sense.
struct Malformed {};

inline void Require(bool condition) {
  if (!condition) throw Malformed{};
}

/// Takes the format's basic encodings off the front of a stream, and never reads past its end.
class Input {
 public:
  explicit Input(std::string_view stream) : rest(stream) {}

  bool AtEnd() const { return rest.empty(); }

  template <class Code = uint8_t>
  Code Byte() {
    return static_cast<Code>(static_cast<uint8_t>(Take(1)[0]));
  }

  int32_t Int() {
    uint32_t number = 0;
    for (int shift = 0; shift < 32; shift += 8) number |= uint32_t{Byte()} << shift;
    return static_cast<int32_t>(number);
  }

  size_t Count(size_t most) {
    const int32_t count = Int();
    Require(count >= 0 && static_cast<size_t>(count) <= most);
    return count;
  }

  /// A string after its length, which comes seven bits to a byte.
  std::string_view Text() {
    uint64_t length = 0;
    for (int shift = 0; shift <= 28; shift += 7) {
      const uint64_t byte = Byte();
      length |= (byte & 0x7F) << shift;
      if (byte < 0x80) return Take(length);
    }
    throw Malformed{};
  }

 private:
  std::string_view Take(uint64_t count) {
    Require(count <= rest.size());
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }

  std::string_view rest;
};

}  // namespace sirrel::nrbf
