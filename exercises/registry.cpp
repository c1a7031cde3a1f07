#include "exercises/families.h"

#include "exercises/common/feedback.h"

namespace tapsums {

namespace {

FamilyFactory factory_of(Family f) {
    switch (f) {
        case Family::PlaceValue: return make_place_value;
        case Family::Rounding: return make_rounding;
        case Family::Multiples: return make_multiples;
        case Family::Factors: return make_factors;
        case Family::NumberPatterns: return make_number_patterns;
        case Family::StepPatterns: return make_step_patterns;
        case Family::FruitRatio: return make_fruit_ratio;
        case Family::ShapePatterns: return make_shape_patterns;
        case Family::ColumnAddition: return make_column_addition;
        case Family::ColumnSubtraction: return make_column_subtraction;
        case Family::LongMultiplication: return make_long_multiplication;
        case Family::LongDivision: return make_long_division;
        case Family::Clock: return make_clock;
        case Family::BiggerNumber: return make_bigger_number;
        case Family::Longer: return make_longer;
        case Family::Heavier: return make_heavier;
        case Family::RelationSymbol: return make_relation_symbol;
        case Family::LengthConversion: return make_length_conversion;
        case Family::TimeConversion: return make_time_conversion;
        case Family::Money: return make_money;
        case Family::MultiplicationWords: return make_multiplication_words;
        case Family::SportsTable: return make_sports_table;
        case Family::DailyTotals: return make_daily_totals;
    }
    return nullptr;
}

}  // namespace

std::vector<BuiltType> built_types() {
    std::vector<BuiltType> out = AppRoot::shell_builds();
    for (auto part : {long_multiplication_builds, long_division_builds, fruit_ratio_builds, shape_patterns_builds,
                      sports_table_builds, daily_totals_builds})
        for (auto& b : part()) out.push_back(std::move(b));
    return out;
}

PlacedNames placed_names() {
    PlacedNames n = AppRoot::placed_names();
    // Every tile an exercise lists as its answers (numbers1), and the fields it writes.
    n.answers = {"snumber1", "snumber2", "snumber3", "tnumber1", "tnumber2", "tnumber3",
                 "number1",  "number2",  "utnumber1", "utnumber2"};
    for (const char* l : {"kboodskap", "snumber4", "snumber5", "snumber6", "snumber7", "carry1", "carry2", "carry3"})
        n.labels.push_back(l);
    for (int k = 1; k <= 4; ++k)
        for (const char* prefix : {"ssnumber", "stnumber"}) n.labels.push_back(prefix + std::to_string(k));
    for (int k = 1; k <= 5; ++k) n.labels.push_back("sanumber" + std::to_string(k));
    return n;
}

std::vector<std::string> entered_screens() {
    std::vector<std::string> out = {"Hoof", "Keuse"};
    for (const auto& s : sections()) out.push_back(s.first_screen);
    for (const auto& r : screen_rows()) out.push_back(r.label);
    return out;
}

Art load_app_art(const std::filesystem::path& dir) {
    Art art = Art::load(dir);
    art.check_screens(entered_screens());
    art.check_built(built_types());
    art.check_placed(placed_names());
    art.check_looks({kRestingLook}, {kStageLook, kLetterboxLook, kMarkedLook, kDimmedLook});
    AppRoot::shape_colours(art);
    return art;
}

std::unique_ptr<Exercise> make_exercise(const ScreenRow& row, AppRoot& root) {
    FamilyFactory f = factory_of(row.family);
    return f ? f(row, root) : nullptr;
}

}  // namespace tapsums
