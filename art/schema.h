// The element schema of the art: every key an element spec, a child override (`set`) or a
// named look may carry, with the type its value must have and how it writes an element.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "stage/element.h"

namespace tapsums {

// The art's named colours (assets/colours.json). Every colour the art gives is one of
// them, by name.
using Palette = std::map<std::string, Colour, std::less<>>;

// What a key's value is read against: where it stands, for the error lines, and the
// colours it may name.
struct KeyContext {
    const std::string& where;
    const Palette& colours;
};

// One key of the element schema: the type its value must have, and how it applies. The
// element check, the build of an element, the build of a `set` override (a child override)
// and a named look all read these rows, so a key is added with one row.
enum class ValueType { Text, Number, Bool, Colour, Choice, Structure };
struct ValueRange {
    double lo, hi;
};
using ApplyKey = void (*)(Element& e, const nlohmann::json& v, const KeyContext& at);
struct SchemaKey {
    const char* name;
    ValueType type;
    ValueRange range;  // numbers only
    bool look;         // part of the box look that a named look gives in one piece
    ApplyKey apply;    // writes the value to the element that carries it; null: the build reads it itself
    ApplyKey set;      // writes it to a child named by `set`; null: `set` may not carry the key
    // The words a choice may be, in the order of the enum it decodes to.
    std::span<const char* const> choices{};
};
// Every key an element spec may carry, in the order a build applies them.
const std::vector<SchemaKey>& schema();
// The row of `key`, or null when no element may carry it.
const SchemaKey* schema_key(const std::string& key);

// Throws ArtError naming `at.where` when `v` is not of the key's type, outside its range,
// a colour the palette does not name, or none of a choice's words.
void check_value(const SchemaKey& key, const nlohmann::json& v, const KeyContext& at);
// Writes the keys of `spec` that the rows' `which` applies, in the order of the rows.
void apply_keys(Element& e, const nlohmann::json& spec, const KeyContext& at, ApplyKey SchemaKey::*which);

// The colour that a colour key's value names; throws ArtError naming `at.where` when the
// palette has none of that name.
Colour named_colour(const nlohmann::json& v, const KeyContext& at);
// Reads "#RRGGBB" or "#RRGGBBAA" (a colour of the palette); throws ArtError naming `where`
// otherwise.
Colour parse_colour(const std::string& s, const std::string& where);

}  // namespace tapsums
