// The exercise families. Each family makes the instance that one screen row runs and
// declares, beside its code, what its screens reach: the placed elements (slots) and the
// symbol types it builds. The start-up checks the art against those declarations.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "shell/app_root.h"

namespace tapsums {

struct FamilyDef {
    std::unique_ptr<Exercise> (*make)(const ScreenRow&, AppRoot&);
    Reached (*reached)();
};

// The family whose instance is an E made from its row, and whose screens reach what
// E::Names declares.
template <class E>
constexpr FamilyDef family_of() {
    return {[](const ScreenRow& row, AppRoot& root) -> std::unique_ptr<Exercise> {
                return std::make_unique<E>(row, root);
            },
            [] { return typename E::Names().declared(); }};
}

extern const FamilyDef place_value_family, rounding_family, multiples_family, factors_family, number_patterns_family,
    step_patterns_family, fruit_ratio_family, shape_patterns_family, column_addition_family,
    column_subtraction_family, long_multiplication_family, long_division_family, clock_family, bigger_number_family,
    longer_family, heavier_family, relation_symbol_family, length_conversion_family, time_conversion_family,
    money_family, multiplication_words_family, sports_table_family, daily_totals_family;

const FamilyDef& family_def(Family f);

// The factory AppRoot is given: makes a row's instance of its family.
std::unique_ptr<Exercise> make_exercise(const ScreenRow& row, AppRoot& root);

// What the shell and the row's family reach on the screen `label`.
Reached reached_on(const std::string& label);
// Every type the shell and the exercises build at run time, once each, with every child
// the code reaches in it.
std::vector<BuiltType> built_types();
// Every screen the app can enter: the title, the menu and each row of the section table.
std::vector<std::string> entered_screens();

// The app's art: loads `dir` and checks it (check_app_art), so that a broken asset set
// never starts. Throws ArtError.
Art load_app_art(const std::filesystem::path& dir);
// Checks that every screen's layout holds what its code reaches and shows it where a child
// can use it, and that every type built at run time is there with the children the code
// reaches. Only reads `art`. Throws ArtError. The checks of `beside` (which may only read
// too) run side by side with these; their faults are reported after these checks' own.
void check_app_art(const Art& art, const std::vector<std::function<void()>>& beside = {});

}  // namespace tapsums
