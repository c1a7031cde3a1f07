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

// The types it builds: the sheet, built by the screen's set-up, with every cell.
std::vector<BuiltType> built() {
    BuiltType sheet{kMultiplicationSheet, {}, {}};
    for (const auto& row : sheet_rows()) sheet.texts.insert(sheet.texts.end(), row.begin(), row.end());
    return {sheet};
}

struct MultiplicationSlots : StepSlots {
    Builds sheet{*this, built()};
};

const Bilingual kColumnAsk{"Gee die regte antwoord vir die vraagteken.", kAsk.en};

// The kinds of step. A partial-product step works with digit `at` of the second factor
// (1 units, 2 tens), whose product with the first factor is digit row 2 + at; a
// column-sum step with column `at` (1 = units).
enum class Kind {
    Product,       // the first factor's units digit times the digit
    ProductCarry,  // the carry of that product
    CarryProduct,  // the carry plus the first factor's tens digit times the digit
    Column,        // the column's sum with its incoming carry
    ColumnCarry,   // the carry into the next column
};

struct Step {
    Kind kind;
    int at;
    const char* name;  // after the chain's word: the Test screen's `MaalSom` + "Carry" is `MaalSomCarry`
    Bilingual message;
};

const Step kSteps[] = {
    {Kind::Product, 1, "", kAsk},
    {Kind::ProductCarry, 1, "Carry",
     {"Hoeveel dra ons oor na die twee syfer?", "How much do we carry over to the second digit?."}},
    {Kind::CarryProduct, 1, "1", kAsk},
    {Kind::Product, 2, "2", kAsk},
    {Kind::ProductCarry, 2, "2Carry",
     {"Hoeveel dra ons oor na die twee syfer?", "How much do we carry over to the second digit?"}},
    {Kind::CarryProduct, 2, "3", kAsk},
    {Kind::Column, 1, "1", kColumnAsk},
    {Kind::ColumnCarry, 1, "1Carry",
     {"Hoeveel dra ons oor na die tweede syfer.", "How much do we carry over to the second digit?"}},
    {Kind::Column, 2, "2", kColumnAsk},
    {Kind::ColumnCarry, 2, "2Carry",
     {"Hoeveel dra ons oor na die derde syfer?", "How much do we carry over to the third digit?"}},
    {Kind::Column, 3, "3", kColumnAsk},
    {Kind::ColumnCarry, 3, "3Carry",
     {"Hoeveel dra ons oor na die vierde syfer.", "How much do we carry over to the fourth digit?"}},
    {Kind::Column, 4, "4", kColumnAsk},
};

bool of_column_sum(Kind k) { return k == Kind::Column || k == Kind::ColumnCarry; }

// The answer handlers: the Test screen's chain is named `MaalSom` (partial products) and
// `MaalOptelSom` (column sum); the Multiply and Divide screen's `MaalSomMaal` and
// `MaalSomOptel`.
std::vector<std::string> handler_names(const ScreenRow& row) {
    const bool woord = row.instance.rfind("Woord", 0) == 0;
    std::vector<std::string> out;
    for (const Step& s : kSteps)
        out.push_back(std::string(of_column_sum(s.kind) ? (woord ? "MaalSomOptel" : "MaalOptelSom")
                                                        : (woord ? "MaalSomMaal" : "MaalSom")) +
                      s.name + "numberclick");
    return out;
}

class LongMultiplication : public LongSum {
public:
    using Names = MultiplicationSlots;
    LongMultiplication(const ScreenRow& row, AppRoot& root) : LongSum(root, handler_names(row), true, nullptr) {}

private:
    StepSlots& names() override { return n_; }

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

    // Lists the current sheet's cells, hides and empties them (the result row shows
    // "0"), and draws the factors' digits into the first two rows.
    void open() override {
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

        // The first factor's units and tens digit, then the second factor's.
        draw_digits(r_);
        write(l(1, 1), static_cast<long long>(r_.tempnommer1));
        write(l(1, 2), static_cast<long long>(r_.tempnommer2));
        write(l(2, 1), static_cast<long long>(r_.tempnommer3));
        write(l(2, 2), static_cast<long long>(r_.tempnommer4));
    }

    Asked step(std::size_t k) override {
        const Step& st = kSteps[k];
        switch (st.kind) {
            case Kind::Product: return product(st.at);
            case Kind::ProductCarry: return product_carry(st.at, st.message);
            case Kind::CarryProduct: return carry_product(st.at);
            case Kind::Column: return column_sum(st.at);
            case Kind::ColumnCarry: return column_carry(st.at, st.message);
        }
        return {};
    }

    // ---- the partial products ----

    // The first factor's units digit times digit `at` of the second factor.
    Asked product(int at) {
        l(1, 1).alpha = kActive;
        l(1, 2).alpha = kDimmed;
        l(2, at).alpha = kActive;
        l(2, 3 - at).alpha = kDimmed;
        if (at == 2) {
            // The first partial product rests; the second begins with its placeholder 0.
            for (int c = 1; c <= 3; ++c) l(3, c).alpha = kDimmed;
            write(s(1, 2), "", kDimmed);
            write(l(4, 1), "0", kActive);
        }
        write(l(2 + at, at), "?", kActive);
        return {kAsk, kWhatIs + t(1, 1) + " X " + t(2, at) + " =??", value(l(1, 1)) * value(l(2, at))};
    }

    // The carry of that product; its units digit stands in the partial product.
    Asked product_carry(int at, const Bilingual& message) {
        const long long p = previous_answer(r_);
        write(l(2 + at, at), p % 10);
        write(s(1, 2), "?", kActive);
        const std::string h = "Is " + t(1, 1) + " X " + t(2, at) + " >9";
        return {message, {h, h}, p / 10, TileLayout::Zero};
    }

    // The carry plus the first factor's tens digit times digit `at`. While the first
    // partial product is built, the second factor shows only its units digit.
    Asked carry_product(int at) {
        l(1, 1).alpha = kDimmed;
        l(1, 2).alpha = kActive;
        l(2, at).alpha = kActive;
        l(2, 3 - at).alpha = at == 1 ? kHidden : kDimmed;
        l(3, 1).alpha = kDimmed;
        if (at == 2) l(4, 1).alpha = l(4, 2).alpha = kActive;
        s(1, 2).alpha = kActive;
        write(l(2 + at, 1 + at), "?", kActive);
        return {kAsk, kWhatIs + text_of(s(1, 2)) + " + " + t(1, 2) + " X " + t(2, at) + " =??",
                value(s(1, 2)) + value(l(1, 2)) * value(l(2, at))};
    }

    // ---- the column sum of the two partial products ----

    // The sum of column `c` with its incoming carry.
    Asked column_sum(int c) {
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
        return {kColumnAsk, kWhatIs + terms, right};
    }

    // Column `c`'s digit, and its carry into the next column.
    Asked column_carry(int c, const Bilingual& message) {
        const long long sum = previous_answer(r_);
        write(s(3, c + 1), "?", kActive);
        write(l(5, c), sum % 10);
        // The carry is taken from 10 on, and the incoming carry is part of the column.
        std::string terms = t(3, c) + " + " + t(4, c);
        if (c > 1) terms = text_of(s(3, c)) + " + " + terms;
        const std::string h = "Is " + terms + (c == 2 ? " >9??" : " >9");
        return {message, {h, h}, sum / 10, TileLayout::Rising};
    }

    // ---- the handlers' writes ----

    // A carry stands in its cell as soon as it is found.
    void on_right(std::size_t k) override {
        const Step& st = kSteps[k];
        if (st.kind == Kind::ProductCarry) write(s(1, 2), previous_answer(r_));
        if (st.kind == Kind::ColumnCarry) write(s(3, st.at + 1), previous_answer(r_));
    }

    // A partial product's last two digits, and the row shown whole again.
    void after(std::size_t k) override {
        const Step& st = kSteps[k];
        if (st.kind != Kind::CarryProduct) return;
        const int row = 2 + st.at;
        const long long q = previous_answer(r_);
        write(l(row, 1 + st.at), q % 10);
        if (q >= 10) write(l(row, 2 + st.at), q / 10, kActive);
        for (int c = 1; c <= st.at; ++c) l(row, c).alpha = kActive;
    }

    // Writes the thousands digit, then shows the product and pauses, or finishes the
    // screen after its last sum.
    void close() override {
        write(l(5, 4), previous_answer(r_));
        if (r_.number > r_.maxnumbers) {
            r_.FinishScreen();
            return;
        }
        std::string digits;
        for (int c = 5; c >= 1; --c) digits += t(5, c);
        say(Bilingual{"Die antwoord is ", "The answer is "} + dec(std::stoll(digits)));
        pause_then_next();
    }

    MultiplicationSlots n_;
};

}  // namespace

const FamilyDef long_multiplication_family = family_of<LongMultiplication>();

}  // namespace tapsums
