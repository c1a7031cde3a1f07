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
#include <stdexcept>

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

// The types it builds: the sheet, built by the screen's set-up, with every cell, and the
// moving digit.
std::vector<BuiltType> built() {
    BuiltType sheet{kDivisionSheet, {}, {}};
    for (const auto& row : kCells)
        for (const char* n : row)
            if (n) sheet.texts.push_back(n);
    return {sheet, BuiltType{kTweenDigit, {}, {kTweenText}}};
}

struct DivisionSlots : StepSlots {
    Builds sheet{*this, built()};
};

// The answer handlers of D0 to D6; the Multiply and Divide screen's bear the word `Woord`.
std::vector<std::string> handler_names(const ScreenRow& row) {
    const std::string prefix = row.instance.rfind("Woord", 0) == 0 ? "Woord" : "";
    std::vector<std::string> out = {prefix + "LangDeelnumberclick"};
    for (int k = 1; k <= 6; ++k) out.push_back(prefix + "LangDeel" + std::to_string(k) + "numberclick");
    return out;
}

class LongDivision : public LongSum {
public:
    using Names = DivisionSlots;
    LongDivision(const ScreenRow& row, AppRoot& root) : LongSum(root, handler_names(row), false, &root.tempnommer5) {}

private:
    StepSlots& names() override { return n_; }

    // Cell `column` (from 1) of work row `row` (1 to 6).
    Element& L(int row, int column) { return cell(*rows()[std::size_t(row - 1)], std::size_t(column - 1)); }
    std::array<std::vector<Handle>*, 6> rows() {
        return {&r_.langl1, &r_.langl2, &r_.langl3, &r_.langl4, &r_.langl5, &r_.langl6};
    }
    Element& res() { return cell(r_.langl2, 3); }
    std::string t(int row, int column) { return text_of(L(row, column)); }
    void dividend_dim() { L(1, 1).alpha = L(1, 2).alpha = L(1, 3).alpha = kDimmed; }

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

    // How many times the divisor goes into `x`: a quotient digit.
    Asked times_in_divisor(long long x, const char* greater_en) {
        return {kAsk,
                Bilingual{"Hoeveel keer is ", "How many times is "} + dec(x) + Bilingual{" groter as ", greater_en} +
                    t(1, 4) + " =??",
                times_in(x, value(L(1, 4)))};
    }
    // A quotient digit times the divisor.
    Asked times_divisor(Element& digit) {
        return {kAsk, kWhatIs + text_of(digit) + " X " + t(1, 4) + " =??", value(digit) * value(L(1, 4))};
    }

    // Lists the current sheet's cells, hides and empties them, and draws the dividend's
    // digits and the divisor.
    void open() override {
        scroll_to(r_, 0);
        Element& sheet = *r_.level2.get();
        const auto lists = rows();
        for (std::size_t k = 0; k < lists.size(); ++k) {
            lists[k]->clear();
            for (const char* n : kCells[k])
                if (n) lists[k]->push_back(r_.art().part(sheet, n).handle());
        }
        for (auto* list : lists)
            for (auto& h : *list) write(*h.get(), "", kHidden);
        // The hundreds, tens and units digits, then the divisor.
        draw_digits(r_);
    }

    // The asked steps D0 to D6, in order.
    Asked step(std::size_t s) override {
        switch (s) {
            case 0: return D0();
            case 1: return D1();
            case 2: return D2();
            case 3: return D3();
            case 4: return D4();
            case 5: return D5();
            case 6: return D6();
        }
        throw std::logic_error("long division: no step " + std::to_string(s));
    }

    // D0: the first quotient digit.
    Asked D0() {
        write(L(1, 1), static_cast<long long>(r_.tempnommer1), kActive);
        write(L(1, 2), static_cast<long long>(r_.tempnommer2), kDimmed);
        write(L(1, 3), static_cast<long long>(r_.tempnommer3), kDimmed);
        write(L(1, 4), static_cast<long long>(r_.tempnommer4), kActive);
        write(L(2, 1), "?", kActive);
        return times_in_divisor(value(L(1, 1)), " greater than ");
    }

    // D1: the first product.
    Asked D1() {
        dividend_dim();
        L(1, 4).alpha = kActive;
        write(L(2, 1), previous_answer(r_), kActive);
        write(L(3, 1), "?", kActive);
        return times_divisor(L(2, 1));
    }

    // D2: the first remainder.
    Asked D2() {
        L(1, 1).alpha = kActive;
        L(1, 2).alpha = L(1, 3).alpha = L(1, 4).alpha = kDimmed;
        L(2, 1).alpha = kDimmed;
        write(L(3, 1), previous_answer(r_), kActive);
        write(L(4, 1), "?", kActive);
        return {kAsk, kWhatIs + t(1, 1) + " - " + t(3, 1) + " =??", value(L(1, 1)) - value(L(3, 1))};
    }

    // D3: the tens digit comes down; the second quotient digit.
    Asked D3() {
        dividend_dim();
        L(1, 4).alpha = kActive;
        L(2, 1).alpha = kDimmed;
        write(L(4, 1), previous_answer(r_), kActive);
        bring_down(L(1, 2), L(4, 2));
        write(L(2, 2), "?", kActive);
        return times_in_divisor(joined(L(4, 1), L(4, 2)), " greater than ");
    }

    // D4: the second product, asked as one number over two cells.
    Asked D4() {
        dividend_dim();
        L(1, 4).alpha = kActive;
        write(L(2, 2), previous_answer(r_), kActive);
        L(4, 1).alpha = L(4, 2).alpha = kDimmed;
        write(L(5, 1), "?", kActive);
        write(L(5, 2), "?", kActive);
        return times_divisor(L(2, 2));
    }

    // D5: the second remainder; its question stands in the message line itself.
    Asked D5() {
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
        return {question, question, x - p};
    }

    // D6: the units digit comes down; the last quotient digit. Its right answer counts
    // the division.
    Asked D6() {
        dividend_dim();
        L(1, 4).alpha = kActive;
        L(4, 1).alpha = L(4, 2).alpha = L(5, 1).alpha = L(5, 2).alpha = kDimmed;
        write(L(2, 3), "?", kActive);
        const long long r2 = previous_answer(r_);
        bring_down(L(1, 3), L(6, 3));
        write(L(6, 1), "0", kActive);
        write(L(6, 2), r2, kActive);
        return times_in_divisor(joined(L(6, 2), L(6, 3)), " greather than ");
    }

    // D7: the quotient with its remainder; then the pause, or the end of the screen.
    void close() override {
        scroll_to(r_, 0);
        dividend_dim();
        L(1, 4).alpha = kActive;
        L(2, 1).alpha = L(2, 2).alpha = L(2, 3).alpha = res().alpha = kActive;
        L(6, 1).alpha = L(6, 2).alpha = L(6, 3).alpha = kDimmed;
        write(L(2, 3), previous_answer(r_));
        const std::string remainder = dec(joined(L(6, 2), L(6, 3)) % value(L(1, 4)));
        write(res(), (Bilingual{" Res ", " Remainder "} + remainder).in(r_.taal));
        const std::string result = dec(joined(L(2, 1), L(2, 2))) + t(2, 3) + text_of(res());
        say(Bilingual{"Die antwoord is ", "The answer is "} + result);
        if (r_.number > r_.maxnumbers) {
            r_.FinishScreen();
            return;
        }
        pause_then_next();
    }

    DivisionSlots n_;
};

}  // namespace

const FamilyDef long_division_family = family_of<LongDivision>();

}  // namespace tapsums
