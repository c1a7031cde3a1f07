// Reading the asset files: only regular files under a size limit for their kind, JSON whose
// nesting is bounded before it is parsed, and SVG documents with a sane root element whose
// first draw stays short. Each fault throws ArtError naming the file as `shown`.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace tapsums {

// A picture as the loader read and checked it: the SVG document and its natural size (its
// root element's width and height, or its viewBox's).
struct PictureFile {
    std::string svg;
    float w = 0, h = 0;
};

nlohmann::json read_json(const std::filesystem::path& p, const std::string& shown);
PictureFile read_svg(const std::filesystem::path& p, const std::string& shown);

}  // namespace tapsums
