#pragma once

#include <cstdint>

namespace sirrel::nrbf {

/// The byte that opens a record.
enum class Record : uint8_t {
  HEADER = 0,
  CLASS_WITH_ID = 1,
  SYSTEM_CLASS_WITH_MEMBERS = 2,
  CLASS_WITH_MEMBERS = 3,
  SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 4,
  CLASS_WITH_MEMBERS_AND_TYPES = 5,
  BINARY_ARRAY = 7,
  PRIMITIVE_TYPED = 8,
  REFERENCE = 9,
  ONE_NULL = 10,
  MESSAGE_END = 11,
  LIBRARY = 12,
  SHORT_NULL_RUN = 13,
  LONG_NULL_RUN = 14,
  PRIMITIVE_ARRAY = 15,
  OBJECT_ARRAY = 16,
};

/// How a member or a slot is declared.
enum class Declared : uint8_t {
  PRIMITIVE,
  STRING,
  OBJECT,
  SYSTEM_CLASS,
  CLASS,
  OBJECT_ARRAY,
  STRING_ARRAY,
  PRIMITIVE_ARRAY
};

/// The kinds of number that save files use.
enum class Primitive : uint8_t { INT32 = 8, SINGLE = 11 };

/// The shapes of a general array.
enum class ArrayShape : uint8_t { SINGLE, JAGGED, RECTANGULAR, SINGLE_OFFSET, JAGGED_OFFSET, RECTANGULAR_OFFSET };

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

}  // namespace sirrel::nrbf
