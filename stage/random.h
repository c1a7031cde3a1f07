// Uniform draws in [0, 1) and the app's rounding rule for whole-number draws:
// draw(a, n) = a + round_half_up(r * n). Production seeds from the clock; `--seed N` fixes
// the sequence; tests script the exact values.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tapsums {

// Rounds halves up (towards +infinity), as the app's draws require.
long long round_half_up(double v);

// A seed as the command line gives it: decimal digits only, 0 to 2^64 - 1; nothing for
// anything else (a sign, a space, more than fits), so that no two texts give one seed.
std::optional<std::uint64_t> parse_seed(std::string_view text);
// The line that refuses a text parse_seed does not take.
std::string seed_refusal(std::string_view text);

class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;  // uniform in [0, 1)
    long long draw(long long a, long long n) { return a + round_half_up(next() * double(n)); }
};

class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : gen_(seed) {}
    void reseed(std::uint64_t seed) { gen_.seed(seed); }
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

private:
    std::mt19937_64 gen_;
};

// Plays back a scripted sequence, then falls back to a seeded source (so that a test
// that forces the first question can still play on).
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::uint64_t fallback_seed = 1) : fallback_(fallback_seed) {}
    void push(double r) {
        if (r < 0 || r >= 1) throw std::invalid_argument("scripted draw outside [0, 1)");
        script_.push_back(r);
    }
    void reseed(std::uint64_t seed) { fallback_.reseed(seed); }
    void clear() { script_.clear(); }
    std::size_t remaining() const { return script_.size(); }
    std::size_t taken() const { return taken_; }
    double next() override {
        ++taken_;
        if (script_.empty()) return fallback_.next();
        double r = script_.front();
        script_.pop_front();
        return r;
    }

private:
    std::deque<double> script_;
    SeededRandom fallback_;
    std::size_t taken_ = 0;
};

}  // namespace tapsums
