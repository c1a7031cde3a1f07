#include "stage/word_wrap.h"

#include <cctype>
#include <map>
#include <utility>

namespace tapsums {

namespace {

struct Word {
    std::size_t begin, end;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }
// Bytes of a multi-byte character count as letters.
bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80; }

class Paragraph {
public:
    Paragraph(std::string_view text, std::size_t b, std::size_t e, const MeasureText& measure)
        : text_(text), measure_(measure) {
        for (std::size_t p = b; p < e;) {
            while (p < e && text[p] == ' ') ++p;
            if (p == e) break;
            std::size_t q = p;
            while (q < e && text[q] != ' ') ++q;
            words_.push_back({p, q});
            p = q;
        }
        // held[k]: no break between word k - 1 and word k.
        held_.assign(words_.size(), false);
        for (std::size_t k = 1; k < words_.size(); ++k)
            if (!has(k, is_letter) && !has(k, is_digit)) held_[k] = true;
        for (std::size_t k = 1; k + 1 < words_.size(); ++k)
            if (is_number(k - 1) && is_number(k + 1) && chars(k) <= 3) held_[k] = held_[k + 1] = true;
    }

    bool empty() const { return words_.empty(); }
    std::size_t size() const { return words_.size(); }

    // Balanced lines: a text that fills more than one line is broken as evenly as it goes
    // (the widest line as narrow as it can be in as many lines), sentence by sentence where
    // that takes no more lines.
    std::vector<std::size_t> balance(float width) const {
        const std::size_t n = words_.size();
        const std::size_t lines = fill(width, 0, n).size();
        if (lines < 2) return {0};
        std::vector<std::size_t> by_sentence;
        for (std::size_t a = 0; a < n;) {
            std::size_t b = a + 1;
            while (b < n && (!ends_sentence(b - 1) || held_[b])) ++b;
            const auto part = even(width, a, b);
            by_sentence.insert(by_sentence.end(), part.begin(), part.end());
            a = b;
        }
        return by_sentence.size() == lines ? by_sentence : even(width, 0, n);
    }

    // The first word of each line when words a .. b - 1 fill lines one after the other.
    std::vector<std::size_t> fill(float width, std::size_t a, std::size_t b) const {
        std::vector<std::size_t> starts{a};
        std::size_t first = a;
        for (std::size_t k = a; k < b;) {
            std::size_t u = k + 1;  // the words held together from k
            while (u < b && held_[u]) ++u;
            if (fits(first, u, width)) {
                k = u;
            } else if (k > first) {
                starts.push_back(first = k);
            } else {
                // Held words wider than the line: as many as fit (one at least), the rest below.
                std::size_t m = k + 1;
                while (m < u && fits(first, m + 1, width)) ++m;
                k = m;
                if (k < b) starts.push_back(first = k);
            }
        }
        return starts;
    }

    // Words a .. b - 1 filled at the narrowest width that takes no more lines than `width`.
    std::vector<std::size_t> even(float width, std::size_t a, std::size_t b) const {
        std::vector<std::size_t> best = fill(width, a, b);
        if (best.size() < 2) return best;
        float lo = 0, hi = width;
        while (hi - lo > 0.25f) {
            const float mid = (lo + hi) / 2;
            auto starts = fill(mid, a, b);
            if (starts.size() <= best.size()) {
                hi = mid;
                best = std::move(starts);
            } else {
                lo = mid;
            }
        }
        return best;
    }

    WrappedLine line(const std::vector<std::size_t>& starts, std::size_t i) const {
        const std::size_t last = i + 1 < starts.size() ? starts[i + 1] - 1 : words_.size() - 1;
        return {words_[starts[i]].begin, words_[last].end};
    }

private:
    bool has(std::size_t k, bool (*kind)(char)) const {
        for (std::size_t p = words_[k].begin; p < words_[k].end; ++p)
            if (kind(text_[p])) return true;
        return false;
    }
    bool ends_sentence(std::size_t k) const {
        const char c = text_[words_[k].end - 1];
        return c == '.' || c == '?' || c == '!';
    }
    bool is_number(std::size_t k) const { return has(k, is_digit) && !has(k, is_letter); }
    std::size_t chars(std::size_t k) const {
        std::size_t n = 0;
        for (std::size_t p = words_[k].begin; p < words_[k].end; ++p)
            n += (static_cast<unsigned char>(text_[p]) & 0xC0) != 0x80;
        return n;
    }
    // Whether words a .. b - 1 fit on one line; each run of words is measured once, however
    // many widths are tried.
    bool fits(std::size_t a, std::size_t b, float width) const {
        auto [at, fresh] = widths_.try_emplace({a, b}, 0.0f);
        if (fresh) {
            const std::size_t from = words_[a].begin;
            at->second = measure_(text_.substr(from, words_[b - 1].end - from));
        }
        return at->second <= width;
    }

    std::string_view text_;
    const MeasureText& measure_;
    std::vector<Word> words_;
    std::vector<bool> held_;
    mutable std::map<std::pair<std::size_t, std::size_t>, float> widths_;
};

}  // namespace

std::vector<WrappedLine> word_wrap(std::string_view text, const MeasureText& measure, float width, bool balanced) {
    std::vector<WrappedLine> out;
    for (std::size_t para = 0;;) {
        std::size_t nl = text.find('\n', para);
        if (nl == std::string_view::npos) nl = text.size();
        std::size_t end = nl;
        if (end > para && text[end - 1] == '\r') --end;
        const Paragraph p(text, para, end, measure);
        if (p.empty()) {
            out.push_back({para, para});
        } else {
            const auto starts = width <= 0 ? std::vector<std::size_t>{0}
                                : balanced ? p.balance(width)
                                           : p.fill(width, 0, p.size());
            for (std::size_t i = 0; i < starts.size(); ++i) out.push_back(p.line(starts, i));
        }
        if (nl == text.size()) break;
        para = nl + 1;
    }
    return out;
}

}  // namespace tapsums
