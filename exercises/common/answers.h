// Answers and the tiles that offer them: a number as a tile writes it, the handler on the
// tiles of a question or step, the tile a tap names and whether its text is the answer.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "shell/answer.h"
#include "stage/element.h"

namespace tapsums {

// The shortest decimal form of a number ("2010", "0.5", "10.001").
std::string shortest_decimal(double v);

// `santwoord` against a tile's text: a text must be identical; a number equals a text
// that reads as the same decimal number, blanks around it ignored.
bool answer_equals(const Answer& a, const std::string& tile_text);

// The first tile of `tiles` whose text equals the tapped tile's text, with its position;
// null if none.
Element* match_by_text(const std::vector<Handle>& tiles, const Element& tapped, int& position);

// The handler, under its name, on every tile of `tiles` (a question's or step's
// `numbers1`). A chain that counts its tiles in a field of the root passes that field as
// `counter`, which is left at the number of tiles.
void attach(const std::vector<Handle>& tiles, const std::string& handler, const Listener& fn, int* counter = nullptr);
// The handlers, by name, off every tile of `tiles`.
void detach(const std::vector<Handle>& tiles, std::span<const std::string> handlers);
inline void detach(const std::vector<Handle>& tiles, const std::string& handler) { detach(tiles, {&handler, 1}); }

}  // namespace tapsums
