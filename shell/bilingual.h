// A text in both of the app's languages. Every sentence and word the app shows is written
// in Afrikaans and in English where it is used, and `taal` chooses the one shown: 0
// Afrikaans, 1 English. Numbers, marks and symbols joined to a text stand in both.
#pragma once

#include <string>

namespace tapsums {

struct Bilingual {
    std::string af, en;

    // The text in the language `taal` selects.
    const std::string& in(int taal) const { return taal == 0 ? af : en; }
};

// Each language's text joined to its own.
inline Bilingual operator+(Bilingual a, const Bilingual& b) {
    a.af += b.af;
    a.en += b.en;
    return a;
}

// A number, mark or symbol joined to the text in both languages.
inline Bilingual operator+(Bilingual a, const std::string& s) {
    a.af += s;
    a.en += s;
    return a;
}

inline Bilingual operator+(const std::string& s, Bilingual a) {
    a.af.insert(0, s);
    a.en.insert(0, s);
    return a;
}

}  // namespace tapsums
