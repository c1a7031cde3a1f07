#include "exercises/families.h"

#include <algorithm>
#include <map>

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
    throw std::logic_error("unknown exercise family");
}

std::unique_ptr<Exercise> make_exercise(const ScreenRow& row, AppRoot& root) {
    return family_def(row.family).make(row, root);
}

Reached reached_on(const std::string& label) {
    Reached out = AppRoot::reached(label);
    if (const ScreenRow* row = find_row(label)) {
        Reached family = family_def(row->family).reached();
        out.placed.insert(out.placed.end(), family.placed.begin(), family.placed.end());
        out.built.insert(out.built.end(), family.built.begin(), family.built.end());
    }
    return out;
}

std::vector<BuiltType> built_types() {
    std::vector<BuiltType> out;  // in the order the screens first build them
    std::map<std::string, std::size_t> at;
    auto add_new = [](std::vector<std::string>& to, const std::vector<std::string>& names) {
        for (const auto& n : names)
            if (std::find(to.begin(), to.end(), n) == to.end()) to.push_back(n);
    };
    for (const auto& label : entered_screens())
        for (const auto& b : reached_on(label).built) {
            const auto [it, added] = at.try_emplace(b.type, out.size());
            if (added) out.push_back({b.type, {}, {}, b.shown, b.tapped, b.buttons});
            add_new(out[it->second].children, b.children);
            add_new(out[it->second].texts, b.texts);
        }
    return out;
}

std::vector<std::string> entered_screens() {
    std::vector<std::string> out = {kTitleScreen, kMenuScreen};
    for (const auto& s : sections()) out.push_back(s.first_screen);
    for (const auto& r : screen_rows()) out.push_back(r.label);
    return out;
}

Art load_app_art(const std::filesystem::path& dir) {
    Art art = Art::load(dir);
    check_app_art(art);
    return art;
}

void check_app_art(const Art& art) {
    art.check_screens(entered_screens());
    art.check_built(built_types());
    std::vector<ScreenNames> screens;
    for (const auto& label : entered_screens()) {
        const ScreenRow* row = find_row(label);
        screens.push_back(
            {label, row ? "family " + std::to_string(int(row->family)) : label, reached_on(label).placed});
    }
    art.check_present(screens);
    // Screens that share a layout and reach the same names in it are checked once.
    std::vector<std::pair<std::string, std::vector<PlacedName>>> checked;
    for (const auto& label : entered_screens()) {
        auto seen = std::make_pair(art.layout_file(label), reached_on(label).placed);
        if (std::find(checked.begin(), checked.end(), seen) != checked.end()) continue;
        art.check_placed(label, seen.second);
        checked.push_back(std::move(seen));
    }
    art.check_looks({kRestingLook}, {kStageLook, kLetterboxLook, kMarkedLook, kDimmedLook});
    AppRoot::shape_colours(art);
}

}  // namespace tapsums
