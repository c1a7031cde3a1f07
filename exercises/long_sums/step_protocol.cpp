#include "exercises/long_sums/step_protocol.h"

#include <charconv>
#include <stdexcept>

#include "exercises/common/answer_cycle.h"

namespace tapsums::long_sums {

namespace {

const char* const kTiles[] = {"snumber1", "snumber2", "snumber3"};

long long read_whole(const std::string& s) {
    long long v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

}  // namespace

int deal_tiles(AppRoot& r, long long right, TileSet set) {
    r.santwoord = dec(right);
    const int k = int(r.rnd().draw(0, 2));
    long long w1 = right - 1, w2 = right + 2;
    if (set == TileSet::PlusOneZero) w1 = right + 1, w2 = 0;
    if (set == TileSet::PlusOnePlusTwo) w1 = right + 1, w2 = right + 2;
    const long long shown[3][3] = {{right, w1, w2}, {w2, right, w1}, {w2, w1, right}};
    r.numbers1.clear();
    for (int t = 0; t < 3; ++t) {
        Element& tile = r.placed(kTiles[t]);
        tile.set_label_text(t == k ? std::get<std::string>(r.santwoord) : dec(shown[k][t]));
        r.numbers1.push_back(tile.handle());
    }
    return k;
}

void attach(AppRoot& r, const std::string& handler, std::function<void(Element&)> fn) {
    for (auto& h : r.numbers1)
        if (Element* t = h.get()) t->add_listener(handler, fn);
}

void detach(AppRoot& r, const std::string& handler) {
    for (auto& h : r.numbers1)
        if (Element* t = h.get()) t->remove_listener(handler);
}

void judge(AppRoot& r, Element& tapped, const std::string& handler, bool counts, const std::function<void()>& at_once,
           std::function<void()> then) {
    int position = -1;
    Element* matched = match_by_text(r.numbers1, tapped, position);
    if (!matched) return;
    if (answer_equals(r.santwoord, matched->label_text())) {
        detach(r, handler);
        if (at_once) at_once();
        cover_tile(r.placed("correct"), tapped);
        r.after(kRightMs, [&r, counts, then = std::move(then)] {
            hide_overlay(r.placed("correct"));
            if (counts) r.number += 1;
            r.art().part(r.placed("LCounter"), "counterText").set_label_text(std::to_string(r.number));
            then();
        });
    } else {
        flash_incorrect(r, tapped);
    }
}

void say(AppRoot& r, const std::string& af, const std::string& en) {
    r.placed("langboodskap").set_label_text(r.taal == 0 ? af : en);
}

void hint(AppRoot& r, const std::string& af, const std::string& en) { r.leidraadstring = r.taal == 0 ? af : en; }

void scroll_to(AppRoot& r, float y) {
    Element& tx = r.placed("tx");
    if (tx.scroll) tx.scroll->scroll_y = y;
}

long long previous_answer(const AppRoot& r) {
    auto* s = std::get_if<std::string>(&r.santwoord);
    return s ? read_whole(*s) : 0;
}

Element& cell(const std::vector<Handle>& list, std::size_t k) {
    if (k < list.size())
        if (Element* e = list[k].get()) return *e;
    throw std::logic_error("work-sheet cell " + std::to_string(k) + " is not listed");
}

void write(Element& c, const std::string& text) { c.set_label_text(text); }

void write(Element& c, const std::string& text, float alpha) {
    c.set_label_text(text);
    c.alpha = alpha;
}

void write(Element& c, long long v) { write(c, dec(v)); }

void write(Element& c, long long v, float alpha) { write(c, dec(v), alpha); }

const std::string& text_of(const Element& c) {
    static const std::string empty;
    return c.text ? c.text->text : empty;
}

long long value(const Element& c) { return read_whole(text_of(c)); }

long long joined(const Element& high, const Element& low) { return read_whole(text_of(high) + text_of(low)); }

std::string dec(long long v) { return std::to_string(v); }

long long times_in(long long v, long long d) { return v < d ? 0 : (v - v % d) / d; }

}  // namespace tapsums::long_sums
