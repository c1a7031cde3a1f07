#include "art/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace tapsums {

void check_side_by_side(std::size_t n, const std::function<void(std::size_t)>& check) {
    std::vector<std::exception_ptr> faults(n);
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> first_fault{n};  // a run in order stops there: later checks need not run
    auto work = [&] {
        for (std::size_t i = next++; i < n; i = next++) {
            if (i > first_fault.load()) continue;
            try {
                check(i);
            } catch (...) {
                faults[i] = std::current_exception();
                std::size_t seen = first_fault.load();
                while (i < seen && !first_fault.compare_exchange_weak(seen, i)) {
                }
            }
        }
    };
    const std::size_t threads = std::min<std::size_t>({n, 4, std::max(1u, std::thread::hardware_concurrency())});
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads: the ones there do the rest
        }
    }
    work();
    for (auto& h : helpers) h.join();
    if (first_fault < n) std::rethrow_exception(faults[first_fault]);
}

void check_side_by_side(const std::vector<std::function<void()>>& checks) {
    check_side_by_side(checks.size(), [&](std::size_t i) { checks[i](); });
}

}  // namespace tapsums
