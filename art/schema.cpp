/*
 * Ties each key of an element spec to a value type, a range and the functions that write it,
 * through one table that the rest of the code reads. schema_key finds a key's row, check_value
 * tests a value against it, and apply_keys runs the writers of one column. The writers for
 * numbers, flags and words do no range or word tests of their own, so they rely on check_value
 * having accepted the value first. Row order is part of the behaviour, because some writers create
 * or reset what later rows fill in.
 */
#include "art/schema.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "art/art_error.h"

namespace tapsums {

using nlohmann::json;

namespace {

// How the keys of the schema write an element. A key of a text field changes only an element
// that has one (a text element), a key of a picture only one that shows a picture.
using Where = const KeyContext&;  // where a value stands, and the colours it may name
// The member to write is a template argument, so each instantiation is a plain function whose
// address fits ApplyKey and can stand in a table row.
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
// Needs the picture that picture_to creates, so the rows using this must stay below the "picture"
// row; on an element without a picture the value is dropped silently.
template <float Picture::*F>
void picture_number_to(Element& e, const json& v, Where) {
    if (e.picture) (*e.picture).*F = v.get<float>();
}
// The words of each choice, in the order of its enum; a checked value is one of them.
constexpr const char* kAnchors[] = {"left", "right"};
constexpr const char* kAligns[] = {"left", "center", "right"};
constexpr const char* kVAligns[] = {"top", "middle", "bottom"};
// Turns a word into the enum value at the same index, so the word list and the enum must keep the
// same order: "center" is at index 1 of kAligns and gives Align(1).
template <class E, std::size_t N>
E chosen(const json& v, const char* const (&words)[N]) {
    const auto& word = v.get_ref<const std::string&>();
    for (std::size_t i = 0; i < N; ++i)
        if (word == words[i]) return E(i);
    // Reached only by a word outside the list, which check_value refuses; without that check a
    // misspelt word would quietly become the first choice.
    return E(0);
}
void anchor_to(Element& e, const json& v, Where) { e.anchor = chosen<Anchor>(v, kAnchors); }
void raised_to(Element& e, const json& v, Where) { e.raised = v.get<bool>(); }
void hide_dimmed_to(Element& e, const json& v, Where) { e.look.hide_dimmed = v.get<bool>(); }
void solid_to(Element& e, const json& v, Where) { e.solid = v.get<bool>(); }
void fill_to(Element& e, const json& v, Where where) { e.look.fill = named_colour(v, where); }
// A border is 2 wide unless "border_width" (a later row) says otherwise.
void border_to(Element& e, const json& v, Where where) {
    e.look.border = named_colour(v, where);
    // This overwrites a width set by an earlier apply_keys call on the same element: if a first
    // spec gave a width of 5 and a second gives only "border", the width ends at 2.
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
    // The cast drops the fraction, so 12.9 becomes 12. The row's range of 6 to 400 keeps the
    // result a positive int.
    if (e.text) e.text->format.size = int(v.get<float>());
}
void small_font_size_to(Element& e, const json& v, Where) {
    if (e.text) e.text->format.small_size = int(v.get<float>());
}
void colour_to(Element& e, const json& v, Where where) {
    if (e.text) e.text->format.colour = named_colour(v, where);
}
void align_to(Element& e, const json& v, Where) {
    if (e.text) e.text->format.align = chosen<Align>(v, kAligns);
}
void valign_to(Element& e, const json& v, Where) {
    if (e.text) e.text->format.valign = chosen<VAlign>(v, kVAligns);
}
void bold_to(Element& e, const json& v, Where) {
    if (e.text) e.text->format.bold = v.get<bool>();
}
void picture_to(Element& e, const json& v, Where) {
    // Starts a fresh picture, so an offset or tint left from an earlier picture is discarded;
    // those given in the same spec survive because their rows come later.
    e.picture.emplace();
    e.picture->kind = v.get<std::string>();
}
void tint_to(Element& e, const json& v, Where where) {
    if (e.picture) e.picture->tint = named_colour(v, where);
}
void drag_to(Element& e, const json& v, Where) {
    if (e.scroll) e.scroll->drag_enabled = v.get<bool>();
}

// The numbers a 480 x 800 stage can show: elements may lie partly off the stage and a work
// sheet may be a few thousand pixels tall, but nothing beyond these is drawn sensibly.
constexpr ValueRange kPlace{-10000, 10000}, kSize{0, 10000};

}  // namespace

// Every key an element spec may carry; anything else is a typo and a fault. Rows without an
// apply are read by the build itself (what the element is, its children, its look).
const std::vector<SchemaKey>& schema() {
    using enum ValueType;
    // Built on the first call and never changed after it: schema_key hands out pointers into this
    // vector and apply_keys orders keys by those addresses. A new row must therefore go below any
    // row whose writer sets up what it needs. A null in a writer column makes apply_keys skip the
    // key for that column.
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
        {"anchor",       Choice,    {},            false, anchor_to,                    nullptr, kAnchors},
        {"raised",       Bool,      {},            false, raised_to,                    nullptr},
        {"solid",        Bool,      {},            false, solid_to,                     nullptr},
        {"fill",         Colour,    {},            true,  fill_to,                      fill_to},
        {"border",       Colour,    {},            true,  border_to,                    nullptr},
        {"border_width", Number,    {0, 100},      true,  look_number_to<&Look::border_width>, nullptr},
        {"radius",       Number,    {0, 5000},     true,  look_number_to<&Look::radius>, nullptr},
        {"hide_dimmed",  Bool,      {},            true,  hide_dimmed_to,               nullptr},
        {"text",         Text,      {},            false, label_to,                     text_field_to},
        {"font_size",    Number,    {6, 400},      false, font_size_to,                 font_size_to},
        {"small_font_size", Number, {6, 400},      false, small_font_size_to,           small_font_size_to},
        {"color",        Colour,    {},            false, colour_to,                    colour_to},
        {"align",        Choice,    {},            false, align_to,                     nullptr, kAligns},
        {"valign",       Choice,    {},            false, valign_to,                    nullptr, kVAligns},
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

// The index is built once from the rows. Its string_view keys refer to the string literals in the
// table, so they stay valid, and a lookup makes no copy of the key. If two rows had the same name,
// emplace would keep the first.
const SchemaKey* schema_key(const std::string& key) {
    static const std::unordered_map<std::string_view, const SchemaKey*> rows = [] {
        std::unordered_map<std::string_view, const SchemaKey*> out;
        for (const auto& row : schema()) out.emplace(row.name, &row);
        return out;
    }();
    const auto it = rows.find(key);
    return it == rows.end() ? nullptr : it->second;
}

// Splits the text into two-digit hex pairs at positions 1, 3, 5 and, in the long form, 7.
// "#FF800040" gives 255, 128, 0 with alpha 64; "#FF8000" gives the same colour with alpha 255.
Colour parse_colour(const std::string& s, const std::string& where) {
    auto bad = [&] { return ArtError(where + ": bad colour " + in_quotes(s) + " (want #RRGGBB or #RRGGBBAA)"); };
    // The length is tested first, so an empty text never reaches the look at its first character
    // and each pair read below lies inside the text.
    if (s.size() != 7 && s.size() != 9) throw bad();
    if (s[0] != '#') throw bad();
    // Every digit is checked before std::stoi sees it, since stoi would accept a sign or a leading
    // space and would throw its own exception type on other text. The cast to unsigned char is
    // needed because isxdigit is undefined for negative values.
    for (std::size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) throw bad();
    auto byte = [&](int i) { return std::uint8_t(std::stoi(s.substr(std::size_t(i), 2), nullptr, 16)); };
    Colour c{byte(1), byte(3), byte(5), 255};
    if (s.size() == 9) c.a = byte(7);
    return c;
}

// The value must already be known to be a string: get_ref throws a JSON type error otherwise, not
// an ArtError. The colour is returned by value, so the element keeps no tie to the palette.
Colour named_colour(const json& v, const KeyContext& at) {
    const auto& name = v.get_ref<const std::string&>();
    auto it = at.colours.find(name);
    if (it == at.colours.end()) throw ArtError(at.where + ": unknown colour " + in_quotes(name) + " (see assets/colours.json)");
    return it->second;
}

// Tests one value without touching any element, and returns normally when it is acceptable. The
// type is tested before the value is read, so a wrong type is reported with the key's name and
// place instead of as a JSON library error.
void check_value(const SchemaKey& key, const json& v, const KeyContext& at) {
    const std::string& where = at.where;
    const std::string k = in_quotes(key.name);
    switch (key.type) {
        case ValueType::Number:
            if (!v.is_number()) throw ArtError(where + ": " + k + " must be a number");
            // Both ends of the range are allowed, so an alpha of 0 or 1 passes. The isfinite test
            // is needed for NaN, which compares false with both bounds and would otherwise get
            // through.
            if (const double d = v.get<double>(); !std::isfinite(d) || d < key.range.lo || d > key.range.hi) {
                std::ostringstream msg;
                msg << where << ": " << k << " is " << v.dump() << ", outside " << key.range.lo << " .. " << key.range.hi;
                throw ArtError(msg.str());
            }
            break;
        case ValueType::Colour:
            if (!v.is_string()) throw ArtError(where + ": " + k + " must name a colour");
            // Called only for its throw on an unknown name; the colour itself is looked up again
            // when the key is applied.
            named_colour(v, at);
            break;
        case ValueType::Bool:
            if (!v.is_boolean()) throw ArtError(where + ": " + k + " must be true or false");
            break;
        case ValueType::Text:
            if (!v.is_string()) throw ArtError(where + ": " + k + " must be a text");
            break;
        case ValueType::Choice: {
            if (!v.is_string()) throw ArtError(where + ": " + k + " must be a text");
            const auto& word = v.get_ref<const std::string&>();
            // Lists the allowed words for the error line: two words read "left or right", three
            // read "left, center or right".
            std::string want;
            for (std::size_t i = 0; i < key.choices.size(); ++i)
                want += (i == 0 ? "" : i + 1 == key.choices.size() ? " or " : ", ") + std::string(key.choices[i]);
            bool known = false;
            for (const char* c : key.choices) known = known || word == c;
            if (!known) throw ArtError(where + ": bad " + std::string(key.name) + " " + in_quotes(word) + " (want " + want + ")");
            break;
        }
        case ValueType::Structure:  // checked where the element is checked
            break;
    }
}

// `which` picks the column: &SchemaKey::apply for an element's own keys, &SchemaKey::set for an
// override. Keys without a row, or with a null in that column, are passed over without an error,
// so refusing them has to happen before this call.
void apply_keys(Element& e, const json& spec, const KeyContext& at, ApplyKey SchemaKey::*which) {
    // The spec's own keys (a few), taken in the order of the rows.
    std::vector<std::pair<const SchemaKey*, const json*>> given;
    // Only the address of each value is kept, so `spec` must not change until the writers have
    // run.
    for (auto& [k, v] : spec.items())
        if (const SchemaKey* row = schema_key(k); row && row->*which) given.emplace_back(row, &v);
    // Rows lie in one vector, so comparing their addresses compares their table positions. The
    // order in which a JSON object yields its keys would not do: sorted by name, "pic_x" comes
    // before "picture", and its value would be dropped because no picture exists yet.
    std::sort(given.begin(), given.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [row, v] : given) (row->*which)(e, *v, at);
}

}  // namespace tapsums
