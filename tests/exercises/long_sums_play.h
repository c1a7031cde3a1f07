// Plays the long sums as a child would, and reads their work sheet back.
#pragma once

#include <string>
#include <vector>

#include "support/harness.h"

namespace tapsums::test {

struct SumPlayer : Harness {
    // The current work sheet (`level1` or `level2`) and one of its cells.
    Element& sheet() {
        Element* s = root().level1.get() ? root().level1.get() : root().level2.get();
        if (!s) throw std::runtime_error("no work sheet");
        return *s;
    }
    Element& cell(const std::string& name) {
        Element* c = sheet().child(name);
        if (!c) throw std::runtime_error("no cell " + name);
        return *c;
    }
    std::string at(const std::string& name) { return cell(name).text->text; }
    float alpha(const std::string& name) { return cell(name).alpha; }
    float scroll() { return el("tx").scroll->scroll_y; }
    std::string message() { return text("langboodskap"); }

    // Whether a cell lies wholly inside the pane's window at the pane's scroll position.
    bool in_view(const std::string& name) {
        Element& tx = el("tx");
        const Element& c = cell(name);
        const float inset = tx.look.border ? tx.look.border_width : 0;
        const float x = sheet().x + c.x, y = sheet().y + c.y - scroll();
        return x >= inset && x + c.w <= tx.w - inset && y >= inset && y + c.h <= tx.h - inset;
    }
    // The sheet's texts shown at `min_alpha` or brighter that lie outside the pane's window.
    std::string out_of_view(float min_alpha) {
        std::string out;
        for (auto& c : sheet().children())
            if (c->text && !c->text->text.empty() && c->alpha >= min_alpha && !in_view(c->name)) out += c->name + " ";
        return out;
    }
    std::string counter() { return el("LCounter").child("counterText")->label_text(); }
    std::string answer() { return std::get<std::string>(root().santwoord); }
    std::vector<std::string> tiles() { return {text("snumber1"), text("snumber2"), text("snumber3")}; }

    // Taps the first tile that shows the right answer, or one that does not.
    std::string right_tile() {
        for (const char* t : {"snumber1", "snumber2", "snumber3"})
            if (text(t) == answer()) return t;
        throw std::runtime_error("no tile shows " + answer());
    }
    std::string wrong_tile() {
        for (const char* t : {"snumber1", "snumber2", "snumber3"})
            if (text(t) != answer()) return t;
        throw std::runtime_error("every tile is right");
    }
    // A right tap and the 2000 ms of the correct overlay: the next step is asked.
    void answer_right() {
        tap(right_tile());
        wait(2000);
    }
};

// Draws for a forced digit from 1 to 9 and for a forced tile arrangement.
inline double digit(int v) { return draw_for(v, 1, 8); }
inline double arrangement(int k) { return draw_for(k, 0, 2); }

}  // namespace tapsums::test
