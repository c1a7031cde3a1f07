#include "exercises/long_sums/step_protocol.h"

#include <charconv>
#include <stdexcept>

#include "exercises/common/feedback.h"
#include "exercises/common/step_tiles.h"

namespace tapsums::long_sums {

namespace {

long long read_whole(const std::string& s) {
    long long v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

}  // namespace

void judge(AppRoot& r, Element& tapped, const std::string& handler, bool counts, const std::function<void()>& at_once,
           std::function<void()> then) {
    judge_step(r, tapped, handler, kRightMs, at_once, [&r, counts, then = std::move(then)] {
        if (counts) count_question(r, false);
        show_number(r);
        then();
    });
}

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
