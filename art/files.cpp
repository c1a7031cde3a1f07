#include "art/files.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <map>
#include <vector>

#include "art/art_error.h"
#include "art/read_file.h"

namespace tapsums {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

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
    // Room for the size measured, not the limit (a fresh megabyte for each file would be
    // zeroed and paged in); read no more than the limit even if the file grew since.
    std::optional<std::string> text = read_file(p, limit, std::size_t(size));
    if (!text) throw ArtError(shown + ": cannot be read");
    if (text->size() > limit) throw too_large();
    return std::move(*text);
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

}  // namespace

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
        // Four numbers apart by spaces or commas.
        const std::string& v = vb->second;
        const char* at = v.data();
        const char* const stop = at + v.size();
        double box[4];
        for (double& b : box) {
            while (at < stop && (std::isspace(static_cast<unsigned char>(*at)) || *at == ',')) ++at;
            if (at < stop && *at == '+') ++at;
            const auto [next, ec] = std::from_chars(at, stop, b);
            if (ec != std::errc() || !std::isfinite(b)) throw bad("viewBox " + in_quotes(v) + " is not four numbers");
            at = next;
        }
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

}  // namespace tapsums
