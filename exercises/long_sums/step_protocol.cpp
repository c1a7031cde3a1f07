/*
 * Drives a sum from tap to tap: generate opens the sheet and asks step 0, and a right tap leads on
 * to the next ask or to close. No member holds the current step; its index travels in the captured
 * lambdas. The free functions keep numbers as cell text, written through dec and parsed back by
 * read_whole.
 */
#include "exercises/long_sums/step_protocol.h"

#include <charconv>
#include <stdexcept>

#include "exercises/common/answers.h"
#include "exercises/common/feedback.h"
#include "exercises/common/step_tiles.h"

namespace tapsums::long_sums {

namespace {

// Parsing stops at the first non-digit, and v keeps its 0 when the text is empty, starts with no
// number or overflows: "12a" gives 12, "a12" gives 0.
long long read_whole(const std::string& s) {
    long long v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

}  // namespace

LongSum::LongSum(AppRoot& root, std::vector<std::string> handlers, bool detaches_chain, double* arrangement)
    : r_(root), handlers_(std::move(handlers)), detaches_chain_(detaches_chain), arrangement_(arrangement) {}

void LongSum::generate() {
    open();
    ask(0);
}

void LongSum::ask(std::size_t s) {
    const Asked a = step(s);
    say(a.message);
    hint(r_, a.hint);
    const int k = deal_tiles(r_, names(), a.right, a.tiles);
    if (arrangement_) *arrangement_ = k;
    // Must precede the attach: the chain includes this step's own handler, which would otherwise
    // come off again.
    if (detaches_chain_) detach(r_.numbers1, handlers_);
    attach(r_.numbers1, handlers_[s], [this, s](Element& tile) { on_tap(s, tile); });
}

void LongSum::on_tap(std::size_t s, Element& tile) {
    const bool last = s + 1 == handlers_.size();
    judge_step(
        r_, tile, handlers_[s], kRightMs, [this, s] { on_right(s); },
        [this, s, last] {
            // Only the last step counts the sum; `answered` stays.
            if (last) count_question(r_, false);
            show_number(r_);
            after(s);
            if (last)
                close();
            else
                ask(s + 1);
        });
}

void LongSum::pause_then_next() {
    rest_tiles(r_, kPauseMs, [this] { generate(); });
}

void scroll_to(AppRoot& r, float y) {
    Element& tx = *r.chrome().pane;
    if (tx.scroll) tx.scroll->scroll_y = y;
}

void draw_digits(AppRoot& r) {
    for (double* d : {&r.tempnommer1, &r.tempnommer2, &r.tempnommer3, &r.tempnommer4}) *d = double(r.rnd().draw(1, 8));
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
    // Static because the returned reference must outlive the call.
    static const std::string empty;
    return c.text ? c.text->text : empty;
}

long long value(const Element& c) { return read_whole(text_of(c)); }

// Joins texts, not values: "1" and "2" read 12, and an empty high cell leaves low alone.
long long joined(const Element& high, const Element& low) { return read_whole(text_of(high) + text_of(low)); }

std::string dec(long long v) { return std::to_string(v); }

// 17 and 5 give (17 - 2) / 5 = 3; d must not be 0 unless v is negative.
long long times_in(long long v, long long d) { return v < d ? 0 : (v - v % d) / d; }

}  // namespace tapsums::long_sums
