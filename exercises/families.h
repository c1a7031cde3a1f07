// One factory per exercise family; each makes the instance that one screen row runs.
// A family that returns null leaves its screens with their chrome only.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "shell/app_root.h"

namespace tapsums {

using FamilyFactory = std::unique_ptr<Exercise> (*)(const ScreenRow&, AppRoot&);

std::unique_ptr<Exercise> make_place_value(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_rounding(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_multiples(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_factors(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_number_patterns(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_step_patterns(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_fruit_ratio(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_shape_patterns(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_column_addition(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_column_subtraction(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_long_multiplication(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_long_division(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_clock(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_bigger_number(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_longer(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_heavier(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_relation_symbol(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_length_conversion(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_time_conversion(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_money(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_multiplication_words(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_sports_table(const ScreenRow&, AppRoot&);
std::unique_ptr<Exercise> make_daily_totals(const ScreenRow&, AppRoot&);

// The factory AppRoot is given: dispatches a row to its family.
std::unique_ptr<Exercise> make_exercise(const ScreenRow& row, AppRoot& root);

// The symbol types a family builds at run time, with the children it reaches in them.
std::vector<BuiltType> long_multiplication_builds();
std::vector<BuiltType> long_division_builds();
std::vector<BuiltType> fruit_ratio_builds();
std::vector<BuiltType> shape_patterns_builds();
std::vector<BuiltType> sports_table_builds();
std::vector<BuiltType> daily_totals_builds();

// Every type the shell and the exercises build at run time or reach children of by name.
std::vector<BuiltType> built_types();
// The elements of the layouts that the shell and the exercises reach by name.
PlacedNames placed_names();
// Every screen the app can enter: the title, the menu and each row of the section table.
std::vector<std::string> entered_screens();

// The app's art: loads `dir` and checks that every type built at run time is there with
// the children the code reaches, so that a broken asset set never starts. Throws ArtError.
Art load_app_art(const std::filesystem::path& dir);

}  // namespace tapsums
