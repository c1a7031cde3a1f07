// Guided long multiplication of two two-digit numbers on the `Level1` work sheet: thirteen
// steps, six that build the two partial products digit by digit and seven that add them
// column by column. Each step asks one number on the three tiles; its right tap writes
// what was found into the sheet and, 2000 ms later, the next step asks. After a sum the
// product stands in the message line for a 10000 ms pause, then a new sum opens on the
// same sheet; after the screen's last sum the screen is finished at once.
//
// Sheet rows (lists index 0 = units column): digit rows 1 to 4 in `langl1`..`langl4`
// (the factors, then the two partial products), the result in `langl5`, the carry rows
// above digit rows 1 to 4 in `langs1`..`langs4`.
#include <array>

#include "exercises/common/answers.h"
#include "exercises/common/feedback.h"
#include "exercises/families.h"
#include "exercises/long_sums/step_protocol.h"

namespace tapsums {

namespace {

using namespace long_sums;

// The sheet's cells by row: digit rows 1 to 5 (`l11`.., the result row five wide), then
// carry rows 1 to 4 (`s11`..); index 0 is the units column.
std::vector<std::vector<std::string>> sheet_rows() {
    std::vector<std::vector<std::string>> out;
    for (int row = 1; row <= 5; ++row) {
        out.emplace_back();
        for (int c = 1; c <= (row == 5 ? 5 : 4); ++c) out.back().push_back("l" + std::to_string(row * 10 + c));
    }
    for (int row = 1; row <= 4; ++row) {
        out.emplace_back();
        for (int c = 1; c <= 4; ++c) out.back().push_back("s" + std::to_string(row * 10 + c));
    }
    return out;
}

class LongMultiplication : public Exercise {
public:
    LongMultiplication(const ScreenRow& row, AppRoot& root) : r_(root) {
        // The Test screen's names; the Multiply and Divide screen's bear its own words.
        const bool woord = row.instance.rfind("Woord", 0) == 0;
        const std::string part = woord ? "MaalSomMaal" : "MaalSom";
        const std::string sum = woord ? "MaalSomOptel" : "MaalOptelSom";
        const std::array<std::string, 13> steps = {
            part,           part + "Carry", part + "1",     part + "2", part + "2Carry", part + "3", sum + "1",
            sum + "1Carry", sum + "2",      sum + "2Carry", sum + "3",  sum + "3Carry",  sum + "4"};
        for (std::size_t k = 0; k < steps.size(); ++k) handler_[k] = steps[k] + "numberclick";
    }

    void generate() override { LangMaal(); }

private:
    // ---- cells ----
    Element& l(int row, int column) { return cell(*digit_rows()[std::size_t(row - 1)], std::size_t(column - 1)); }
    Element& s(int row, int column) { return cell(*carry_rows()[std::size_t(row - 1)], std::size_t(column - 1)); }
    std::array<std::vector<Handle>*, 5> digit_rows() {
        return {&r_.langl1, &r_.langl2, &r_.langl3, &r_.langl4, &r_.langl5};
    }
    std::array<std::vector<Handle>*, 4> carry_rows() { return {&r_.langs1, &r_.langs2, &r_.langs3, &r_.langs4}; }
    std::string t(int row, int column) { return text_of(l(row, column)); }

    // Dims every cell of digit rows 1 to 4 and of the carry rows; the result row stays.
    void dim_all() {
        for (int row = 1; row <= 4; ++row)
            for (int c = 1; c <= 4; ++c) l(row, c).alpha = s(row, c).alpha = kDimmed;
    }

    // Message, hint, right answer and tiles, then this step's handler alone on the tiles.
    using Handler = void (LongMultiplication::*)(Element&);
    void ask(int step, const Bilingual& message, const Bilingual& hint_text, long long right, TileLayout set, Handler h) {
        say(r_, message);
        hint(r_, hint_text);
        deal_tiles(r_, right, set);
        MaalRemoveEvents();
        attach(r_.numbers1, handler_[std::size_t(step - 1)], [this, h](Element& tile) { (this->*h)(tile); });
    }
    void on_right(Element& tile, int step, const std::function<void()>& at_once, std::function<void()> then) {
        judge(r_, tile, handler_[std::size_t(step - 1)], step == 13, at_once, std::move(then));
    }

    inline static const Bilingual kAsk{"Wat is die anwoord vir die vraagteken (?)",
                                       "What is the answer for the question mark (?)"};
    inline static const Bilingual kColumnAsk{"Gee die regte antwoord vir die vraagteken.", kAsk.en};
    inline static const Bilingual kWhatIs{"Wat is ", "What is "};

    // ---- opening and the partial products ----

    // Opens a sum on the current sheet, then asks units times units.
    void LangMaal() {
        scroll_to(r_, 0);
        Element& sheet = *r_.level1.get();
        auto rows = digit_rows();
        auto carries = carry_rows();
        const auto names = sheet_rows();
        for (auto* list : rows) list->clear();
        for (auto* list : carries) list->clear();
        for (std::size_t k = 0; k < names.size(); ++k)
            for (const auto& n : names[k])
                (k < rows.size() ? rows[k] : carries[k - rows.size()])->push_back(r_.art().part(sheet, n).handle());
        for (auto* list : rows)
            for (auto& h : *list) write(*h.get(), list == &r_.langl5 ? "0" : "", kHidden);
        for (auto* list : carries)
            for (auto& h : *list) write(*h.get(), "", kHidden);

        r_.tempnommer1 = double(r_.rnd().draw(1, 8));  // first factor's units digit
        r_.tempnommer2 = double(r_.rnd().draw(1, 8));  // its tens digit
        r_.tempnommer3 = double(r_.rnd().draw(1, 8));  // second factor's units digit
        r_.tempnommer4 = double(r_.rnd().draw(1, 8));  // its tens digit
        write(l(1, 1), static_cast<long long>(r_.tempnommer1));
        write(l(1, 2), static_cast<long long>(r_.tempnommer2));
        write(l(2, 1), static_cast<long long>(r_.tempnommer3));
        write(l(2, 2), static_cast<long long>(r_.tempnommer4));

        l(1, 1).alpha = kActive;
        l(1, 2).alpha = kDimmed;
        l(2, 1).alpha = kActive;
        l(2, 2).alpha = kDimmed;
        write(l(3, 1), "?", kActive);
        ask(1, kAsk, kWhatIs + t(1, 1) + " X " + t(2, 1) + " =??", value(l(1, 1)) * value(l(2, 1)), TileLayout::Near,
            &LongMultiplication::MaalSomnumberclick);
    }
    void MaalSomnumberclick(Element& tile) {
        on_right(tile, 1, {}, [this] { MaalSomCarry(); });
    }

    // The carry of units times units.
    void MaalSomCarry() {
        const long long p1 = previous_answer(r_);
        s(1, 2).alpha = kActive;
        write(l(3, 1), p1 % 10);
        write(s(1, 2), "?");
        const std::string h = "Is " + t(1, 1) + " X " + t(2, 1) + " >9";
        ask(2, {"Hoeveel dra ons oor na die twee syfer?", "How much do we carry over to the second digit?."}, {h, h},
            p1 / 10, TileLayout::Zero, &LongMultiplication::MaalSomCarrynumberclick);
    }
    void MaalSomCarrynumberclick(Element& tile) {
        on_right(tile, 2, [this] { write(s(1, 2), previous_answer(r_)); }, [this] { MaalSom1(); });
    }

    // The carry plus tens times units.
    void MaalSom1() {
        l(1, 1).alpha = kDimmed;
        l(2, 1).alpha = kActive;
        l(3, 1).alpha = kDimmed;
        l(1, 2).alpha = kActive;
        write(l(3, 2), "?", kActive);
        l(2, 2).alpha = kHidden;
        s(1, 2).alpha = kActive;
        ask(3, kAsk, kWhatIs + text_of(s(1, 2)) + " + " + t(1, 2) + " X " + t(2, 1) + " =??",
            value(s(1, 2)) + value(l(1, 2)) * value(l(2, 1)), TileLayout::Near, &LongMultiplication::MaalSom1numberclick);
    }
    void MaalSom1numberclick(Element& tile) {
        on_right(tile, 3, {}, [this] {
            const long long q1 = previous_answer(r_);
            write(l(3, 2), q1 % 10);
            if (q1 >= 10) write(l(3, 3), q1 / 10, kActive);
            l(3, 1).alpha = kActive;
            MaalSom2();
        });
    }

    // Units times tens: the second partial product begins with its placeholder 0.
    void MaalSom2() {
        l(1, 1).alpha = kActive;
        l(2, 1).alpha = kDimmed;
        l(2, 2).alpha = kActive;
        l(1, 2).alpha = kDimmed;
        for (int c = 1; c <= 3; ++c) l(3, c).alpha = kDimmed;
        write(s(1, 2), "", kDimmed);
        write(l(4, 1), "0", kActive);
        write(l(4, 2), "?", kActive);
        ask(4, kAsk, kWhatIs + t(1, 1) + " X " + t(2, 2) + " =??", value(l(1, 1)) * value(l(2, 2)), TileLayout::Near,
            &LongMultiplication::MaalSom2numberclick);
    }
    void MaalSom2numberclick(Element& tile) {
        on_right(tile, 4, {}, [this] { MaalSom2Carry(); });
    }

    // The carry of units times tens.
    void MaalSom2Carry() {
        const long long p2 = previous_answer(r_);
        s(1, 2).alpha = kActive;
        write(l(4, 2), p2 % 10);
        write(s(1, 2), "?");
        const std::string h = "Is " + t(1, 1) + " X " + t(2, 2) + " >9";
        ask(5, {"Hoeveel dra ons oor na die twee syfer?", "How much do we carry over to the second digit?"}, {h, h},
            p2 / 10, TileLayout::Zero, &LongMultiplication::MaalSom2Carrynumberclick);
    }
    void MaalSom2Carrynumberclick(Element& tile) {
        on_right(tile, 5, [this] { write(s(1, 2), previous_answer(r_)); }, [this] { MaalSom3(); });
    }

    // The carry plus tens times tens.
    void MaalSom3() {
        l(1, 1).alpha = kDimmed;
        l(2, 1).alpha = kDimmed;
        l(2, 2).alpha = kActive;
        l(3, 1).alpha = kDimmed;
        l(1, 2).alpha = kActive;
        write(l(4, 3), "?", kActive);
        s(1, 2).alpha = kActive;
        l(4, 1).alpha = l(4, 2).alpha = kActive;
        ask(6, kAsk, kWhatIs + text_of(s(1, 2)) + " + " + t(1, 2) + " X " + t(2, 2) + " =??",
            value(s(1, 2)) + value(l(1, 2)) * value(l(2, 2)), TileLayout::Near, &LongMultiplication::MaalSom3numberclick);
    }
    void MaalSom3numberclick(Element& tile) {
        on_right(tile, 6, {}, [this] {
            const long long q2 = previous_answer(r_);
            write(l(4, 3), q2 % 10);
            if (q2 >= 10) write(l(4, 4), q2 / 10, kActive);
            l(4, 1).alpha = l(4, 2).alpha = kActive;
            MaalOptelSom1();
        });
    }

    // ---- the column sum of the two partial products ----

    // Asks the sum of column `c` (1 = units) with its incoming carry.
    void column_sum(int c, Handler h) {
        scroll_to(r_, 100);
        dim_all();
        if (c > 1) s(3, c).alpha = kActive;
        l(3, c).alpha = l(4, c).alpha = kActive;
        write(l(5, c), "?", kActive);
        if (c >= 3 && t(3, c).empty()) write(l(3, c), "0");
        // An empty cell of the second partial product counts as 0, in the hint as well.
        auto shown = [](const std::string& v) { return v.empty() ? std::string("0") : v; };
        std::string terms = shown(t(3, c)) + " + " + shown(t(4, c)) + " =??";
        long long right = value(l(3, c)) + value(l(4, c));
        if (c > 1) {
            terms = text_of(s(3, c)) + " + " + terms;
            right += value(s(3, c));
        }
        ask(5 + 2 * c, kColumnAsk, kWhatIs + terms, right, TileLayout::Near, h);
    }

    // Writes column `c`'s digit and asks its carry into the next column.
    void column_carry(int c, const Bilingual& message, Handler h) {
        const long long sum = previous_answer(r_);
        write(s(3, c + 1), "?", kActive);
        write(l(5, c), sum % 10);
        // The carry is taken from 10 on, and the incoming carry is part of the column.
        std::string terms = t(3, c) + " + " + t(4, c);
        if (c > 1) terms = text_of(s(3, c)) + " + " + terms;
        const std::string h_text = "Is " + terms + (c == 2 ? " >9??" : " >9");
        ask(6 + 2 * c, message, {h_text, h_text}, sum / 10, TileLayout::Rising, h);
    }
    std::function<void()> carry_written(int c) {
        return [this, c] { write(s(3, c + 1), previous_answer(r_)); };
    }

    void MaalOptelSom1() { column_sum(1, &LongMultiplication::MaalOptelSom1numberclick); }
    void MaalOptelSom1numberclick(Element& tile) {
        on_right(tile, 7, {}, [this] { MaalOptelSom1Carry(); });
    }
    void MaalOptelSom1Carry() {
        column_carry(1, {"Hoeveel dra ons oor na die tweede syfer.", "How much do we carry over to the second digit?"},
                     &LongMultiplication::MaalOptelSom1Carrynumberclick);
    }
    void MaalOptelSom1Carrynumberclick(Element& tile) {
        on_right(tile, 8, carry_written(1), [this] { MaalOptelSom2(); });
    }
    void MaalOptelSom2() { column_sum(2, &LongMultiplication::MaalOptelSom2numberclick); }
    void MaalOptelSom2numberclick(Element& tile) {
        on_right(tile, 9, {}, [this] { MaalOptelSom2Carry(); });
    }
    void MaalOptelSom2Carry() {
        column_carry(2, {"Hoeveel dra ons oor na die derde syfer?", "How much do we carry over to the third digit?"},
                     &LongMultiplication::MaalOptelSom2Carrynumberclick);
    }
    void MaalOptelSom2Carrynumberclick(Element& tile) {
        on_right(tile, 10, carry_written(2), [this] { MaalOptelSom3(); });
    }
    void MaalOptelSom3() { column_sum(3, &LongMultiplication::MaalOptelSom3numberclick); }
    void MaalOptelSom3numberclick(Element& tile) {
        on_right(tile, 11, {}, [this] { MaalOptelSom3Carry(); });
    }
    void MaalOptelSom3Carry() {
        column_carry(3, {"Hoeveel dra ons oor na die vierde syfer.", "How much do we carry over to the fourth digit?"},
                     &LongMultiplication::MaalOptelSom3Carrynumberclick);
    }
    void MaalOptelSom3Carrynumberclick(Element& tile) {
        on_right(tile, 12, carry_written(3), [this] { MaalOptelSom4(); });
    }
    void MaalOptelSom4() { column_sum(4, &LongMultiplication::MaalOptelSom4numberclick); }

    // Ends the sum: counts it, writes the thousands digit, then shows the product and
    // pauses, or finishes the screen after its last sum.
    void MaalOptelSom4numberclick(Element& tile) {
        on_right(tile, 13, {}, [this] {
            write(l(5, 4), previous_answer(r_));
            if (r_.number > r_.maxnumbers) {
                r_.FinishScreen();
                return;
            }
            std::string digits;
            for (int c = 5; c >= 1; --c) digits += t(5, c);
            const std::string product = dec(std::stoll(digits));
            say(r_, Bilingual{"Die antwoord is ", "The answer is "} + product);
            LangmaalBegin();
        });
    }

    // Takes every handler of the chain off the tiles.
    void MaalRemoveEvents() {
        detach(r_.numbers1, handler_);
    }

    void LangmaalBegin() {
        rest_tiles(r_, kPauseMs, [this] { LangMaal(); });
    }

    AppRoot& r_;
    std::array<std::string, 13> handler_;
};

}  // namespace

std::vector<BuiltType> long_multiplication_builds() {
    BuiltType sheet{"Level1", {}, {}};
    for (const auto& row : sheet_rows()) sheet.texts.insert(sheet.texts.end(), row.begin(), row.end());
    return {sheet};
}

std::unique_ptr<Exercise> make_long_multiplication(const ScreenRow& row, AppRoot& root) {
    return std::make_unique<LongMultiplication>(row, root);
}

}  // namespace tapsums
