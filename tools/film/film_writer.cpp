/*
 * Turns RGB frames into an Ogg Theora stream held in memory. Each frame is split into one
 * brightness and two colour planes, the encoder makes packets of them, and `Write` gathers the
 * packets into pages at the end of `bytes`. The constructor has already written the headers, so
 * frames can follow directly, in order, with `last` set on the final one alone.
 */
#include "film_writer.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace sirrel {
namespace {

/// One of the three planes of BT.601 in studio range.
struct Plane {
  /// How many pixels, across and down, make one sample.
  int step;
  float base, red, green, blue;

  // Averages each block of `step` by `step` pixels. With a step of 2, `i` visits (0, 0), (1, 0),
  // (0, 1) and (1, 1), so width and height must be even.
  std::vector<unsigned char> Of(const Bitmap& frame) const {
    std::vector<unsigned char> samples;
    for (int y = 0; y < frame.height; y += step) {
      for (int x = 0; x < frame.width; x += step) {
        float sum = 0;
        for (int i = 0; i < step * step; ++i) {
          const Pixel pixel = frame.At(x + i % step, y + i / step);
          sum += red * pixel.r + green * pixel.g + blue * pixel.b;
        }
        samples.push_back(static_cast<unsigned char>(std::lround(base + sum / static_cast<float>(step * step))));
      }
    }
    return samples;
  }
};

// In the order Y, Cb, Cr that the encoder expects. White gives 16 + 255 * 0.859, about 235, in the
// first plane. The weights of the other two add up to 0, so every grey gives 128 there.
constexpr Plane kPlanes[] = {
    {1, 16, 0.257f, 0.504f, 0.098f}, {2, 128, -0.148f, -0.291f, 0.439f}, {2, 128, 0.439f, -0.368f, -0.071f}};

}  // namespace

FilmWriter::FilmWriter(int width, int height, int frameRate, int quality) {
  th_info info;
  th_info_init(&info);
  info.frame_width = info.pic_width = width;
  info.frame_height = info.pic_height = height;
  info.fps_numerator = frameRate;
  info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
  info.pixel_fmt = TH_PF_420;
  info.quality = quality;
  // Seven bits count the frames since a keyframe, which fits the longest distance of 128 set
  // below.
  info.keyframe_granule_shift = 7;
  encoder = th_encode_alloc(&info);
  th_info_clear(&info);
  if (encoder == nullptr) throw std::runtime_error("the encoder refuses this format");
  Set(TH_ENCCTL_SET_KEYFRAME_FREQUENCY_FORCE, 128);
  ogg_stream_init(&stream, 1);

  th_comment comment;
  th_comment_init(&comment);
  // Flushing after each header gives it a page of its own, so the first frame starts on a fresh
  // page as Ogg Theora demands.
  for (ogg_packet packet; th_encode_flushheader(encoder, &comment, &packet) > 0;) Write(packet, true);
  th_comment_clear(&comment);
}

FilmWriter::~FilmWriter() {
  ogg_stream_clear(&stream);
  th_encode_free(encoder);
}

void FilmWriter::Add(const Bitmap& frame, bool last) {
  if (last) {  // It stays on the screen, so it is stored whole and at its best.
    Set(TH_ENCCTL_SET_KEYFRAME_FREQUENCY_FORCE, 1);
    Set(TH_ENCCTL_SET_QUALITY, 63);
  }
  // `planes` only points into these vectors, so they must live until the encoder has taken the
  // frame.
  std::vector<unsigned char> samples[3];
  th_ycbcr_buffer planes;
  for (int i = 0; i < 3; ++i) {
    samples[i] = kPlanes[i].Of(frame);
    const int width = frame.width / kPlanes[i].step;
    planes[i] = {width, frame.height / kPlanes[i].step, width, samples[i].data()};
  }
  if (th_encode_ycbcr_in(encoder, planes) != 0) throw std::runtime_error("the encoder refuses a frame");
  for (ogg_packet packet; th_encode_packetout(encoder, last, &packet) > 0;) Write(packet, last);
}

void FilmWriter::Set(int setting, int value) { th_encode_ctl(encoder, setting, &value, sizeof value); }

// `ogg_stream_pageout` yields a page only when enough data has gathered, while `ogg_stream_flush`
// forces out the rest. A page points into the stream's own memory, so it is copied before the next
// call.
void FilmWriter::Write(ogg_packet& packet, bool endsPage) {
  ogg_stream_packetin(&stream, &packet);
  for (ogg_page page; (endsPage ? ogg_stream_flush : ogg_stream_pageout)(&stream, &page) != 0;) {
    bytes.append(page.header, page.header + page.header_len);
    bytes.append(page.body, page.body + page.body_len);
  }
}

}  // namespace sirrel
