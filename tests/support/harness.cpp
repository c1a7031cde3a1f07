/*
 * Gives tests shared art loaded on first use, scratch folders, and draws that force a chosen
 * value.
 */
#include "support/harness.h"

#include <stdlib.h>

#include <cerrno>

#include <system_error>

namespace tapsums::test {

const Art& art() {
    static const Art a = Art::load(TAPSUMS_TEST_ASSETS);
    return a;
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tapsums-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    dir_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

double draw_for(long long v, long long a, long long n) {
    if (n <= 0) return 0;
    // round_half_up(r * n) == v - a  <=>  r * n in [k - 0.5, k + 0.5)
    const double k = double(v - a);
    double r = k / double(n);
    if (r < 0) r = 0;
    // Draws stay below 1: for k = n = 10, 0.975 gives 9.75, which still rounds to 10.
    if (r >= 1) r = (k - 0.25) / double(n);
    return r;
}

}  // namespace tapsums::test
