#include "art/art.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "stage/stage.h"

namespace tapsums {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

const std::set<std::string> kKinds = {"box", "text", "picture", "scroll", "group"};

// How the keys of the schema write an element. A key of a text field changes only an element
// that has one (a text element), a key of a picture only one that shows a picture.
using Where = const std::string&;
template <float Element::*F>
void number_to(Element& e, const json& v, Where) {
    e.*F = v.get<float>();
}
template <float Look::*F>
void look_number_to(Element& e, const json& v, Where) {
    e.look.*F = v.get<float>();
}
template <bool TextField::*F>
void text_flag_to(Element& e, const json& v, Where) {
    if (e.text) (*e.text).*F = v.get<bool>();
}
template <float Picture::*F>
void picture_number_to(Element& e, const json& v, Where) {
    if (e.picture) (*e.picture).*F = v.get<float>();
}
void anchor_to(Element& e, const json& v, Where) {
    if (v == "right") e.anchor = Anchor::Right;
}
void raised_to(Element& e, const json& v, Where) { e.raised = v.get<bool>(); }
void fill_to(Element& e, const json& v, Where where) { e.look.fill = parse_colour(v, where); }
// A border is 2 wide unless "border_width" (a later row) says otherwise.
void border_to(Element& e, const json& v, Where where) {
    e.look.border = parse_colour(v, where);
    e.look.border_width = 2;
}
// "text" on a text element is its text; on a box symbol it writes the label (the text child
// `textnumber`), which is why the build applies an element's own keys after its children.
void label_to(Element& e, const json& v, Where) {
    if (e.text) e.text->text = v.get<std::string>();
    else e.set_label_text(v.get<std::string>());
}
// A child override writes only a child's own text field.
void text_field_to(Element& e, const json& v, Where) {
    if (e.text) e.text->text = v.get<std::string>();
}
void font_size_to(Element& e, const json& v, Where) {
    if (e.text) e.text->format.size = int(v.get<float>());
}
void colour_to(Element& e, const json& v, Where where) {
    if (e.text) e.text->format.colour = parse_colour(v, where);
}
void dim_colour_to(Element& e, const json& v, Where where) {
    if (e.text) e.text->format.dimmed = parse_colour(v, where);
}
void align_to(Element& e, const json& v, Where) {
    if (!e.text) return;
    const auto a = v.get<std::string>();
    e.text->format.align = a == "center" ? Align::Center : a == "right" ? Align::Right : Align::Left;
}
void valign_to(Element& e, const json& v, Where) {
    if (!e.text) return;
    const auto a = v.get<std::string>();
    e.text->format.valign = a == "middle" ? VAlign::Middle : a == "bottom" ? VAlign::Bottom : VAlign::Top;
}
void bold_to(Element& e, const json& v, Where) {
    if (e.text) e.text->format.bold = v.get<bool>();
}
void picture_to(Element& e, const json& v, Where) {
    e.picture.emplace();
    e.picture->kind = v.get<std::string>();
}
void tint_to(Element& e, const json& v, Where where) {
    if (e.picture) e.picture->tint = parse_colour(v, where);
}
void drag_to(Element& e, const json& v, Where) {
    if (e.scroll) e.scroll->drag_enabled = v.get<bool>();
}

// The numbers a 480 x 800 stage can show: elements may lie partly off the stage and a work
// sheet may be a few thousand pixels tall, but nothing beyond these is drawn sensibly.
constexpr ValueRange kPlace{-10000, 10000}, kSize{0, 10000};

// A long path (or one made of a symlink loop) shortened for a one-line message.
std::string shown_path(const fs::path& p) {
    std::string s = p.string();
    return s.size() <= 120 ? s : s.substr(0, 60) + "..." + s.substr(s.size() - 40);
}

// A value of the art quoted in a one-line message; a long one is cut short (at a whole
// UTF-8 character).
std::string cut_short(const std::string& v, std::size_t max) {
    if (v.size() <= max) return v;
    std::size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(v[cut]) & 0xC0) == 0x80) --cut;
    return v.substr(0, cut) + "... (" + std::to_string(v.size()) + " bytes)";
}
std::string in_quotes(const std::string& v) {
    constexpr std::size_t kMax = 60;
    return v.size() <= kMax ? "'" + v + "'" : "'" + cut_short(v, kMax) + "'";
}

// Tracks where in the document the parser is, so that a value the JSON library refuses
// (a number beyond a double) is reported with the key that holds it.
class PathTracker : public json::json_sax_t {
public:
    std::string where;

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(json::number_integer_t) override { return value(); }
    bool number_unsigned(json::number_unsigned_t) override { return value(); }
    bool number_float(json::number_float_t, const json::string_t&) override { return value(); }
    bool string(json::string_t&) override { return value(); }
    bool binary(json::binary_t&) override { return value(); }
    bool start_object(std::size_t) override {
        value();
        stack_.push_back({false, -1, {}});
        return true;
    }
    bool key(json::string_t& k) override {
        stack_.back().key = k;
        return true;
    }
    bool end_object() override {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        value();
        stack_.push_back({true, -1, {}});
        return true;
    }
    bool end_array() override {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        for (auto& f : stack_) where += f.array ? "[" + std::to_string(f.index) + "]" : "." + f.key;
        if (!where.empty() && where[0] == '.') where.erase(0, 1);
        return false;
    }

private:
    struct Frame {
        bool array;
        int index;
        std::string key;
    };
    bool value() {
        if (!stack_.empty() && stack_.back().array) ++stack_.back().index;
        return true;
    }
    std::vector<Frame> stack_;
};

// The largest file of each kind the loader reads; the shipped ones are a few kilobytes.
constexpr std::uintmax_t kMaxJsonBytes = 1 << 20;
constexpr std::uintmax_t kMaxSvgBytes = 32 << 10;

// Reads a regular file of at most `limit` bytes. Anything else in an asset's place (a
// folder, a FIFO, a device such as /dev/zero behind a link) is refused without being read.
std::string read_text(const fs::path& p, const std::string& shown, std::uintmax_t limit) {
    std::error_code ec;
    const auto st = fs::status(p, ec);
    if (ec || !fs::exists(st)) throw ArtError(shown + ": cannot be read");
    if (!fs::is_regular_file(st)) throw ArtError(shown + ": is not a regular file");
    const auto size = fs::file_size(p, ec);
    if (ec) throw ArtError(shown + ": cannot be read");
    auto too_large = [&] {
        return ArtError(shown + ": is larger than " + std::to_string(limit >> 10) + " KiB");
    };
    if (size > limit) throw too_large();
    std::ifstream in(p, std::ios::binary);
    if (!in) throw ArtError(shown + ": cannot be read");
    // Read no more than the limit even if the file grew since it was measured.
    std::string text(std::size_t(limit) + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(std::size_t(in.gcount()));
    if (text.size() > limit) throw too_large();
    return text;
}

// The deepest nesting of arrays and objects a file may have: the deepest symbol the
// loader builds needs about 36 levels. Checked on the text, before the JSON library
// builds (and later copies) the document, which it does recursively.
constexpr int kMaxJsonDepth = 64;

void check_json_depth(const std::string& text, const std::string& shown) {
    int depth = 0, line = 1;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (in_string) {
            if (c == '\\') ++i;
            else if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth)
                throw ArtError(shown + ": line " + std::to_string(line) + ": nests deeper than " +
                               std::to_string(kMaxJsonDepth) + " levels");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

json read_json(const fs::path& p, const std::string& shown) {
    const std::string text = read_text(p, shown, kMaxJsonBytes);
    check_json_depth(text, shown);
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        std::string msg = e.what();
        msg = cut_short(msg.substr(msg.find(']') + 2), 200);
        PathTracker at;
        json::sax_parse(text, &at);
        throw ArtError(shown + ": bad JSON" + (at.where.empty() ? "" : " at " + cut_short(at.where, 120)) + ": " + msg);
    }
}

// One value of an element spec, a look or a child override: its type, and for numbers
// their range.
void check_value(const SchemaKey& key, const json& v, const std::string& where) {
    const std::string k = in_quotes(key.name);
    switch (key.type) {
        case ValueType::Number:
            if (!v.is_number()) throw ArtError(where + ": " + k + " must be a number");
            if (const double d = v.get<double>(); !std::isfinite(d) || d < key.range.lo || d > key.range.hi) {
                std::ostringstream msg;
                msg << where << ": " << k << " is " << v.dump() << ", outside " << key.range.lo << " .. " << key.range.hi;
                throw ArtError(msg.str());
            }
            break;
        case ValueType::Colour:
            if (!v.is_string()) throw ArtError(where + ": " + k + " must be a colour text");
            parse_colour(v.get<std::string>(), where);
            break;
        case ValueType::Bool:
            if (!v.is_boolean()) throw ArtError(where + ": " + k + " must be true or false");
            break;
        case ValueType::Text:
            if (!v.is_string()) throw ArtError(where + ": " + k + " must be a text");
            break;
        case ValueType::Structure:  // checked where the element is checked
            break;
    }
}

// Writes the keys of `spec` that the rows' `which` applies, in the order of the rows.
void apply_keys(Element& e, const json& spec, const std::string& where, ApplyKey SchemaKey::*which) {
    for (const auto& row : schema())
        if (row.*which && spec.contains(row.name)) (row.*which)(e, spec[row.name], where);
}

std::string str(const json& j, const char* key, const std::string& where) {
    if (!j[key].is_string()) throw ArtError(where + ": " + in_quotes(key) + " must be a text");
    return j[key].get<std::string>();
}

// Layers the keys of `over` onto `base`; "set" entries (child overrides) merge too.
json merge(json base, const json& over) {
    for (auto& [k, v] : over.items()) {
        if (k == "set" && base.contains("set")) {
            for (auto& [ck, cv] : v.items()) base["set"][ck].update(cv);
        } else {
            base[k] = v;
        }
    }
    return base;
}

// What a picture may hold so that its first draw stays short: the rasteriser's work grows
// with the numbers (points, sizes) in the document and with its shapes (each one filled
// over as much of the picture as it covers), and a dash pattern multiplies it by the
// path's length over the dash's, without bound. The shipped pictures hold at most a few
// hundred numbers, 63 elements and no dashes.
constexpr int kMaxSvgNumbers = 2000;
constexpr int kMaxSvgElements = 256;

// Every number in an SVG document must also fit in a float, which the rasteriser computes
// in; one beyond it (a gradient end at 1e39) breaks the rasteriser when the picture is
// drawn. A number is any run of decimal notation (path data puts it right after a command
// letter) outside a colour or a reference ("#1e9999", "url(#g1)").
void check_svg_content(const std::string& doc, const std::string& shown) {
    for (std::size_t at = doc.find("stroke-dasharray"); at != std::string::npos;
         at = doc.find("stroke-dasharray", at + 1)) {
        std::size_t v = at + 16;
        while (v < doc.size() && (std::isspace(static_cast<unsigned char>(doc[v])) || doc[v] == '=' || doc[v] == ':' ||
                                  doc[v] == '"' || doc[v] == '\''))
            ++v;
        if (doc.compare(v, 4, "none") != 0) throw ArtError(shown + ": has a dashed stroke, which pictures may not use");
    }
    int elements = 0;
    for (std::size_t at = doc.find('<'); at != std::string::npos; at = doc.find('<', at + 1))
        if (at + 1 < doc.size() && std::isalpha(static_cast<unsigned char>(doc[at + 1])) && ++elements > kMaxSvgElements)
            throw ArtError(shown + ": holds more than " + std::to_string(kMaxSvgElements) +
                           " elements, too many to draw quickly");
    int count = 0;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const char c = doc[i];
        if (c == '#') {
            while (i + 1 < doc.size() && std::isalnum(static_cast<unsigned char>(doc[i + 1]))) ++i;
            continue;
        }
        const bool starts = std::isdigit(static_cast<unsigned char>(c)) ||
                            (c == '.' && i + 1 < doc.size() && std::isdigit(static_cast<unsigned char>(doc[i + 1])));
        if (!starts) continue;
        if (++count > kMaxSvgNumbers)
            throw ArtError(shown + ": holds more than " + std::to_string(kMaxSvgNumbers) + " numbers, too many to draw quickly");
        double v = 0;
        auto [next, err] = std::from_chars(doc.data() + i, doc.data() + doc.size(), v, std::chars_format::general);
        if (err == std::errc::result_out_of_range || (err == std::errc() && std::fabs(v) > FLT_MAX)) {
            const std::size_t n = std::size_t(next - doc.data()) - i;
            throw ArtError(shown + ": the number " + doc.substr(i, std::min<std::size_t>(n, 40)) +
                           " is too large for a picture");
        }
        if (next > doc.data() + i) i = std::size_t(next - doc.data()) - 1;
    }
}

// The root element of an SVG document: the document must close it, and its width and
// height (or its viewBox) must give a sane size, which is the picture's natural size.
PictureFile read_svg(const fs::path& p, const std::string& shown) {
    std::string doc = read_text(p, shown, kMaxSvgBytes);
    std::size_t open = doc.find("<svg");
    while (open != std::string::npos && open + 4 < doc.size() && !std::isspace(static_cast<unsigned char>(doc[open + 4])) &&
           doc[open + 4] != '>' && doc[open + 4] != '/')
        open = doc.find("<svg", open + 4);
    if (open == std::string::npos) throw ArtError(shown + ": not an SVG picture (no <svg> element)");
    // The start tag, up to its '>' outside quotes.
    std::map<std::string, std::string> attrs;
    std::size_t i = open + 4;
    char quote = 0;
    std::size_t end = std::string::npos;
    for (std::size_t k = i; k < doc.size(); ++k) {
        if (quote) {
            if (doc[k] == quote) quote = 0;
        } else if (doc[k] == '"' || doc[k] == '\'') {
            quote = doc[k];
        } else if (doc[k] == '>') {
            end = k;
            break;
        }
    }
    if (end == std::string::npos) throw ArtError(shown + ": incomplete picture (its <svg> tag is cut off)");
    const bool self_closing = doc[end - 1] == '/';
    if (!self_closing && doc.find("</svg>", end) == std::string::npos)
        throw ArtError(shown + ": incomplete picture (it does not close its <svg>)");
    const std::string tag = doc.substr(i, end - i - (self_closing ? 1 : 0));
    for (std::size_t k = 0; k < tag.size();) {
        while (k < tag.size() && std::isspace(static_cast<unsigned char>(tag[k]))) ++k;
        std::size_t eq = tag.find('=', k);
        if (k >= tag.size() || eq == std::string::npos) break;
        std::string name = tag.substr(k, eq - k);
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
        std::size_t q = eq + 1;
        while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q]))) ++q;
        if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) break;
        const std::size_t close = tag.find(tag[q], q + 1);
        if (close == std::string::npos) break;
        attrs[name] = tag.substr(q + 1, close - q - 1);
        k = close + 1;
    }
    constexpr double kMaxSide = 4096;  // larger than any stage picture, small enough to rasterise
    auto bad = [&](const std::string& what) { return ArtError(shown + ": " + what); };
    // A length in user units (px at 96 per inch, as the SVG rasteriser counts).
    auto length = [&](const char* name) -> double {
        auto it = attrs.find(name);
        if (it == attrs.end()) return 0;
        const std::string& v = it->second;
        char* rest = nullptr;
        const double d = std::strtod(v.c_str(), &rest);
        std::string unit(rest);
        while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
        static const std::map<std::string, double> kUnits = {{"", 1},         {"px", 1},          {"pt", 96.0 / 72},
                                                              {"pc", 96.0 / 6}, {"mm", 96.0 / 25.4}, {"cm", 96.0 / 2.54},
                                                              {"in", 96}};
        auto u = kUnits.find(unit);
        if (rest == v.c_str() || u == kUnits.end()) throw bad(std::string(name) + " " + in_quotes(v) + " is not a length");
        const double px = d * u->second;
        if (!std::isfinite(px) || px <= 0 || px > kMaxSide)
            throw bad(std::string(name) + " " + in_quotes(v) + " is not a size from 0 to 4096 px");
        return px;
    };
    double w = length("width"), h = length("height");
    if (auto vb = attrs.find("viewBox"); vb != attrs.end()) {
        std::string v = vb->second;
        std::replace(v.begin(), v.end(), ',', ' ');
        std::istringstream ns(v);
        double box[4];
        for (double& b : box)
            if (!(ns >> b) || !std::isfinite(b)) throw bad("viewBox " + in_quotes(vb->second) + " is not four numbers");
        if (box[2] <= 0 || box[3] <= 0 || box[2] > kMaxSide || box[3] > kMaxSide || std::fabs(box[0]) > kMaxSide ||
            std::fabs(box[1]) > kMaxSide)
            throw bad("viewBox " + in_quotes(vb->second) + " is not a box of 0 to 4096 units");
        if (w == 0) w = box[2];
        if (h == 0) h = box[3];
    }
    if (w == 0 || h == 0) throw bad("the <svg> element gives no width and height and no viewBox");
    check_svg_content(doc, shown);
    return {std::move(doc), float(w), float(h)};
}

}  // namespace

// Every key an element spec may carry; anything else is a typo and a fault. Rows without an
// apply are read by the build itself (what the element is, its children, its look).
const std::vector<SchemaKey>& schema() {
    using enum ValueType;
    static const std::vector<SchemaKey> rows = {
        // key           type       range          look   element                       `set` override
        {"name",         Text,      {},            false, nullptr,                      nullptr},
        {"type",         Text,      {},            false, nullptr,                      nullptr},
        {"kind",         Text,      {},            false, nullptr,                      nullptr},
        {"include",      Text,      {},            false, nullptr,                      nullptr},
        {"look",         Text,      {},            false, nullptr,                      nullptr},
        {"children",     Structure, {},            false, nullptr,                      nullptr},
        {"content",      Structure, {},            false, nullptr,                      nullptr},
        {"set",          Structure, {},            false, nullptr,                      nullptr},
        {"x",            Number,    kPlace,        false, number_to<&Element::x>,       number_to<&Element::x>},
        {"y",            Number,    kPlace,        false, number_to<&Element::y>,       number_to<&Element::y>},
        {"w",            Number,    kSize,         false, number_to<&Element::w>,       number_to<&Element::w>},
        {"h",            Number,    kSize,         false, number_to<&Element::h>,       number_to<&Element::h>},
        {"rotation",     Number,    {-3600, 3600}, false, number_to<&Element::rotation>, nullptr},
        {"alpha",        Number,    {0, 1},        false, number_to<&Element::alpha>,   number_to<&Element::alpha>},
        {"anchor",       Text,      {},            false, anchor_to,                    nullptr},
        {"raised",       Bool,      {},            false, raised_to,                    nullptr},
        {"fill",         Colour,    {},            true,  fill_to,                      fill_to},
        {"border",       Colour,    {},            true,  border_to,                    nullptr},
        {"border_width", Number,    {0, 100},      true,  look_number_to<&Look::border_width>, nullptr},
        {"radius",       Number,    {0, 5000},     true,  look_number_to<&Look::radius>, nullptr},
        {"text",         Text,      {},            false, label_to,                     text_field_to},
        {"font_size",    Number,    {6, 400},      false, font_size_to,                 font_size_to},
        {"color",        Colour,    {},            false, colour_to,                    colour_to},
        {"dim_color",    Colour,    {},            false, dim_colour_to,                nullptr},
        {"align",        Text,      {},            false, align_to,                     nullptr},
        {"valign",       Text,      {},            false, valign_to,                    nullptr},
        {"bold",         Bool,      {},            false, bold_to,                      bold_to},
        {"selectable",   Bool,      {},            false, text_flag_to<&TextField::selectable>, nullptr},
        {"word_wrap",    Bool,      {},            false, text_flag_to<&TextField::word_wrap>,  nullptr},
        {"multiline",    Bool,      {},            false, text_flag_to<&TextField::multiline>,  nullptr},
        {"auto_size",    Bool,      {},            false, text_flag_to<&TextField::auto_size>,  nullptr},
        {"picture",      Text,      {},            false, picture_to,                   nullptr},
        {"pic_x",        Number,    kPlace,        false, picture_number_to<&Picture::ox>, nullptr},
        {"pic_y",        Number,    kPlace,        false, picture_number_to<&Picture::oy>, nullptr},
        {"tint",         Colour,    {},            false, tint_to,                      nullptr},
        {"drag",         Bool,      {},            false, drag_to,                      nullptr},
    };
    return rows;
}

const SchemaKey* schema_key(const std::string& key) {
    for (const auto& row : schema())
        if (key == row.name) return &row;
    return nullptr;
}

Colour parse_colour(const std::string& s, const std::string& where) {
    auto bad = [&] { return ArtError(where + ": bad colour " + in_quotes(s) + " (want #RRGGBB or #RRGGBBAA)"); };
    if (s.size() != 7 && s.size() != 9) throw bad();
    if (s[0] != '#') throw bad();
    for (std::size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) throw bad();
    auto byte = [&](int i) { return std::uint8_t(std::stoi(s.substr(std::size_t(i), 2), nullptr, 16)); };
    Colour c{byte(1), byte(3), byte(5), 255};
    if (s.size() == 9) c.a = byte(7);
    return c;
}

Art Art::load(const fs::path& dir) {
    try {
        return load_checked(dir);
    } catch (const fs::filesystem_error& e) {
        throw ArtError(shown_path(dir) + ": asset folder cannot be read (" + e.code().message() + ")");
    } catch (const json::exception& e) {
        // Every value is checked above; this only keeps a fault the checks miss to one line.
        throw ArtError(shown_path(dir) + ": bad asset: " + e.what());
    }
}

Art Art::load_checked(const fs::path& dir) {
    Art a;
    if (!fs::is_directory(dir)) throw ArtError(shown_path(dir) + ": asset folder not found");
    if (fs::is_directory(dir / "pictures"))
        for (auto& f : fs::directory_iterator(dir / "pictures"))
            if (f.path().extension() == ".svg")
                a.pictures_[f.path().stem().string()] =
                    read_svg(f.path(), "assets/pictures/" + f.path().filename().string());

    a.symbols_ = read_json(dir / "symbols.json", "assets/symbols.json");
    if (!a.symbols_.is_object()) throw ArtError("assets/symbols.json: must be an object of types");
    for (auto& [type, spec] : a.symbols_.items()) a.symbol_files_[type] = "assets/symbols.json";
    // Types of one exercise family may stand in a file of their own under symbols/.
    if (fs::is_directory(dir / "symbols")) {
        std::vector<fs::path> files;
        for (auto& f : fs::directory_iterator(dir / "symbols"))
            if (f.path().extension() == ".json") files.push_back(f.path());
        std::sort(files.begin(), files.end());
        for (auto& f : files) {
            const std::string shown = "assets/symbols/" + f.filename().string();
            json more = read_json(f, shown);
            if (!more.is_object()) throw ArtError(shown + ": must be an object of types");
            for (auto& [type, spec] : more.items()) {
                if (a.symbols_.contains(type)) throw ArtError(shown + ": type " + in_quotes(type) + " is defined twice");
                a.symbols_[type] = spec;
                a.symbol_files_[type] = shown;
            }
        }
    }

    // Shared box looks (one answer tile, one value box, ...), named by "look" in any spec.
    if (fs::exists(dir / "looks.json")) {
        a.looks_ = read_json(dir / "looks.json", "assets/looks.json");
        if (!a.looks_.is_object()) throw ArtError("assets/looks.json: must be an object of looks");
        for (auto& [name, look] : a.looks_.items()) {
            const std::string where = "assets/looks.json: look " + in_quotes(name);
            if (!look.is_object()) throw ArtError(where + ": must be an object");
            for (auto& [k, v] : look.items()) {
                const SchemaKey* row = schema_key(k);
                if (!row || !row->look) throw ArtError(where + ": unknown field " + in_quotes(k));
                check_value(*row, v, where);
            }
        }
    } else {
        a.looks_ = json::object();
    }

    const auto sdir = dir / "screens";
    if (!fs::is_directory(sdir)) throw ArtError("assets/screens: folder not found");
    for (auto& f : fs::directory_iterator(sdir)) {
        if (f.path().extension() != ".json" || f.path().stem() == "index") continue;
        const std::string shown = "assets/screens/" + f.path().filename().string();
        json j = read_json(f.path(), shown);
        if (!j.is_object() || !j.contains("elements") || !j["elements"].is_array())
            throw ArtError(shown + ": missing field 'elements' (an array)");
        a.layouts_[f.path().stem().string()] = std::move(j);
    }
    json index = read_json(sdir / "index.json", "assets/screens/index.json");
    if (!index.is_object()) throw ArtError("assets/screens/index.json: must map screen labels to layouts");
    for (auto& [label, layout] : index.items()) {
        if (!layout.is_string()) throw ArtError("assets/screens/index.json: " + in_quotes(label) + " must name a layout");
        if (!a.layouts_.count(layout.get<std::string>()))
            throw ArtError("assets/screens/index.json: " + in_quotes(label) + " names unknown layout " +
                           in_quotes(layout.get<std::string>()));
        a.screens_[label] = layout.get<std::string>();
    }

    for (auto& [type, spec] : a.symbols_.items()) a.check(spec, a.symbol_files_[type] + ": type " + in_quotes(type), 0);
    for (auto& [name, file] : a.layouts_) {
        for (auto& [spec, shown, k] : a.expand(name, 0)) {
            std::string where = shown + ": element " + std::to_string(k);
            if (spec.contains("name") && spec["name"].is_string()) where += " " + in_quotes(spec["name"].get<std::string>());
            for (const char* key : {"name", "x", "y"})
                if (!spec.contains(key)) throw ArtError(where + ": missing field " + in_quotes(key));
            a.check(spec, where, 0);
        }
    }
    return a;
}

void Art::check_built(const std::vector<BuiltType>& built) const {
    for (const auto& b : built) {
        if (!symbols_.contains(b.type))
            throw ArtError("assets/symbols.json: missing type " + in_quotes(b.type) +
                           " (defined there or in assets/symbols/), which the app builds");
        const std::string where = symbol_files_.at(b.type) + ": type " + in_quotes(b.type);
        auto e = build_symbol(b.type, b.type);
        for (const auto& c : b.children)
            if (!e->child(c)) throw ArtError(where + ": missing child " + in_quotes(c));
        for (const auto& c : b.texts) {
            const Element* t = e->child(c);
            if (!t) throw ArtError(where + ": missing child " + in_quotes(c));
            const Element* label = t->child("textnumber");
            if (!t->text && !(label && label->text)) throw ArtError(where + ": child " + in_quotes(c) + " must hold a text");
        }
    }
}

void Art::check_screens(const std::vector<std::string>& labels) const {
    for (const auto& l : labels)
        if (!screens_.count(l)) throw ArtError("assets/screens/index.json: no layout for screen " + in_quotes(l));
}

void Art::check_placed(const PlacedNames& names) const {
    const std::set<std::string> buttons(names.buttons.begin(), names.buttons.end());
    const std::set<std::string> answers(names.answers.begin(), names.answers.end());
    const std::set<std::string> labels(names.labels.begin(), names.labels.end());
    for (const auto& [layout, _] : layouts_) {
        struct Tile {
            const Placed* at;
            float x0, y0, x1, y1;
        };
        std::vector<Tile> tiles;
        const auto placed = expand(layout, 0);
        for (const auto& p : placed) {
            if (!p.spec.contains("name")) continue;
            const std::string name = p.spec["name"].get<std::string>();
            const bool answer = answers.count(name) != 0, button = answer || buttons.count(name) != 0;
            const bool label = answer || labels.count(name) != 0;
            if (!button && !label) continue;
            const std::string where = p.file + ": element " + std::to_string(p.index) + " " + in_quotes(name);
            auto e = build(p.spec, where, 0);
            if (label) {
                const Element* t = e->child("textnumber");
                if (!e->text && !(t && t->text)) throw ArtError(where + ": must hold a text (its own or a 'textnumber')");
            }
            if (!button) continue;
            const float x0 = e->placed_x(), y0 = e->y, x1 = x0 + e->w, y1 = y0 + e->h;
            if (x1 <= 0 || y1 <= 0 || x0 >= kStageWidth || y0 >= kStageHeight) {
                std::ostringstream msg;
                msg << where << ": lies wholly off the " << kStageWidth << " x " << kStageHeight
                    << " stage (x " << x0 << " .. " << x1 << ", y " << y0 << " .. " << y1 << "), out of a child's reach";
                throw ArtError(msg.str());
            }
            if (!answer) continue;
            for (const auto& t : tiles)
                if (x0 < t.x1 && t.x0 < x1 && y0 < t.y1 && t.y0 < y1)
                    throw ArtError(where + ": overlaps answer tile " + in_quotes(t.at->spec["name"].get<std::string>()) +
                                   (t.at->file == p.file ? "" : " of " + t.at->file) + " on screen layout " +
                                   in_quotes(layout));
            tiles.push_back({&p, x0, y0, x1, y1});
        }
    }
}

Element& Art::part(const Element& of, const std::string& name) const {
    if (Element* c = of.child(name)) return *c;
    auto f = symbol_files_.find(of.type);
    const std::string where = f != symbol_files_.end() ? f->second + ": type " + in_quotes(of.type)
                                                       : "assets/screens: element " + in_quotes(of.name);
    throw ArtError(where + ": missing child " + in_quotes(name) + ", which the app reaches");
}

std::vector<Art::Placed> Art::expand(const std::string& layout, int depth) const {
    const std::string file = "assets/screens/" + layout + ".json";
    if (depth > 8) throw ArtError(file + ": includes nest too deep");
    std::vector<Placed> out;
    int k = 0;
    for (auto& spec : layouts_.at(layout)["elements"]) {
        if (!spec.is_object()) throw ArtError(file + ": every element must be an object");
        if (spec.contains("include")) {
            const auto inc = str(spec, "include", file);
            if (!layouts_.count(inc)) throw ArtError(file + ": include of unknown layout " + in_quotes(inc));
            for (auto& p : expand(inc, depth + 1)) out.push_back(std::move(p));
        } else {
            out.push_back({spec, file, k});
        }
        ++k;
    }
    return out;
}

void Art::check(const json& spec, const std::string& where, int depth) const {
    if (depth > 16) throw ArtError(where + ": symbols nest too deep");
    if (!spec.is_object()) throw ArtError(where + ": must be an object");
    for (auto& [k, v] : spec.items()) {
        const SchemaKey* row = schema_key(k);
        if (!row) throw ArtError(where + ": unknown field " + in_quotes(k));
        check_value(*row, v, where);
    }
    if (spec.contains("type")) {
        const auto t = spec["type"].get<std::string>();
        if (!symbols_.contains(t)) throw ArtError(where + ": unknown type " + in_quotes(t));
    } else if (spec.contains("kind")) {
        const auto k = spec["kind"].get<std::string>();
        if (!kKinds.count(k)) throw ArtError(where + ": unknown kind " + in_quotes(k));
    } else {
        throw ArtError(where + ": missing field 'type' or 'kind'");
    }
    if (spec.contains("picture")) {
        const auto p = spec["picture"].get<std::string>();
        if (!pictures_.count(p)) throw ArtError(where + ": picture " + in_quotes(p) + " not found in assets/pictures");
    }
    if (spec.contains("align")) {
        const auto a = spec["align"].get<std::string>();
        if (a != "left" && a != "center" && a != "right") throw ArtError(where + ": bad align " + in_quotes(a));
    }
    if (spec.contains("valign")) {
        const auto a = spec["valign"].get<std::string>();
        if (a != "top" && a != "middle" && a != "bottom") throw ArtError(where + ": bad valign " + in_quotes(a));
    }
    if (spec.contains("anchor")) {
        const auto a = spec["anchor"].get<std::string>();
        if (a != "left" && a != "right") throw ArtError(where + ": bad anchor " + in_quotes(a) + " (want left or right)");
    }
    if (spec.contains("look")) {
        const auto l = spec["look"].get<std::string>();
        if (!looks_.contains(l)) throw ArtError(where + ": unknown look " + in_quotes(l) + " (see assets/looks.json)");
        for (auto& [k, v] : spec.items())
            if (schema_key(k)->look) throw ArtError(where + ": give either 'look' or " + in_quotes(k) + ", not both");
    }
    if (spec.contains("children")) {
        if (!spec["children"].is_array()) throw ArtError(where + ": 'children' must be an array");
        int k = 0;
        for (auto& c : spec["children"]) {
            std::string w = where + ": child " + std::to_string(k++);
            if (!c.is_object() || !c.contains("name")) throw ArtError(w + ": missing field 'name'");
            if (c["name"].is_string()) w += " " + in_quotes(c["name"].get<std::string>());
            check(c, w, depth + 1);
        }
    }
    if (spec.contains("content")) check(spec["content"], where + ": content", depth + 1);
    if (spec.contains("set")) {
        if (!spec["set"].is_object()) throw ArtError(where + ": 'set' must be an object");
        for (auto& [cname, over] : spec["set"].items()) {
            const std::string w = where + ": set " + in_quotes(cname);
            if (!over.is_object()) throw ArtError(w + ": must be an object");
            for (auto& [k, v] : over.items()) {
                const SchemaKey* row = schema_key(k);
                if (!row || !row->set) throw ArtError(w + ": unknown field " + in_quotes(k));
                check_value(*row, v, w);
            }
        }
    }
    // A symbol's own spec is checked where it is defined; its instances only layer on it.
    if (spec.contains("type") && depth == 0) {
        // make sure the merged result builds, so that child overrides name real children
        auto e = build(spec, where, 0);
        if (spec.contains("set"))
            for (auto& [cname, over] : spec["set"].items())
                if (!e->find(cname)) throw ArtError(where + ": 'set' names unknown child " + in_quotes(cname));
    }
}

std::unique_ptr<Element> Art::build(const json& in, const std::string& where, int depth) const {
    if (depth > 16) throw ArtError(where + ": symbols nest too deep");
    json spec = in;
    std::string type_name;
    json own = json::object();  // box look keys the instance gives itself: they win over a look
    if (spec.contains("type")) {
        type_name = spec["type"].get<std::string>();
        json over = spec;
        over.erase("type");
        for (const auto& row : schema())
            if (row.look && over.contains(row.name)) own[row.name] = over[row.name];
        spec = merge(symbols_.at(type_name), over);
        if (spec.contains("type")) {
            // a symbol based on another symbol
            auto inner = build(spec, where, depth + 1);
            inner->type = type_name;
            return inner;
        }
    }
    if (spec.contains("look")) {
        // A named look replaces the whole box look of the type it is given on.
        for (const auto& row : schema())
            if (row.look) spec.erase(row.name);
        for (auto& [k, v] : looks_.at(spec["look"].get<std::string>()).items()) spec[k] = v;
        spec.update(own);
    }
    const std::string kind = spec.value("kind", "group");
    if (type_name.empty()) type_name = kind;
    auto e = std::make_unique<Element>(spec.value("name", type_name), type_name);
    if (kind == "text") e->text.emplace();
    if (kind == "scroll") e->scroll.emplace();
    if (spec.contains("children"))
        for (auto& c : spec["children"]) e->add_child(build(c, where, depth + 1));
    if (kind == "scroll" && spec.contains("content")) e->set_scroll_content(build(spec["content"], where, depth + 1));
    if (spec.contains("set"))
        for (auto& [cname, over] : spec["set"].items())
            if (Element* c = e->find(cname)) apply_keys(*c, over, where, &SchemaKey::set);
    // The element's own keys come last: "text" on a box symbol writes the label child that
    // the children and the `set` overrides built.
    apply_keys(*e, spec, where, &SchemaKey::apply);
    return e;
}

std::unique_ptr<Element> Art::build_screen(const std::string& label) const {
    auto it = screens_.find(label);
    if (it == screens_.end()) throw ArtError("assets/screens/index.json: no layout for screen " + in_quotes(label));
    auto root = std::make_unique<Element>(label, "screen");
    for (auto& p : expand(it->second, 0)) root->add_child(build(p.spec, p.file, 0));
    return root;
}

Look Art::look(const std::string& name) const {
    if (!looks_.contains(name)) throw ArtError("assets/looks.json: missing look '" + name + "'");
    const json& l = looks_.at(name);
    const std::string where = "assets/looks.json: look '" + name + "'";
    Element box(name, "look");
    apply_keys(box, l, where, &SchemaKey::apply);
    return box.look;
}

Colour Art::look_fill(const std::string& name) const {
    const Look l = look(name);
    if (!l.fill) throw ArtError("assets/looks.json: look '" + name + "' has no fill");
    return *l.fill;
}

std::unique_ptr<Element> Art::build_symbol(const std::string& type, const std::string& name) const {
    if (!symbols_.contains(type)) throw ArtError("assets/symbols.json: unknown type " + in_quotes(type));
    return build(json{{"type", type}, {"name", name}}, symbol_files_.at(type) + ": type " + in_quotes(type), 0);
}

std::string Art::layout_file(const std::string& label) const {
    auto it = screens_.find(label);
    return it == screens_.end() ? "assets/screens/index.json" : "assets/screens/" + it->second + ".json";
}

std::vector<std::string> Art::screen_labels() const {
    std::vector<std::string> out;
    for (auto& [l, _] : screens_) out.push_back(l);
    return out;
}


}  // namespace tapsums
