// Helpers for the number-sense tests: the draws that force a question, the right tile of
// the question shown, and a chi-square check of observed counts against exact chances.
#pragma once

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "support/harness.h"

namespace tapsums::test {

// The scripted r for each (value, a, n) of a whole-number draw a + round(r * n).
struct Draw {
    long long v, a, n;
};
inline void force(Harness& h, std::initializer_list<Draw> ds) {
    for (auto d : ds) h.draws({draw_for(d.v, d.a, d.n)});
}

inline std::string tile_text(Harness& h, std::size_t k) { return h.root().numbers1.at(k)->label_text(); }
inline std::vector<std::string> tile_texts(Harness& h) {
    std::vector<std::string> out;
    for (auto& t : h.root().numbers1) out.push_back(t->label_text());
    return out;
}

// The screens whose answer is the number in antwoord1; the others compare santwoord.
inline bool answers_by_number(const AppRoot& r) {
    const ScreenRow* row = r.current_row();
    return row && (row->family == Family::Rounding || row->family == Family::NumberPatterns ||
                   row->family == Family::StepPatterns);
}

// Position in numbers1 of the first tile that the question's answer test calls right, or -1.
inline int right_position(Harness& h) {
    AppRoot& r = h.root();
    for (std::size_t k = 0; k < r.numbers1.size(); ++k) {
        const std::string t = r.numbers1[k]->label_text();
        if (answers_by_number(r) ? (r.antwoord1 && shortest_decimal(*r.antwoord1) == t) : answer_equals(r.santwoord, t))
            return int(k);
    }
    return -1;
}

inline std::string right_tile(Harness& h) {
    const int k = right_position(h);
    if (k < 0) throw std::runtime_error("no right tile on " + h.root().current_screen());
    return h.root().numbers1[std::size_t(k)]->name;
}
inline std::string wrong_tile(Harness& h) {
    const int k = right_position(h);
    for (std::size_t n = 0; n < h.root().numbers1.size(); ++n)
        if (int(n) != k) return h.root().numbers1[n]->name;
    throw std::runtime_error("no wrong tile");
}

// Chi-square of the counts against the chances (which sum to 1). The bound is the
// 1 - 3e-5 quantile (Wilson-Hilferty, z = 4): a sound generator fails it once in ~30000
// seeds, while a wrong chance of a few percent fails it at the sample sizes used here.
inline ::testing::AssertionResult matches_chances(const std::map<long long, long long>& counts,
                                                  const std::map<long long, double>& chances) {
    long long total = 0;
    for (auto& [v, c] : counts) {
        total += c;
        if (!chances.count(v)) return ::testing::AssertionFailure() << "value " << v << " has no chance";
    }
    double chi2 = 0;
    for (auto& [v, p] : chances) {
        const double e = p * double(total);
        if (e < 5) return ::testing::AssertionFailure() << "too few samples for value " << v;
        const auto it = counts.find(v);
        const double o = it == counts.end() ? 0 : double(it->second);
        chi2 += (o - e) * (o - e) / e;
    }
    const double k = double(chances.size() - 1);
    const double z = 4, c = 2 / (9 * k);
    const double bound = k * std::pow(1 - c + z * std::sqrt(c), 3);
    if (chi2 <= bound) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "chi-square " << chi2 << " above " << bound << " (" << total << " samples)";
}

// Chances of a + round(r * n) for r uniform in [0, 1): both ends half the weight.
inline std::map<long long, double> ends_half(long long a, long long n) {
    std::map<long long, double> out;
    for (long long v = a; v <= a + n; ++v) out[v] = (v == a || v == a + n ? 0.5 : 1.0) / double(n);
    return out;
}

}  // namespace tapsums::test
