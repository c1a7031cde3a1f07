// The placed answer tiles and display boxes that many screens share, each row of names
// written once. A screen's slots reach the first few of a row where it has fewer.
#pragma once

#include <string>
#include <vector>

namespace tapsums {

// `SmallNumberText` tiles: the answer tiles of most screens.
inline const std::vector<std::string> kSmallTiles = {"snumber1", "snumber2", "snumber3"};
// Tiles of no box type of their own.
inline const std::vector<std::string> kTextTiles = {"tnumber1", "tnumber2", "tnumber3"};
// `NumberText` tiles.
inline const std::vector<std::string> kNumberTiles = {"number1", "number2"};
// `UltraWideNumberText` tiles, for choices in words.
inline const std::vector<std::string> kWordTiles = {"utnumber1", "utnumber2"};
// `SmallNumberText` boxes that show, not answer: a pattern's terms, a relation statement.
inline const std::vector<std::string> kShowBoxes = {"snumber4", "snumber5", "snumber6", "snumber7"};

}  // namespace tapsums
