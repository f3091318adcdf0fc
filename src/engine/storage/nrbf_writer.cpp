/*
 * Turns a graph into a stream that uses the same record codes as the reader. Stream writes the
 * header and the library, then works through a queue of node indices; Slot adds a node to it when
 * a link to that node is first written, so nodes that the root does not reach are left out. The
 * ids and layouts given out so far live in the Writer, and its bytes are moved out at the end, so
 * it serves for one stream.
 */
#include <algorithm>
#include <bit>
#include <map>

#include "engine/storage/nrbf_codes.h"
#include "engine/storage/nrbf_graph.h"

namespace sirrel::nrbf {
namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kNoHeaders = -1;

Primitive PrimitiveOf(Type type) { return type.kind == Type::INT32 ? Primitive::INT32 : Primitive::SINGLE; }

Declared DeclarationOf(Type type) {
  if (type.kind != Type::INSTANCE) return type.isArray ? Declared::PRIMITIVE_ARRAY : Declared::PRIMITIVE;
  // `instanceOf` must be set here. An array of instances gets the same code as a single one; the
  // "[]" that TypeDetails adds to the name tells them apart.
  return type.instanceOf->isSystem ? Declared::SYSTEM_CLASS : Declared::CLASS;
}

/// Writes the objects breadth first from the root, numbering each when it is first mentioned.
class Writer {
 public:
  explicit Writer(const Graph& graph) : graph(graph), ids(graph.nodes.size()) {}

  std::string Stream(std::string_view library) {
    ids[graph.root.index] = kRootId;
    queue.push_back(graph.root.index);
    Code(Record::HEADER);
    for (const int32_t field : {kRootId, kNoHeaders, kMajorVersion, kMinorVersion}) Int(field);
    Code(Record::LIBRARY);
    Int(kLibraryId);
    Text(library);
    // NOLINTNEXTLINE(modernize-loop-convert): writing an object queues those that it refers to.
    for (size_t next = 0; next < queue.size(); ++next) {
      const Node& node = graph.nodes[queue[next]];
      const int32_t id = ids[queue[next]];
      node.type.isArray ? Array(node, id) : Instance(node, id);
    }
    Code(Record::MESSAGE_END);
    return std::move(bytes);
  }

 private:
  // Keeps the low eight bits, which Int and Text count on when they pass larger numbers.
  void Code(auto code) { bytes += static_cast<char>(code); }

  void Int(uint32_t number) {
    for (int shift = 0; shift < 32; shift += 8) Code(number >> shift);
  }

  void Text(std::string_view text) {
    size_t length = text.size();
    // Seven bits to a byte, lowest first, with the top bit set while more follow: a length of 300
    // becomes 0xAC, 0x02.
    for (; length >= 0x80; length >>= 7) Code(length | 0x80);
    Code(length);
    bytes += text;
  }

  void TypeDetails(Type type) {
    if (type.kind != Type::INSTANCE) return Code(PrimitiveOf(type));
    Text(type.instanceOf->name + (type.isArray ? "[]" : ""));
    if (!type.instanceOf->isSystem) Int(kLibraryId);
  }

  void Layout(const Class& type, int32_t id) {
    Code(type.isSystem ? Record::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES : Record::CLASS_WITH_MEMBERS_AND_TYPES);
    Int(id);
    Text(type.name);
    Int(type.members.size());
    // Names, then codes, then details, each for all the members: ClassLayout in the reader takes
    // them in this order.
    for (const Member& member : type.members) Text(member.name);
    for (const Member& member : type.members) Code(DeclarationOf(member.type));
    for (const Member& member : type.members) TypeDetails(member.type);
    if (!type.isSystem) Int(kLibraryId);
  }

  void Instance(const Node& node, int32_t id) {
    // If the class is already there, emplace changes nothing and `layout` gives the id of the
    // first object that carried it. Classes are told apart by address, not by name.
    const auto [layout, isFirst] = layoutIds.emplace(node.type.instanceOf, id);
    if (isFirst) {
      Layout(*node.type.instanceOf, id);
    } else {
      Code(Record::CLASS_WITH_ID);
      Int(id);
      Int(layout->second);
    }
    // Numbers go out without a type, so the values must be in the order and of the types that the
    // class declares.
    for (const Value& value : node.values) Slot(value);
  }

  void Array(const Node& node, int32_t id) {
    // Leaves out `isArray`, so that what follows describes an element and not the array.
    const Type item{node.type.kind, node.type.instanceOf};
    const bool ofInstances = item.kind == Type::INSTANCE;
    Code(ofInstances ? Record::BINARY_ARRAY : Record::PRIMITIVE_ARRAY);
    Int(id);
    if (ofInstances) {
      Code(ArrayShape::SINGLE);
      Int(1);  // The rank.
    }
    Int(node.values.size());
    if (ofInstances) Code(DeclarationOf(item));
    TypeDetails(item);

    // Nulls at the end share one record: with eight slots of which the first three are used, three
    // values and a run of five are written. A null between values is written by itself.
    std::span<const Value> used = node.values;
    while (!used.empty() && std::holds_alternative<std::monostate>(used.back())) used = used.first(used.size() - 1);
    for (const Value& value : used) Slot(value);
    Nulls(node.values.size() - used.size());
  }

  void Slot(const Value& value) {
    if (const auto* whole = std::get_if<int32_t>(&value)) return Int(*whole);
    if (const auto* single = std::get_if<float>(&value)) return Int(std::bit_cast<uint32_t>(*single));
    const auto* link = std::get_if<Link>(&value);
    if (!link) return Nulls(1);
    // 0 marks a node not yet mentioned. It gets its id and its place in the queue together, so it
    // is written once even when links form a circle.
    if (ids[link->index] == 0) {
      ids[link->index] = ++lastId;
      queue.push_back(link->index);
    }
    Code(Record::REFERENCE);
    Int(ids[link->index]);
  }

  void Nulls(size_t count) {
    // The short run has one byte for its count, so 255 is the most it holds. A count of zero
    // writes nothing.
    if (count > 0xFF) {
      Code(Record::LONG_NULL_RUN);
      Int(count);
    } else if (count > 1) {
      Code(Record::SHORT_NULL_RUN);
      Code(count);
    } else if (count == 1) {
      Code(Record::ONE_NULL);
    }
  }

  const Graph& graph;
  std::vector<int32_t> ids;
  std::vector<uint32_t> queue;
  std::map<const Class*, int32_t> layoutIds;
  // The library shares the numbering with the objects, so the first object after the root gets 3.
  int32_t lastId = kLibraryId;
  std::string bytes;
};

}  // namespace

std::string Write(const Graph& graph, std::string_view library) { return Writer(graph).Stream(library); }

}  // namespace sirrel::nrbf
