// Screen art: symbol types (assets/symbols.json), shared box looks (assets/looks.json),
// screen layouts (assets/screens/*.json,
// with assets/screens/index.json naming the layout of each screen label) and the pictures
// (assets/pictures/*.svg).
//
// `load` reads and checks everything once; a broken asset throws ArtError with one line
// naming the file and the fault. Building a screen or a symbol makes fresh elements from
// the art every time, so no state of an earlier build survives.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "stage/element.h"

namespace tapsums {

class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Art {
public:
    static Art load(const std::filesystem::path& asset_dir);

    // The placed elements of a screen, as the children of a fresh container.
    std::unique_ptr<Element> build_screen(const std::string& label) const;
    // A fresh instance of a symbol type.
    std::unique_ptr<Element> build_symbol(const std::string& type, const std::string& name) const;

    bool has_screen(const std::string& label) const { return screens_.count(label) != 0; }
    bool has_symbol(const std::string& type) const { return symbols_.contains(type); }
    std::vector<std::string> screen_labels() const;
    const std::set<std::string>& pictures() const { return pictures_; }
    std::filesystem::path picture_path(const std::string& kind) const;
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::unique_ptr<Element> build(const nlohmann::json& spec, const std::string& where, int depth) const;
    void check(const nlohmann::json& spec, const std::string& where, int depth) const;
    std::vector<nlohmann::json> expand(const std::string& layout, const std::string& file, int depth) const;

    std::filesystem::path dir_;
    nlohmann::json symbols_;
    nlohmann::json looks_;  // look name -> box look (fill, border, border_width, radius)
    std::map<std::string, nlohmann::json> layouts_;    // layout name -> parsed file
    std::map<std::string, std::string> screens_;       // label -> layout name
    std::set<std::string> pictures_;
};

// Reads "#RRGGBB" or "#RRGGBBAA"; throws ArtError naming `where` otherwise.
Colour parse_colour(const std::string& s, const std::string& where);

}  // namespace tapsums
