/*
 * Parses a byte stream into a graph of nodes, or gives nothing when a check fails. WholeGraph
 * takes the header and then one top-level record after another; Object claims an id, Contents
 * chooses by record, and Values fills the slots, coming back to Object for records nested in them.
 * The sets and maps of Reader grow as the stream is read, so a library or class layout must come
 * before its use, while an object may be referred to before it appears. Failed checks throw
 * Malformed, which Read turns into an empty result.
 */
#include <algorithm>
#include <bit>
#include <map>
#include <set>

#include "engine/storage/nrbf_codes.h"
#include "engine/storage/nrbf_graph.h"
#include "engine/storage/nrbf_input.h"

namespace sirrel::nrbf {
namespace {

// Bounds the recursion from Object through Values back to Object: a top-level object has depth 0,
// so the deepest accepted one has depth 7.
constexpr int kMaxDepth = 8;
constexpr size_t kMaxNodes = 1 << 16;
constexpr size_t kMaxValues = 1 << 20;  // A run of nulls claims any number of slots in five bytes.

/// A class's name without the library that a generic class names after its argument.
std::string_view BareName(std::string_view name) {
  // "A[[B, Lib]]" becomes "A[[B". KnownClass cuts both names this way, so the library's name plays
  // no part in the match.
  return name.ends_with("]]") ? name.substr(0, name.find_first_of(",]")) : name;
}

bool IsNumber(Type type) { return type.kind != Type::INSTANCE && !type.isArray; }

// Tells the sort of value apart, without converting: a float does not fit an INT32 member, and
// anything that is not a plain number must be a link or null.
bool Fits(const Value& value, Type type) {
  if (!IsNumber(type)) return std::holds_alternative<Link>(value) || std::holds_alternative<std::monostate>(value);
  return type.kind == Type::INT32 ? std::holds_alternative<int32_t>(value) : std::holds_alternative<float>(value);
}

/// How one stream lays out the members of a known class.
struct Layout {
  // Points into the caller's `known`, as do the nodes made from it, so those classes must outlive
  // the graph.
  const Class* type = nullptr;
  std::vector<size_t> members;        ///< For each value in the stream, its place in the class.
  std::vector<Type::Kind> encodings;  ///< Numbers come bare; for INSTANCE a whole record follows.
};

/// Reads one stream. An object gets its node when it is first mentioned, so references may point either way.
class Reader {
 public:
  Reader(std::string_view stream, std::span<const Class* const> known) : input(stream), known(known) {}

  Graph WholeGraph() {
    Require(input.Byte<Record>() == Record::HEADER);
    graph.root = LinkTo(input.Int());
    input.Int();  // The id of the remote call's headers, which a file does not have.
    Require(input.Int() == kMajorVersion && input.Int() == kMinorVersion);
    for (Record record = NextRecord(); record != Record::MESSAGE_END; record = NextRecord()) Object(record, 0);
    // A mentioned id gets a node and a read one goes into `defined`, so equal sizes mean that no
    // reference is left without its object. If root 1 mentions 5 and 5 never comes, there are two
    // nodes but one definition.
    Require(input.AtEnd() && defined.size() == graph.nodes.size());
    return std::move(graph);
  }

 private:
  /// A library may be announced before any record.
  Record NextRecord() {
    for (;;) {
      const auto record = input.Byte<Record>();
      if (record != Record::LIBRARY) return record;
      libraries.insert(input.Int());
      input.Text();
    }
  }

  Link LinkTo(int32_t id) {
    Require(graph.nodes.size() < kMaxNodes);
    const auto [entry, isNew] = links.try_emplace(id);
    // The empty node holds the place until Object fills it.
    if (isNew) entry->second = graph.Add({}, {});
    return entry->second;
  }

  Link Object(Record record, int depth) {
    const int32_t id = input.Int();
    // Inserting before the contents are read also refuses an id that turns up again inside its own
    // object.
    Require(depth < kMaxDepth && defined.insert(id).second);
    const Link link = LinkTo(id);
    Node node = Contents(record, id, depth + 1);
    // Contents may have added nodes through LinkTo, so the place is looked up by index after it
    // returns, not held across the call.
    graph.nodes[link.index] = std::move(node);
    return link;
  }

  Node Contents(Record record, int32_t id, int depth) {
    switch (record) {
      case Record::CLASS_WITH_ID: {
        // The id here is that of the earlier object whose record spelled out the class.
        const auto layout = layouts.find(input.Int());
        Require(layout != layouts.end());
        return Instance(layout->second, depth);
      }
      case Record::SYSTEM_CLASS_WITH_MEMBERS:
      case Record::CLASS_WITH_MEMBERS:
      case Record::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES:
      // The layout is stored before the values are read, so an object nested in this one can
      // already name it by id. Adding to a map leaves references to its entries valid, which lets
      // Instance keep using this one meanwhile.
      case Record::CLASS_WITH_MEMBERS_AND_TYPES: return Instance(layouts[id] = ClassLayout(record), depth);
      case Record::PRIMITIVE_ARRAY: {
        // Read in a statement of its own, because C++ leaves the order of evaluating function
        // arguments open and the length comes before the type.
        const size_t length = input.Count(kMaxValues);
        return Array(length, NumberKind(), depth);
      }
      case Record::OBJECT_ARRAY: return Array(input.Count(kMaxValues), Type::INSTANCE, depth);
      case Record::BINARY_ARRAY: return GeneralArray(depth);
      default: throw Malformed{};
    }
  }

  const Class& KnownClass(std::string_view name) const {
    for (const Class* type : known) {
      if (BareName(type->name) == BareName(name)) return *type;
    }
    throw Malformed{};
  }

  Layout ClassLayout(Record record) {
    Layout layout;
    layout.type = &KnownClass(input.Text());
    const std::vector<Member>& members = layout.type->members;
    Require(input.Count(members.size()) == members.size());
    for (size_t i = 0; i < members.size(); ++i) {
      const std::string_view name = input.Text();
      const auto member = std::find_if(members.begin(), members.end(), [&](auto& each) { return each.name == name; });
      const size_t place = member - members.begin();
      // With the counts equal, refusing a repeated name means that no member is left out. Names
      // may come in any order: for a class {a, b}, a stream with b first gives places {1, 0}.
      Require(member != members.end() && std::count(layout.members.begin(), layout.members.end(), place) == 0);
      layout.members.push_back(place);
      // This guess from the known class stands for records without types; the declarations below
      // replace it.
      layout.encodings.push_back(IsNumber(member->type) ? member->type.kind : Type::INSTANCE);
    }
    if (record == Record::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES || record == Record::CLASS_WITH_MEMBERS_AND_TYPES) {
      // All the declaration bytes come first and then all their details, hence two passes.
      std::vector<Declared> declarations(members.size());
      for (Declared& declared : declarations) declared = input.Byte<Declared>();
      for (size_t i = 0; i < members.size(); ++i) layout.encodings[i] = EncodingOf(declarations[i]);
    }
    if (record == Record::CLASS_WITH_MEMBERS || record == Record::CLASS_WITH_MEMBERS_AND_TYPES) LibraryId();
    return layout;
  }

  void LibraryId() { Require(libraries.contains(input.Int())); }

  Type::Kind NumberKind() {
    const auto primitive = input.Byte<Primitive>();
    Require(primitive == Primitive::INT32 || primitive == Primitive::SINGLE);
    return primitive == Primitive::INT32 ? Type::INT32 : Type::SINGLE;
  }

  /// Takes the details that follow a declaration.
  Type::Kind EncodingOf(Declared declared) {
    Require(declared <= Declared::PRIMITIVE_ARRAY);
    if (declared == Declared::PRIMITIVE) return NumberKind();
    // The element type is checked and dropped here, since the array's own record states it again.
    if (declared == Declared::PRIMITIVE_ARRAY) NumberKind();
    if (declared == Declared::SYSTEM_CLASS || declared == Declared::CLASS) input.Text();
    if (declared == Declared::CLASS) LibraryId();
    return Type::INSTANCE;
  }

  Node Instance(const Layout& layout, int depth) {
    const auto encodingAt = [&](size_t i) { return layout.encodings[i]; };
    const std::vector<Value> values = Values(layout.members.size(), encodingAt, depth);
    // The copy gives the node its size; the loop then moves the values from stream order to class
    // order.
    Node node{{Type::INSTANCE, layout.type}, values};
    for (size_t i = 0; i < values.size(); ++i) {
      Require(Fits(values[i], layout.type->members[layout.members[i]].type));
      node.values[layout.members[i]] = values[i];
    }
    return node;
  }

  Node GeneralArray(int depth) {
    const auto shape = input.Byte<ArrayShape>();
    // Both comparisons of `shape` rely on the order of the enumerators.
    Require(shape <= ArrayShape::RECTANGULAR_OFFSET && input.Int() == 1);  // One dimension only.
    const size_t length = input.Count(kMaxValues);
    if (shape >= ArrayShape::SINGLE_OFFSET) Require(input.Int() == 0);  // The first index.
    return Array(length, EncodingOf(input.Byte<Declared>()), depth);
  }

  Node Array(size_t length, Type::Kind kind, int depth) {
    const auto encodingAt = [kind](size_t) { return kind; };
    return {{.kind = kind, .isArray = true}, Values(length, encodingAt, depth)};
  }

  std::vector<Value> Values(size_t count, auto encodingAt, int depth) {
    // Counted over the whole stream and before the allocation, so many arrays together cannot
    // claim more than one may.
    valuesClaimed += count;
    Require(valuesClaimed <= kMaxValues);
    std::vector<Value> values(count);
    for (size_t i = 0; i < count;) {
      if (encodingAt(i) != Type::INSTANCE) {
        values[i] = Number(encodingAt(i));
        ++i;
      } else if (const Record record = NextRecord(); IsNullRun(record)) {
        // The skipped slots are null already. With five slots, a run of three at slot 1 goes on at
        // slot 4; a run of zero moves nothing, but has used up input, so the loop still ends.
        i += NullRun(record, count - i);
      } else {
        values[i++] = RecordedValue(record, depth);
      }
    }
    return values;
  }

  Value Number(Type::Kind kind) {
    if (kind == Type::INT32) return input.Int();
    return std::bit_cast<float>(input.Int());
  }

  static bool IsNullRun(Record record) { return record == Record::SHORT_NULL_RUN || record == Record::LONG_NULL_RUN; }

  size_t NullRun(Record record, size_t room) {
    const size_t count = record == Record::SHORT_NULL_RUN ? input.Byte() : input.Count(room);
    Require(count <= room);
    return count;
  }

  Value RecordedValue(Record record, int depth) {
    switch (record) {
      case Record::ONE_NULL: return {};
      // A number in a slot that holds records brings its own type byte.
      case Record::PRIMITIVE_TYPED: return Number(NumberKind());
      case Record::REFERENCE: return LinkTo(input.Int());
      default: return Object(record, depth);
    }
  }

  Input input;
  std::span<const Class* const> known;
  Graph graph;
  std::map<int32_t, Link> links;
  std::map<int32_t, Layout> layouts;
  std::set<int32_t> defined;
  std::set<int32_t> libraries;
  size_t valuesClaimed = 0;
};

}  // namespace

// Catches Malformed alone; other exceptions, such as a failed allocation, pass through to the
// caller.
std::optional<Graph> Read(std::string_view stream, std::span<const Class* const> known) {
  try {
    return Reader(stream, known).WholeGraph();
  } catch (const Malformed&) {
    return std::nullopt;
  }
}

}  // namespace sirrel::nrbf
