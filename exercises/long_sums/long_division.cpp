// Guided long division of a three-digit number by a one-digit number, with a remainder,
// on the `Level2` work sheet. Seven asked steps (D0 to D6: a quotient digit, its product,
// the remainder, twice, then the last quotient digit) and a closing step D7 that shows the
// quotient and the remainder. Each step writes the previous step's answer into the sheet
// when it runs; the tens and units digits of the dividend visibly drop into the working
// (`TweenDigit`). After D7 a 10000 ms pause leads to the next division, or the screen is
// finished after its last one.
//
// Cells by list position: `langl1` L11 L12 L13 (dividend) L14 (divisor); `langl2` L21 L22
// L23 (quotient) res; `langl3` L31..L33; `langl4` L41..L43; `langl5` L51..L53; `langl6`
// L61..L63.
#include <array>

#include "exercises/common/answers.h"
#include "exercises/common/feedback.h"
#include "exercises/families.h"
#include "exercises/long_sums/step_protocol.h"
#include "stage/tween.h"

namespace tapsums {

namespace {

using namespace long_sums;

constexpr std::int64_t kDropMs = 2000;

// The sheet's cells by work row, as the lists `langl1`..`langl6` hold them.
constexpr std::array<std::array<const char*, 4>, 6> kCells = {{
    {"L11", "L12", "L13", "L14"},
    {"L21", "L22", "L23", "res"},
    {"L31", "L32", "L33", nullptr},
    {"L41", "L42", "L43", nullptr},
    {"L51", "L52", "L53", nullptr},
    {"L61", "L62", "L63", nullptr},
}};
// The moving digit and its text child.
constexpr const char* kTweenDigit = "TweenDigit";
constexpr const char* kTweenText = "L12";

class LongDivision : public Exercise {
public:
    LongDivision(const ScreenRow& row, AppRoot& root) : r_(root) {
        const std::string prefix = row.instance.rfind("Woord", 0) == 0 ? "Woord" : "";
        handler_[0] = prefix + "LangDeelnumberclick";
        for (int k = 1; k <= 6; ++k) handler_[std::size_t(k)] = prefix + "LangDeel" + std::to_string(k) + "numberclick";
    }

    void generate() override { LangDeel(); }

private:
    // Cell `column` (from 1) of work row `row` (1 to 6).
    Element& L(int row, int column) {
        const std::array<std::vector<Handle>*, 6> rows = {&r_.langl1, &r_.langl2, &r_.langl3,
                                                          &r_.langl4, &r_.langl5, &r_.langl6};
        return cell(*rows[std::size_t(row - 1)], std::size_t(column - 1));
    }
    Element& res() { return cell(r_.langl2, 3); }
    std::string t(int row, int column) { return text_of(L(row, column)); }
    void dividend_dim() { L(1, 1).alpha = L(1, 2).alpha = L(1, 3).alpha = kDimmed; }

    inline static const Bilingual kAsk{"Wat is die anwoord vir die vraagteken (?)",
                                       "What is the answer for the question mark (?)"};
    inline static const Bilingual kWhatIs{"Wat is ", "What is "};

    using Handler = void (LongDivision::*)(Element&);
    // Hint, right answer and tiles, then the step's own handler on the tiles.
    void ask(int step, const Bilingual& hint_text, long long right, Handler h) {
        hint(r_, hint_text);
        r_.tempnommer5 = deal_tiles(r_, right, TileLayout::Near);
        attach(r_.numbers1, handler_[std::size_t(step)], [this, h](Element& tile) { (this->*h)(tile); });
    }
    void on_right(Element& tile, int step, std::function<void()> then) {
        judge(r_, tile, handler_[std::size_t(step)], step == 6, {}, std::move(then));
    }

    // The digit in `source` drops to `target`'s height in its own column. The target
    // cell takes the digit at once but stays hidden until the digit lands.
    void bring_down(Element& source, Element& target) {
        r_.tweenx1 = source.x;
        r_.tweeny1 = source.y;
        r_.tweeny2 = int(target.y);
        auto made = r_.art().build_symbol(kTweenDigit, kTweenDigit);
        made->x = float(r_.tweenx1);
        made->y = float(r_.tweeny1);
        r_.art().part(*made, kTweenText).set_label_text(text_of(source));
        Element& moving = r_.level2.get()->add_child(std::move(made));
        Handle digit = moving.handle(), from = source.handle(), to = target.handle();
        Tween::start(r_.sched(), digit, TweenProperty::Y, r_.tweeny1, r_.tweeny2, kDropMs, ease_out_quint,
                     [this, digit, from, to] {
                         if (Element* d = digit.get()) {
                             d->alpha = kHidden;
                             d->parent()->remove_child(d);
                         }
                         if (Element* s = from.get())
                             if (Element* c = to.get()) write(*c, text_of(*s), kActive);
                     });
        write(target, text_of(source));
    }

    // D0: opens a division and asks the first quotient digit.
    void LangDeel() {
        scroll_to(r_, 0);
        Element& sheet = *r_.level2.get();
        const std::array<std::vector<Handle>*, 6> lists = {&r_.langl1, &r_.langl2, &r_.langl3,
                                                           &r_.langl4, &r_.langl5, &r_.langl6};
        for (std::size_t k = 0; k < lists.size(); ++k) {
            lists[k]->clear();
            for (const char* n : kCells[k])
                if (n) lists[k]->push_back(r_.art().part(sheet, n).handle());
        }
        for (auto* list : lists)
            for (auto& h : *list) write(*h.get(), "", kHidden);

        r_.tempnommer1 = double(r_.rnd().draw(1, 8));  // hundreds digit
        r_.tempnommer2 = double(r_.rnd().draw(1, 8));  // tens digit
        r_.tempnommer3 = double(r_.rnd().draw(1, 8));  // units digit
        r_.tempnommer4 = double(r_.rnd().draw(1, 8));  // divisor
        write(L(1, 1), static_cast<long long>(r_.tempnommer1), kActive);
        write(L(1, 2), static_cast<long long>(r_.tempnommer2), kDimmed);
        write(L(1, 3), static_cast<long long>(r_.tempnommer3), kDimmed);
        write(L(1, 4), static_cast<long long>(r_.tempnommer4), kActive);
        write(L(2, 1), "?", kActive);
        say(r_, kAsk);
        ask(0, Bilingual{"Hoeveel keer is ", "How many times is "} + t(1, 1) + Bilingual{" groter as ", " greater than "} +
                   t(1, 4) + " =??",
            times_in(value(L(1, 1)), value(L(1, 4))), &LongDivision::LangDeelnumberclick);
    }
    void LangDeelnumberclick(Element& tile) {
        on_right(tile, 0, [this] { LangDeel1(); });
    }

    // D1: the first product.
    void LangDeel1() {
        dividend_dim();
        L(1, 4).alpha = kActive;
        write(L(2, 1), previous_answer(r_), kActive);
        write(L(3, 1), "?", kActive);
        say(r_, kAsk);
        ask(1, kWhatIs + t(2, 1) + " X " + t(1, 4) + " =??", value(L(2, 1)) * value(L(1, 4)),
            &LongDivision::LangDeel1numberclick);
    }
    void LangDeel1numberclick(Element& tile) {
        on_right(tile, 1, [this] { LangDeel2(); });
    }

    // D2: the first remainder.
    void LangDeel2() {
        L(1, 1).alpha = kActive;
        L(1, 2).alpha = L(1, 3).alpha = L(1, 4).alpha = kDimmed;
        L(2, 1).alpha = kDimmed;
        write(L(3, 1), previous_answer(r_), kActive);
        write(L(4, 1), "?", kActive);
        say(r_, kAsk);
        ask(2, kWhatIs + t(1, 1) + " - " + t(3, 1) + " =??", value(L(1, 1)) - value(L(3, 1)),
            &LongDivision::LangDeel2numberclick);
    }
    void LangDeel2numberclick(Element& tile) {
        on_right(tile, 2, [this] { LangDeel3(); });
    }

    // D3: the tens digit comes down; the second quotient digit.
    void LangDeel3() {
        dividend_dim();
        L(1, 4).alpha = kActive;
        L(2, 1).alpha = kDimmed;
        write(L(4, 1), previous_answer(r_), kActive);
        bring_down(L(1, 2), L(4, 2));
        write(L(2, 2), "?", kActive);
        say(r_, kAsk);
        const long long x = joined(L(4, 1), L(4, 2));
        ask(3, Bilingual{"Hoeveel keer is ", "How many times is "} + dec(x) + Bilingual{" groter as ", " greater than "} +
                   t(1, 4) + " =??",
            times_in(x, value(L(1, 4))), &LongDivision::LangDeel3numberclick);
    }
    void LangDeel3numberclick(Element& tile) {
        on_right(tile, 3, [this] { LangDeel4(); });
    }

    // D4: the second product, asked as one number over two cells.
    void LangDeel4() {
        dividend_dim();
        L(1, 4).alpha = kActive;
        write(L(2, 2), previous_answer(r_), kActive);
        L(4, 1).alpha = L(4, 2).alpha = kDimmed;
        write(L(5, 1), "?", kActive);
        write(L(5, 2), "?", kActive);
        say(r_, kAsk);
        ask(4, kWhatIs + t(2, 2) + " X " + t(1, 4) + " =??", value(L(2, 2)) * value(L(1, 4)),
            &LongDivision::LangDeel4numberclick);
    }
    void LangDeel4numberclick(Element& tile) {
        on_right(tile, 4, [this] { LangDeel5(); });
    }

    // D5: the second remainder; its question stands in the message line itself.
    void LangDeel5() {
        scroll_to(r_, 100);
        dividend_dim();
        L(1, 4).alpha = kDimmed;
        L(2, 2).alpha = kDimmed;
        L(3, 1).alpha = kDimmed;
        L(4, 1).alpha = L(4, 2).alpha = kActive;
        const long long p2 = previous_answer(r_);
        write(L(5, 1), p2 / 10, kActive);
        write(L(5, 2), p2 % 10, kActive);
        const long long x = joined(L(4, 1), L(4, 2));
        const long long p = joined(L(5, 1), L(5, 2));
        const Bilingual question = kWhatIs + dec(x) + " - " + dec(p) + " = ??";
        say(r_, question);
        ask(5, question, x - p, &LongDivision::LangDeel5numberclick);
    }
    void LangDeel5numberclick(Element& tile) {
        on_right(tile, 5, [this] { LangDeel6(); });
    }

    // D6: the units digit comes down; the last quotient digit. Its right answer counts
    // the division.
    void LangDeel6() {
        dividend_dim();
        L(1, 4).alpha = kActive;
        L(4, 1).alpha = L(4, 2).alpha = L(5, 1).alpha = L(5, 2).alpha = kDimmed;
        write(L(2, 3), "?", kActive);
        const long long r2 = previous_answer(r_);
        bring_down(L(1, 3), L(6, 3));
        write(L(6, 1), "0", kActive);
        write(L(6, 2), r2, kActive);
        say(r_, kAsk);
        const long long y = joined(L(6, 2), L(6, 3));
        ask(6, Bilingual{"Hoeveel keer is ", "How many times is "} + dec(y) + Bilingual{" groter as ", " greather than "} +
                   t(1, 4) + " =??",
            times_in(y, value(L(1, 4))), &LongDivision::LangDeel6numberclick);
    }
    void LangDeel6numberclick(Element& tile) {
        on_right(tile, 6, [this] { LangDeel7(); });
    }

    // D7: the quotient with its remainder; then the pause, or the end of the screen.
    void LangDeel7() {
        scroll_to(r_, 0);
        dividend_dim();
        L(1, 4).alpha = kActive;
        L(2, 1).alpha = L(2, 2).alpha = L(2, 3).alpha = res().alpha = kActive;
        L(6, 1).alpha = L(6, 2).alpha = L(6, 3).alpha = kDimmed;
        write(L(2, 3), previous_answer(r_));
        const std::string remainder = dec(joined(L(6, 2), L(6, 3)) % value(L(1, 4)));
        write(res(), (Bilingual{" Res ", " Remainder "} + remainder).in(r_.taal));
        const std::string result = dec(joined(L(2, 1), L(2, 2))) + t(2, 3) + text_of(res());
        say(r_, Bilingual{"Die antwoord is ", "The answer is "} + result);
        if (r_.number > r_.maxnumbers) {
            r_.FinishScreen();
            return;
        }
        LangDeelBegin();
    }

    void LangDeelBegin() {
        rest_tiles(r_, kPauseMs, [this] { LangDeel(); });
    }

    AppRoot& r_;
    std::array<std::string, 7> handler_;
};

}  // namespace

std::vector<BuiltType> long_division_builds() {
    BuiltType sheet{"Level2", {}, {}};
    for (const auto& row : kCells)
        for (const char* n : row)
            if (n) sheet.texts.push_back(n);
    return {sheet, BuiltType{kTweenDigit, {}, {kTweenText}}};
}

std::unique_ptr<Exercise> make_long_division(const ScreenRow& row, AppRoot& root) {
    return std::make_unique<LongDivision>(row, root);
}

}  // namespace tapsums
