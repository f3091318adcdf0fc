/*
 * Tests the encoder and decoder of save files against byte streams put together by hand. Small
 * helpers build the pieces, the Own functions give what the writer must produce, and the Bare and
 * Nested ones hold the same records in other valid layouts. Parameters of the Own functions let
 * single fields be spoiled. The reader thus has to accept different layouts of one record, refuse
 * broken ones, and cope with random changes to the bytes.
 */
#include "game/game_state/save_records.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

namespace sirrel {
namespace {

// The streams are spelled out from the published format, independently of the writer.
template <class... Bytes>
std::string B(Bytes... bytes) {
  // The cast keeps the lowest eight bits, so callers can pass a shifted number without masking it.
  return {static_cast<char>(bytes)...};
}
// Lowest byte first: 306 becomes 50, 1, 0, 0.
std::string I(uint32_t number) { return B(number, number >> 8, number >> 16, number >> 24); }
std::string F(float number) { return I(std::bit_cast<uint32_t>(number)); }
std::string T(const std::string& text) {
  // The length goes seven bits to a byte, the top bit saying that more follow: 300 gives 172 and
  // 2, as 44 + 2 * 128 = 300. Two bytes reach up to 16383.
  return (text.size() < 128 ? B(text.size()) : B(text.size() | 128, text.size() >> 7)) + text;
}

const std::string kGame = "Sirrel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kSystem = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const std::string kEnd = B(11);
const std::string kListMembers = I(3) + T("_items") + T("_size") + T("_version");
const std::string kPlayerClass =
    T("PlayerData") + I(4) + T("currentHP") + T("startingPositionX") + T("startingPositionY") + T("sceneToLoadIndex");
const std::string kPositionClass = T("Checkpoint_Position") + I(3) + T("x") + T("y") + T("z");
const std::string kStardustClass = T("Data_StardustData+StardustData") + I(1) + T("stardustIDsToDisable");

std::string Header(int root) { return B(0) + I(root) + I(-1) + I(1) + I(0); }
std::string Library(int id, const std::string& name) { return B(12) + I(id) + T(name); }
// Takes an object's place and names it by id. The object itself may come earlier or later in the
// stream.
std::string Reference(int id) { return B(9) + I(id); }
std::string ListName(const std::string& item) { return T("System.Collections.Generic.List`1[[" + item + "]]"); }

// The builders below spell out these same values by default, so both have to change together.
const PlayerData kPlayer{2, 1.5f, -2, 5};
const CheckpointList kTorches{{1, 2, 3}, {4, 5, 6}};
const StardustData kStardust{{4, 4, 7}};

// The defaults match kPlayer. The three 11s and the 8 give the member types, three floats and an
// integer, in the order of the names.
std::string OwnPlayer(float x = 1.5f, int scene = 5) {
  return Header(1) + Library(2, kGame) + B(5) + I(1) + kPlayerClass + B(0, 0, 0, 0, 11, 11, 11, 8) + I(2) + F(2) +
         F(x) + F(-2) + I(scene) + kEnd;
}

// The spare bytes have to fill the capacity beyond the two torches: 4 slots less 2 leave 2 nulls,
// written as 13, 2. The count is stored apart from the capacity, so the two can be made to
// disagree.
std::string OwnTorches(int count = 2, int capacity = 4, const std::string& spare = B(13, 2), float z = 6) {
  // The array refers to torches 4 and 5 before they appear. Torch 5 carries no member names and
  // points to 4 for its class.
  return Header(1) + Library(2, kGame) +  //
         B(4) + I(1) + ListName("Checkpoint_Position, " + kGame) + kListMembers + B(4, 0, 0) +
         T("Checkpoint_Position[]") + I(2) + B(8, 8) + Reference(3) + I(count) + I(2) +  //
         B(7) + I(3) + B(0) + I(1) + I(capacity) + B(4) + T("Checkpoint_Position") + I(2) + Reference(4) +
         Reference(5) + spare +                                                               //
         B(5) + I(4) + kPositionClass + B(0, 0, 0, 11, 11, 11) + I(2) + F(1) + F(2) + F(3) +  //
         B(1) + I(5) + I(4) + F(4) + F(5) + F(z) + kEnd;
}

// The array has 4 slots for 3 ids, and the last is filled with 0. It is a parameter so that an
// array of another type can take its place.
std::string OwnStardust(const std::string& array = B(15) + I(4) + I(4) + B(8) + I(4) + I(4) + I(7) + I(0)) {
  const std::string list = ListName("System.Int32, " + kSystem);
  return Header(1) + Library(2, kGame) + B(5) + I(1) + kStardustClass + B(3) + list + I(2) + Reference(3) +  //
         B(4) + I(3) + list + kListMembers + B(7, 0, 0, 8, 8, 8) + Reference(4) + I(3) + I(3) + array + kEnd;
}

/// No member types, other ids, and the root last.
std::string BareStardust() {
  // The array comes before the list that refers to it, and the list before the root. The 99 is the
  // list's version, which must not affect the result.
  return Header(70) + B(7) + I(9) + B(3) + I(1) + I(3) + I(0) + B(0, 8) + I(4) + I(4) + I(7) +  //
         B(2) + I(8) + ListName("System.Int32") + kListMembers + Reference(9) + I(3) + I(99) +  //
         Library(1, "Other") + B(3) + I(70) + kStardustClass + I(1) + Reference(8) + kEnd;
}

/// Every object inside its owner, a library announced midway, members reordered or boxed, all three forms of null.
std::string NestedTorches() {
  // The 306 slots hold 2 torches and 1 + 3 + 300 nulls. The count of 2 comes ahead of the array
  // because the members are reordered, and the coordinates run z, y, x.
  return Header(6) + B(2) + I(6) + ListName("Checkpoint_Position, Other") + I(3) + T("_size") + T("_items") +
         T("_version") + I(2) + B(16) + I(-7) + I(306) +  //
         Library(30, "Other") + B(5) + I(-8) + T("Checkpoint_Position") + I(3) + T("z") + T("y") + T("x") +
         B(2, 0, 0, 11, 11) + I(30) + B(8, 11) + F(3) + F(2) + F(1) +  //
         B(1) + I(-9) + I(-8) + B(8, 11) + F(6) + F(5) + F(4) + B(10, 13, 3, 14) + I(300) + I(0) + kEnd;
}

template <class Record>
void ExpectRoundTrip(const Record& record) {
  // Fails as well when the decoder refuses the stream, since an empty result equals no record.
  EXPECT_EQ(DecodeSave<Record>(EncodeSave(record)), record);
}

bool AnyReaderAccepts(std::string_view stream) {
  // Tries all three kinds, because nonsense has to be refused whichever record is asked for.
  return DecodeSave<PlayerData>(stream) || DecodeSave<CheckpointList>(stream) || DecodeSave<StardustData>(stream);
}

TEST(SaveRecordsTest, AreWrittenByteForByteAsTheFormatSays) {
  EXPECT_EQ(EncodeSave(kPlayer), OwnPlayer());
  EXPECT_EQ(EncodeSave(kTorches), OwnTorches());
  EXPECT_EQ(EncodeSave(kStardust), OwnStardust());
}

TEST(SaveRecordsTest, ListsOfEveryCapacityComeBack) {
  // The capacity doubles from 4, so 3, 4 and 5 lie around its first step. With 257 items 255 slots
  // stay empty, the most that a one-byte count of nulls can hold, and 513 leave 511, which need
  // the wider form.
  for (const size_t count : {0, 1, 3, 4, 5, 257, 513}) {
    ExpectRoundTrip(CheckpointList(count, {0.1f, -1e9f, 3}));
    ExpectRoundTrip(StardustData{std::vector<int>(count, -7)});
  }
}

TEST(SaveRecordsTest, OtherWritersEncodingsAreRead) {
  const std::string barePlayer =
      Header(9) + Library(4, "Other") + B(3) + I(9) + kPlayerClass + I(4) + F(2) + F(1.5f) + F(-2) + I(5) + kEnd;
  EXPECT_EQ(DecodeSave<PlayerData>(barePlayer), kPlayer);
  EXPECT_EQ(DecodeSave<CheckpointList>(NestedTorches()), kTorches);
  EXPECT_EQ(DecodeSave<CheckpointList>(OwnTorches(2, 2, "")), kTorches);
  // 2 torches and 70,000 nulls, counted in four bytes, fill the 70,002 slots.
  EXPECT_EQ(DecodeSave<CheckpointList>(OwnTorches(2, 70'002, B(14) + I(70'000))), kTorches);
  EXPECT_EQ(DecodeSave<StardustData>(BareStardust()), kStardust);
}

TEST(SaveRecordsTest, NonsenseIsRefused) {
  std::string deep = Header(1);
  // Opens one array of a single slot inside another, 49,999 deep, and closes none. A reader that
  // recursed without a limit could run out of stack.
  for (int id = 1; id < 50'000; ++id) deep += B(16) + I(id) + I(1);
  // Several cases are well formed piece by piece and fail only as a whole: with a count of 3 the
  // third torch is a null, and 3 nulls after 2 torches make 5 entries for 4 slots. The six levels
  // are scenes 3 to 8, so 2 and 9 try both edges.
  const std::pair<const char*, std::string> cases[] = {
      {"a position that is no number", OwnPlayer(NAN)},
      {"a torch at infinity", OwnTorches(2, 4, B(13, 2), INFINITY)},
      {"the loading scene", OwnPlayer(0, 2)},
      {"past the last level", OwnPlayer(0, 9)},
      {"bytes after the end", OwnPlayer() + kEnd},
      {"a null among the torches", OwnTorches(3)},
      {"a count beyond the capacity", OwnTorches(3, 2, "")},
      {"a negative count", OwnTorches(-1)},
      {"an absurd capacity", OwnTorches(2, 2'000'000'002, B(14) + I(2'000'000'000))},
      {"too many nulls", OwnTorches(2, 4, B(13, 3))},
      {"a reference to nothing", OwnTorches(2, 3, Reference(77))},
      {"an id used twice", OwnTorches(2, 3, B(16) + I(4) + I(0))},
      {"a list that holds itself", OwnTorches(3, 3, Reference(1))},
      {"floats for ids", OwnStardust(B(15) + I(4) + I(3) + B(11) + F(4) + F(4) + F(7))},
      {"an unknown class", OwnTorches(2, 3, B(2) + I(9) + T("System.Diagnostics.Process") + I(0))},
      {"endless nesting", deep},
  };
  for (const auto& [what, stream] : cases) EXPECT_FALSE(AnyReaderAccepts(stream)) << what;
  // These streams are valid, but each holds another kind of record than the one asked for.
  EXPECT_FALSE(DecodeSave<PlayerData>(OwnTorches()));
  EXPECT_FALSE(DecodeSave<CheckpointList>(OwnStardust()));
  EXPECT_FALSE(DecodeSave<StardustData>(OwnPlayer()));
}

TEST(SaveRecordsTest, MutatedStreamsAreRefusedOrGiveRecordsThatSaveAgain) {
  const std::string seeds[] = {OwnPlayer(), OwnTorches(), OwnStardust(), BareStardust(), NestedTorches()};
  // A fixed seed, so a failure comes back on the next run.
  std::mt19937 chance(1);
  int accepted = 0;
  for (int round = 0; round < 20'000; ++round) {
    std::string stream = seeds[round % std::size(seeds)];
    for (int edits = 1 + chance() % 3; edits > 0; --edits) {
      // Three edits remove at most 21 bytes, far fewer than a seed holds, so the size is not 0
      // here.
      const size_t at = chance() % stream.size();
      const std::string& donor = seeds[chance() % std::size(seeds)];
      switch (chance() % 5) {
        case 0: stream[at] = static_cast<char>(chance()); break;
        case 1: stream[at] = static_cast<char>(chance() % 18); break;  // The codes of records and types.
        // Gives runs of ones from 1 up to 0xFFFFFFFF, among them -1 and the largest int, wherever
        // a length or an id may stand.
        case 2: stream.replace(at, 4, I(0xFFFFFFFFu >> chance() % 32)); break;
        case 3: stream.erase(at, chance() % 8); break;
        // Copies up to 24 bytes from a seed, fewer near its end, so that whole records can land in
        // the wrong place.
        default: stream.insert(at, donor, chance() % donor.size(), 24);
      }
    }
    if (const auto player = DecodeSave<PlayerData>(stream)) {
      // A player has to be readable after being saved again but is not compared, unlike the two
      // lists.
      EXPECT_TRUE(DecodeSave<PlayerData>(EncodeSave(*player)));
    } else if (const auto torches = DecodeSave<CheckpointList>(stream)) {
      ExpectRoundTrip(*torches);
    } else if (const auto stardust = DecodeSave<StardustData>(stream)) {
      ExpectRoundTrip(*stardust);
    } else {
      continue;
    }
    ++accepted;
  }
  // Guards the test itself: if nearly all streams were refused, the checks above would hardly run.
  // 500 of 20,000 is 2.5 percent.
  EXPECT_GT(accepted, 500) << "The mutations no longer reach deep into the reader";
}

}  // namespace
}  // namespace sirrel
