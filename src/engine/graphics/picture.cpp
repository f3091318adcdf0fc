/*
 * Loads the baked index of pictures and figures on the first lookup by name, and afterwards hands
 * out pointers into it. Pictures are read before figures, because a figure's layers point at
 * picture entries, and the picture with the figure's name gets a pointer back to the figure. A
 * std::map never moves its entries, so these pointers hold while more are added. No pixels are
 * read with the index: ReadRows decodes a picture's PNG file when it is called.
 */
#include "engine/graphics/picture.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <tuple>
#include <utility>

#include "engine/core/content_files.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace sirrel {
namespace {

using Json = nlohmann::json;

Rect ReadRect(const Json& sides) { return {{sides.at(0), sides.at(1)}, {sides.at(2), sides.at(3)}}; }

void ReadCover(const Json& parts, PictureInfo& info) {
  info.coveredShare = 0;
  for (const Json& part : parts) {
    const auto share = [&](int side) { return part.at(side).get<float>() / (side % 2 ? info.height : info.width); };
    info.cover.push_back({share(0), share(1), share(2), share(3), part.at(4) == 1});
    info.coveredShare += (share(2) - share(0)) * (share(3) - share(1));
  }
  std::stable_partition(info.cover.begin(), info.cover.end(), [](const auto& part) { return part.opaque; });
}

void ReadPicture(const Json& entry, PictureInfo& info) {
  info.file = entry.at("file");
  info.width = entry.at("pixels").at(0);
  info.height = entry.at("pixels").at(1);
  info.rect = ReadRect(entry.at("rect"));
  info.bounds = ReadRect(entry.at("bounds"));
  // "x" repeats across, "y" upwards, "xy" both ways; an entry without it repeats neither way.
  const std::string tile = entry.value("tile", "");
  info.wrapsX = tile.starts_with('x');
  info.wrapsY = tile.ends_with('y');
  if (const Json slices = entry.value("slices", Json()); slices.size() == 4) {
    info.slices = {slices[0], slices[1], slices[2], slices[3]};
  }
  ReadCover(entry.at("cover"), info);
}

/// Hands over one entry after another and keeps none: as a whole, an index takes twenty times its size in memory.
void ReadIndex(const std::string& path, const auto& read) {
  std::string name;
  // At depth 1 a key is a picture's or figure's name and an object's end completes its entry.
  // Returning false then drops the entry from the result, which is what keeps memory low. A file
  // that cannot be read counts as an empty index.
  std::ignore = Json::parse(ReadContent(path).value_or("{}"), [&](int depth, Json::parse_event_t event, Json& parsed) {
    if (depth == 1 && event == Json::parse_event_t::key) name = parsed;
    if (depth != 1 || event != Json::parse_event_t::object_end) return true;
    read(name, parsed);
    return false;
  });
}

/// Every picture and figure that was baked.
struct Library {
  Library() {
    ReadIndex("art/pictures.json", [&](const std::string& name, const Json& entry) {
      pictures[name].name = name;
      ReadPicture(entry, pictures[name]);
    });
    ReadIndex("art/figures.json", [&](const std::string& name, const Json& entry) {
      // Throws if no picture has the figure's name.
      pictures.at(name).figure = &(figures[name] = ReadFigure(entry));
    });
  }

  Figure ReadFigure(const Json& entry) const {
    Figure figure;
    for (const Json& piece : entry.at("pieces")) {
      const Json& pivot = piece.at("pivot");
      figure.pieces.push_back({piece.at("name"), piece.at("parent"), {pivot.at(0), pivot.at(1)}, piece.at("hidden")});
    }
    for (const Json& layer : entry.at("layers")) {
      figure.layers.push_back({layer.at("piece"), Picture(&pictures.at(layer.at("picture")))});
    }
    return figure;
  }

  // The transparent comparison lets Named look up a string_view without making a string.
  std::map<std::string, PictureInfo, std::less<>> pictures;
  std::map<std::string, Figure> figures;
};

}  // namespace

void PictureInfo::ReadRows(const RowReader& reader) const {
  if (!ReadPngRows(ContentPath(file), reader)) LogError("The picture " + file + " cannot be read.");
}

Picture Picture::Named(std::string_view name) {
  // Never destroyed, because pictures may still be decoding while the program ends.
  static const Library& library = *new Library;
  const auto found = library.pictures.find(name);
  return Picture(found == library.pictures.end() ? nullptr : &found->second);
}

void ReadSetting(Setting setting, Picture& value) {
  value = Picture::Named(setting.Text());
  if (!value && !setting.Text().empty()) setting.node.Reject("unknown picture '" + setting.Text() + "'");
}

int Figure::Find(std::string_view piece) const {
  const auto found = std::find_if(pieces.begin(), pieces.end(), [&](const Piece& each) { return each.name == piece; });
  return found == pieces.end() ? -1 : static_cast<int>(found - pieces.begin());
}

void LivePicture::Show(Bitmap newFrame) {
  frame = std::move(newFrame);
  width = frame.width;
  height = frame.height;
  // Counts up with every frame shown, even one equal to the last.
  ++version;
}

}  // namespace sirrel
