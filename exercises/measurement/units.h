// Lengths are held as whole millimetres and masses as whole grams. Written in a unit, a
// quantity is divided by the unit's divisor, printed in its shortest decimal form and
// followed by the unit's text (a blank and the symbol): 987 mm in metres is "0.987 m".
#pragma once

#include <string>

namespace tapsums {

struct Unit {
    int divisor;
    const char* text;  // what follows the value, blank included
};

// Indexed by the unit's drawn code.
inline constexpr Unit kLengthUnits[] = {{1, " mm"}, {10, " cm"}, {1000, " m"}};
inline constexpr Unit kMassUnits[] = {{1, " g"}, {1000, " kg"}};

// The quantity in the unit as a number: "0.987", "1000.1", "2".
std::string value_in(double quantity, const Unit& u);
// The same followed by the unit's text: "0.987 m".
std::string written_in(double quantity, const Unit& u);

}  // namespace tapsums
