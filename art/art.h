// Screen art: the named colours (assets/colours.json), symbol types (assets/symbols.json),
// shared box looks (assets/looks.json), screen layouts (assets/screens/*.json, with
// assets/screens/index.json naming the layout of each screen label) and the pictures
// (assets/pictures/*.svg). Every colour the symbols, layouts and looks give is a name of
// assets/colours.json.
//
// `load` reads and checks everything once: every value's type and range (what a 480 x 800
// stage can show), every include, look, picture and child override, and each SVG's root
// element (complete, with a sane size, which it keeps). A broken asset throws ArtError with
// one line naming the file, the element and the fault. Building a screen or a symbol makes
// fresh elements from the art every time, so no state of an earlier build survives.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "art/art_error.h"
#include "art/files.h"
#include "art/schema.h"
#include "stage/element.h"

namespace tapsums {

class Stage;
struct Box;

// Where code shows an element it builds at run time.
enum class Shown {
    ByCode,   // where the code puts it: what it draws lies within its own box
    AsBuilt,  // over the whole app, where the art places it
    Never,    // only read (a palette)
};

// A symbol type that code builds at run time, with the direct children it reaches.
struct BuiltType {
    BuiltType(std::string t, std::vector<std::string> c = {}, std::vector<std::string> x = {}, Shown s = Shown::ByCode,
              bool tap = false, std::vector<std::string> b = {})
        : type(std::move(t)),
          children(std::move(c)),
          texts(std::move(x)),
          shown(s),
          tapped(tap),
          buttons(std::move(b)) {}
    std::string type;
    std::vector<std::string> children;  // must exist
    std::vector<std::string> texts;     // must exist and carry a text (their own or a textnumber's)
    Shown shown;
    bool tapped;                        // the element itself takes taps
    std::vector<std::string> buttons;   // its direct children that take taps; must exist
};

// How code uses a placed element that it reaches by instance name.
enum class Role {
    Placed,          // shown or hidden, or reached for its children
    Label,           // its label is written: must hold a text
    Button,          // given a tap listener
    LabelledButton,  // both
    AnswerTile,      // an answer tile: a labelled button
    Cover,           // laid over another element, which gives it its place and size
};

// A placed element that code reaches by instance name, with the direct children it
// reaches in it.
struct PlacedName {
    PlacedName(std::string n, Role r = Role::Placed) : name(std::move(n)), role(r) {}
    std::string name;
    Role role;
    std::vector<std::string> children;  // must exist
    std::vector<std::string> texts;     // must exist and carry a text (their own or a textnumber's)
    bool operator==(const PlacedName&) const = default;
};

// What the code of one screen reaches: placed elements, each of which the screen's layout
// must hold, and the symbol types it builds.
struct Reached {
    std::vector<PlacedName> placed;
    std::vector<BuiltType> built;
};

// The placed elements one screen's code reaches; screens of one kind (the rows of one
// exercise family) reach the same names.
struct ScreenNames {
    std::string label, kind;
    std::vector<PlacedName> placed;
};

// The looks the renderer fills with: the stage's background, the letterbox bars around it,
// the selected characters of a selectable text field (which stand in the line in that
// colour, bold and underlined, whether or not the field has the focus) and the ink of every
// dimmed text (at full strength, so that a value not in play stays readable).
inline constexpr const char* kStageLook = "stage";
inline constexpr const char* kLetterboxLook = "letterbox";
inline constexpr const char* kMarkedLook = "marked";
inline constexpr const char* kDimmedLook = "dimmed";
// The colour of assets/colours.json that a text naming none takes: the art's own texts and
// the text fields code makes. Every palette holds it.
inline constexpr const char* kTextColour = "text";

class Art {
public:
    static Art load(const std::filesystem::path& asset_dir);

    // Throws ArtError naming the type's file when a type is missing or lacks a child, so
    // that a broken asset set stops at start rather than when the element is first built,
    // or when what it shows cannot be used: shown as built, it is checked over the stage as
    // a screen is (check_shown); shown by code, it fits on the stage, and is checked the
    // same way within its own box.
    void check_built(const std::vector<BuiltType>& built) const;

    // Throws ArtError naming assets/looks.json when a look the code names is missing, or one
    // the renderer fills with has no fill.
    void check_looks(const std::vector<std::string>& named, const std::vector<std::string>& filled) const;
    // Throws ArtError when a screen the app enters has no layout in assets/screens/index.json.
    void check_screens(const std::vector<std::string>& labels) const;
    // Throws ArtError when a screen's layout lacks an element its code reaches, naming the
    // file the element should stand in: the index, where a screen of the same kind finds it
    // in another layout; the screen's layout, where other screens find it (in their own
    // layouts, or in an include this one lacks); where none does, the layouts that every
    // screen lacking it holds and that no screen that does not reach it holds.
    void check_present(const std::vector<ScreenNames>& screens) const;
    // Throws ArtError naming the screen's layout when it lacks an element of `names`; naming
    // the file that defines the element's type (or the layout, for an element of no type)
    // when a label or an answer tile holds no text or a child the code reaches is missing or
    // holds no text; and naming the file the fault stands in when what the screen shows
    // cannot be used (check_shown), its buttons and answer tiles taking taps.
    void check_placed(const std::string& label, const std::vector<PlacedName>& names) const;
    // The direct child `name` of an element built from the art; when there is none, throws
    // ArtError naming the file that defines the element's type.
    Element& part(const Element& of, const std::string& name) const;

    // The placed elements of a screen, as the children of a fresh container.
    std::unique_ptr<Element> build_screen(const std::string& label) const;
    // A fresh instance of a symbol type.
    std::unique_ptr<Element> build_symbol(const std::string& type, const std::string& name) const;

    bool has_screen(const std::string& label) const { return screens_.count(label) != 0; }
    bool has_symbol(const std::string& type) const { return symbols_.contains(type); }
    // The file that defines a type, as shown in error lines.
    std::string symbol_file(const std::string& type) const {
        auto it = symbol_files_.find(type);
        return it == symbol_files_.end() ? "assets/symbols.json" : it->second;
    }
    // A named box look of assets/looks.json; an unknown name is a fault (ArtError).
    Look look(const std::string& name) const;
    // The fill of a named look; a look without one is a fault too.
    Colour look_fill(const std::string& name) const;
    // The ink of a text that names no colour (kTextColour).
    Colour text_colour() const { return text_colour_; }
    std::vector<std::string> screen_labels() const;
    // The layout file a screen is built from, as shown in error lines ("assets/screens/x.json").
    std::string layout_file(const std::string& label) const;
    // Every picture of assets/pictures, by kind, with its document and natural size.
    const std::map<std::string, PictureFile>& pictures() const { return pictures_; }

private:
    static Art load_checked(const std::filesystem::path& asset_dir);
    std::unique_ptr<Element> build(const nlohmann::json& spec, const std::string& where, int depth) const;
    // An instance of a type: the type's definition with the instance's own keys layered on.
    nlohmann::json on_its_type(const nlohmann::json& instance) const;
    // The layout of a screen; throws ArtError naming the index where it has none.
    const std::string& layout_of(const std::string& label) const;
    void check(const nlohmann::json& spec, const std::string& where, int depth) const;
    // An element of a layout with the file it stands in (an included layout's own file) and
    // its place there.
    struct Placed {
        const nlohmann::json& spec;  // in the art's layouts (or the caller's)
        std::string file;
        int index;
    };
    std::vector<Placed> expand(const std::string& layout, int depth) const;
    // A screen of the placed elements, as build_screen makes it.
    std::unique_ptr<Element> build_placed(const std::string& label, const std::vector<Placed>& placed) const;
    // What `stage` shows must be usable. Everything drawn (in the stage's drawing order) has
    // an area and lies within `room`, named `room_name` in the error line (scroll content:
    // within what its pane scrolls over). Each of `taps`, given listeners, covers with its
    // box all it draws, has its centre in `room`, overlaps no other of them, is hidden at
    // its centre by no fill or picture drawn above it, and takes a tap there (Stage::reach).
    // Throws ArtError naming where(e, field): the place in the art that gives the element
    // `e` its faulty field.
    enum class Field { Width, Height, Across, Down };  // Across: its place or extent along x
    using Where = std::function<std::string(const Element& e, Field field)>;
    void check_shown(Stage& stage, const Box& room, const char* room_name, const std::vector<const Element*>& taps,
                     const Where& where) const;
    // Each part of a cover that draws has an area (the code gives the cover itself its
    // place and size).
    void check_areas(const Element& cover, const Where& where) const;
    // A part that draws has a width and a height.
    void check_area(const Element& e, const Where& where) const;
    // Where in the art `e`, a part of the element `top` (placed as `at`), takes the field
    // from: the layout, a child override there, or the type that defines it.
    std::string origin(const Element& e, const Element& top, const Placed& at, Field field) const;
    // How many elements a spec, a type (memoised in `types`) or a layout with its includes
    // (in `layouts`) builds; throws ArtError naming the type's or the layout's file where
    // one builds more than kMaxElements.
    int elements_of(const nlohmann::json& spec, std::map<std::string, int>& types) const;
    int elements_of(const std::string& layout, std::map<std::string, int>& types,
                    std::map<std::string, int>& layouts) const;

    Palette colours_;
    Colour text_colour_;
    nlohmann::json symbols_;
    nlohmann::json looks_;  // look name -> box look (fill, border, border_width, radius)
    std::map<std::string, nlohmann::json> layouts_;    // layout name -> parsed file
    std::map<std::string, std::string> screens_;       // label -> layout name
    std::map<std::string, PictureFile> pictures_;
    std::map<std::string, std::string> symbol_files_;  // type -> the file that defines it
};

}  // namespace tapsums
