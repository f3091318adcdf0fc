/*
 * Unpacks an Ogg file into its Theora packets at once and decodes frames from them on request.
 * Open takes the three header packets for setting up the decoder and keeps the rest, one packet to
 * a frame. Decode carries on from the decoder's present position where it can, and otherwise
 * starts again from a key frame, because other frames build on those before them. The planes that
 * result are cropped to the picture area and converted to RGBA.
 */
#include "engine/film/film.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace sirrel {
namespace {

using Packet = std::vector<unsigned char>;

constexpr int kHeaderCount = 3;

// The first page decides the stream; ogg_stream_pagein refuses pages with another serial number,
// so other streams drop out. Reading ends at the first gap or incomplete page, and bytes that do
// not begin with a page give no packets.
std::vector<Packet> PacketsOfFirstStream(std::string_view bytes) {
  if (bytes.empty()) return {};
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  std::memcpy(ogg_sync_buffer(&sync, static_cast<long>(bytes.size())), bytes.data(), bytes.size());
  ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));

  std::vector<Packet> packets;
  ogg_page page;
  if (ogg_sync_pageout(&sync, &page) == 1) {
    ogg_stream_state stream;
    ogg_stream_init(&stream, ogg_page_serialno(&page));
    do {
      ogg_stream_pagein(&stream, &page);
      for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
        // Copied, because libogg reuses the packet's memory on later calls.
        packets.emplace_back(packet.packet, packet.packet + packet.bytes);
      }
    } while (ogg_sync_pageout(&sync, &page) == 1);
    ogg_stream_clear(&stream);
  }
  ogg_sync_clear(&sync);
  return packets;
}

// The result points into `bytes`, which must outlive it. The first header has to be flagged as the
// beginning of the stream or libtheora refuses it; a granule position of -1 means unknown.
ogg_packet Wrap(Packet& bytes, bool first = false) {
  ogg_packet packet{};
  packet.packet = bytes.data();
  packet.bytes = static_cast<long>(bytes.size());
  packet.b_o_s = first ? 1 : 0;
  packet.granulepos = -1;
  return packet;
}

uint8_t Channel(int fixed) { return static_cast<uint8_t>(std::clamp(fixed >> 8, 0, 255)); }

/// BT.601, studio range.
Pixel FromYCbCr(int y, int cb, int cr) {
  // The factors are scaled by 256, which Channel shifts away again, and 128 rounds to nearest.
  // Luma 16 gives 128 >> 8 = 0, and luma 235 gives 65390 >> 8 = 255.
  const int luma = 298 * (y - 16) + 128;
  return {Channel(luma + 409 * (cr - 128)), Channel(luma - 100 * (cb - 128) - 208 * (cr - 128)),
          Channel(luma + 516 * (cb - 128)), 255};
}

}  // namespace

struct Film::Stream {
  Stream() { th_info_init(&info); }
  ~Stream() {
    th_decode_free(decoder);
    th_info_clear(&info);
  }

  // Needs at least kHeaderCount packets, which Open checks first.
  bool ReadHeaders(std::vector<Packet>& packets) {
    th_comment comment;
    th_comment_init(&comment);
    th_setup_info* setup = nullptr;
    int read = 0;
    for (; read < kHeaderCount; ++read) {
      ogg_packet packet = Wrap(packets[read], read == 0);
      if (th_decode_headerin(&info, &comment, &setup, &packet) <= 0) break;
    }
    // Only 4:2:0 is accepted, since Decode halves both coordinates to find the chroma samples.
    if (read == kHeaderCount && info.pixel_fmt == TH_PF_420) decoder = th_decode_alloc(&info, setup);
    th_setup_free(setup);
    th_comment_clear(&comment);
    return decoder != nullptr;
  }

  bool IsKeyFrame(int frame) {
    ogg_packet packet = Wrap(frames[frame]);
    return th_packet_iskeyframe(&packet) == 1;
  }

  th_info info;
  th_dec_ctx* decoder = nullptr;
  std::vector<Packet> frames;
  int next = 0;
};

Film::Film() : stream(std::make_unique<Stream>()) {}
Film::~Film() = default;

std::unique_ptr<Film> Film::Open(std::string_view bytes) {
  std::vector<Packet> packets = PacketsOfFirstStream(bytes);
  std::unique_ptr<Film> film(new Film);
  // At least one packet must follow the headers, because Decode clamps to a range that needs a
  // frame in it.
  if (packets.size() <= kHeaderCount || !film->stream->ReadHeaders(packets)) return nullptr;
  packets.erase(packets.begin(), packets.begin() + kHeaderCount);
  film->stream->frames = std::move(packets);
  return film;
}

int Film::Width() const { return static_cast<int>(stream->info.pic_width); }
int Film::Height() const { return static_cast<int>(stream->info.pic_height); }
int Film::FrameCount() const { return static_cast<int>(stream->frames.size()); }
double Film::FrameRate() const {
  return static_cast<double>(stream->info.fps_numerator) / stream->info.fps_denominator;
}

Bitmap Film::Decode(int frame) {
  frame = std::clamp(frame, 0, FrameCount() - 1);
  // `next` is one past the frame that the decoder holds, so asking for the same frame again skips
  // decoding. It starts at 0, which matches no frame.
  if (frame + 1 != stream->next) {
    // Goes back to a key frame or to where the decoder stands, whichever is nearer. With frame 10
    // decoded, asking for 14 decodes 11 to 14, or 13 and 14 if 13 is a key frame.
    int first = frame;
    while (first > 0 && first != stream->next && !stream->IsKeyFrame(first)) --first;
    for (stream->next = first; stream->next <= frame; ++stream->next) {
      const ogg_packet packet = Wrap(stream->frames[stream->next]);
      th_decode_packetin(stream->decoder, &packet, nullptr);  // A damaged frame leaves the one before it standing.
    }
  }

  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(stream->decoder, planes);
  const auto rowOf = [&](int plane, int y) { return planes[plane].data + ptrdiff_t{y} * planes[plane].stride; };
  // The picture may be a window inside the coded frame. Chroma is looked up from the coded
  // position, so an odd offset still finds the right sample.
  const int left = static_cast<int>(stream->info.pic_x);
  const int top = static_cast<int>(stream->info.pic_y);
  Bitmap bitmap(Width(), Height());
  Pixel* pixel = bitmap.pixels.data();
  for (int y = top, bottom = top + bitmap.height, right = left + bitmap.width; y < bottom; ++y) {
    const unsigned char *luma = rowOf(0, y), *blue = rowOf(1, y / 2), *red = rowOf(2, y / 2);
    for (int x = left; x < right; ++x) *pixel++ = FromYCbCr(luma[x], blue[x / 2], red[x / 2]);
  }
  return bitmap;
}

}  // namespace sirrel
