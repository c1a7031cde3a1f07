/*
 * Maps each family to its definition, and from that builds exercises and works out which art names
 * every screen needs. The names flow from `entered_screens` through `reached_on` into the checks
 * of `check_app_art`, which `load_app_art` runs before it hands the art out. A new family needs a
 * case in `family_def`, since both building an exercise and checking its art go through that
 * switch.
 */
#include "exercises/families.h"

#include <algorithm>
#include <functional>
#include <map>

#include "art/side_by_side.h"
#include "exercises/common/feedback.h"

namespace tapsums {

const FamilyDef& family_def(Family f) {
    switch (f) {
        case Family::PlaceValue: return place_value_family;
        case Family::Rounding: return rounding_family;
        case Family::Multiples: return multiples_family;
        case Family::Factors: return factors_family;
        case Family::NumberPatterns: return number_patterns_family;
        case Family::StepPatterns: return step_patterns_family;
        case Family::FruitRatio: return fruit_ratio_family;
        case Family::ShapePatterns: return shape_patterns_family;
        case Family::ColumnAddition: return column_addition_family;
        case Family::ColumnSubtraction: return column_subtraction_family;
        case Family::LongMultiplication: return long_multiplication_family;
        case Family::LongDivision: return long_division_family;
        case Family::Clock: return clock_family;
        case Family::BiggerNumber: return bigger_number_family;
        case Family::Longer: return longer_family;
        case Family::Heavier: return heavier_family;
        case Family::RelationSymbol: return relation_symbol_family;
        case Family::LengthConversion: return length_conversion_family;
        case Family::TimeConversion: return time_conversion_family;
        case Family::Money: return money_family;
        case Family::MultiplicationWords: return multiplication_words_family;
        case Family::SportsTable: return sports_table_family;
        case Family::DailyTotals: return daily_totals_family;
    }
    // Reached only by a value that has no case above; the switch has no default.
    throw std::logic_error("unknown exercise family");
}

std::unique_ptr<Exercise> make_exercise(const ScreenRow& row, AppRoot& root) {
    return family_def(row.family).make(row, root);
}

// Joins what the root reaches on a screen with what the screen's family reaches. A label without a
// row, for which `find_row` gives null, keeps the root's part alone.
Reached reached_on(const std::string& label) {
    Reached out = AppRoot::reached(label);
    if (const ScreenRow* row = find_row(label)) {
        Reached family = family_def(row->family).reached();
        out.placed.insert(out.placed.end(), family.placed.begin(), family.placed.end());
        out.built.insert(out.built.end(), family.built.begin(), family.built.end());
    }
    return out;
}

namespace {

// The types the screens build, in the order they first build them, from what each reaches.
std::vector<BuiltType> built_types(const std::vector<Reached>& reached) {
    // `at` holds positions in `out` rather than pointers, because a growing vector may move its
    // elements.
    std::vector<BuiltType> out;
    std::map<std::string, std::size_t> at;
    auto add_new = [](std::vector<std::string>& to, const std::vector<std::string>& names) {
        for (const auto& n : names)
            if (std::find(to.begin(), to.end(), n) == to.end()) to.push_back(n);
    };
    for (const auto& r : reached)
        for (const auto& b : r.built) {
            // The first mention of a type fixes its `shown`, `tapped` and `buttons`; later ones
            // add only names not yet listed. Children {a, b} and then {b, c} end as a, b, c.
            const auto [it, added] = at.try_emplace(b.type, out.size());
            if (added) out.push_back({b.type, {}, {}, b.shown, b.tapped, b.buttons});
            add_new(out[it->second].children, b.children);
            add_new(out[it->second].texts, b.texts);
        }
    return out;
}

std::vector<Reached> reached_on_each(const std::vector<std::string>& labels) {
    std::vector<Reached> out;
    for (const auto& label : labels) out.push_back(reached_on(label));
    return out;
}

}  // namespace

std::vector<BuiltType> built_types() { return built_types(reached_on_each(entered_screens())); }

// The order counts: `built_types` keeps the first mention of a type, and `check_app_art` keeps the
// first of several like screens. A label found in two of these lists stays in twice.
std::vector<std::string> entered_screens() {
    std::vector<std::string> out = {kTitleScreen, kMenuScreen};
    for (const auto& s : sections()) out.push_back(s.first_screen);
    for (const auto& r : screen_rows()) out.push_back(r.label);
    return out;
}

// If the check throws, the caller gets no art at all.
Art load_app_art(const std::filesystem::path& dir) {
    Art art = Art::load(dir);
    check_app_art(art);
    return art;
}

// `labels`, `reached` and `screens` run in step, so one index means the same screen in all three.
void check_app_art(const Art& art, const std::vector<std::function<void()>>& beside) {
    const std::vector<std::string> labels = entered_screens();
    const std::vector<Reached> reached = reached_on_each(labels);
    std::vector<ScreenNames> screens;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const ScreenRow* row = find_row(labels[i]);
        // All rows of one family get the same second name, such as "family 3"; a screen without a
        // row goes by its own label.
        screens.push_back({labels[i], row ? "family " + std::to_string(int(row->family)) : labels[i], reached[i].placed});
    }
    // Screens that share a layout and reach the same names in it are checked once: the
    // first of them.
    std::vector<std::size_t> placed;
    // If screens 0 and 2 are alike and 1 differs, `placed` becomes {0, 1}.
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (std::none_of(placed.begin(), placed.end(), [&](std::size_t j) {
                return art.layout_file(labels[j]) == art.layout_file(labels[i]) && reached[j].placed == reached[i].placed;
            }))
            placed.push_back(i);
    // Side by side, each on its own; the fault reported is the first in this order.
    std::vector<std::function<void()>> checks = {
        [&] { art.check_screens(labels); },
        [&] { art.check_built(built_types(reached)); },
        [&] { art.check_present(screens); },
    };
    // `i` is captured by value because it is gone once the loop ends, before the checks run. The
    // rest is captured by reference, so these locals must outlive every check.
    for (const std::size_t i : placed) checks.push_back([&, i] { art.check_placed(labels[i], reached[i].placed); });
    checks.push_back([&] { art.check_looks({kRestingLook}, {kStageLook, kLetterboxLook, kMarkedLook, kDimmedLook}); });
    checks.push_back([&] { AppRoot::shape_colours(art); });
    // The caller's own checks go last, so a fault in the art is reported ahead of theirs.
    checks.insert(checks.end(), beside.begin(), beside.end());
    check_side_by_side(checks);
}

}  // namespace tapsums
