// How a fault ends the program: one line on stderr, and the exit code that says whose it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "art/art_error.h"
#include "platform/fatal.h"

namespace tapsums {
namespace {

// One way for the program to end: what names the test, fault is run inside run_reporting, and the
// rest is what must come out.
struct Ending {
    const char* what;
    std::function<void()> fault;
    int code;
    std::string line;  // stderr, whole
};

class Faults : public ::testing::TestWithParam<Ending> {};

TEST_P(Faults, EndWithOneLineAndTheirCode) {
    testing::internal::CaptureStderr();
    // The Ok is reached only when the fault does not throw, as in the row "none"; every other
    // row's code comes from the exception's type.
    const int code = run_reporting("prog", [&] {
        GetParam().fault();
        return ExitCode::Ok;
    });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, GetParam().code);
    // Compared whole, so a second line or a missing newline fails too.
    EXPECT_EQ(err, GetParam().line);
}

const std::string kOurs = "a fault in the program itself, not in this machine or the input (please report it): ";

// The line break inside the art message comes out as a space, which keeps the report to one line.
// A plain runtime_error counts as the program's own fault, code 3, while ArtError gives 2.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Faults,
    ::testing::Values(
        Ending{"none", [] {}, 0, ""},
        Ending{"machine", [] { throw Fatal(ExitCode::MachineLacks, "no display"); }, 1, "prog: no display\n"},
        Ending{"memory", [] { throw std::bad_alloc(); }, 1, "prog: out of memory\n"},
        Ending{"art", [] { throw ArtError("assets/x.json: bad JSON\nat line 2"); }, 2,
               "prog: assets/x.json: bad JSON at line 2\n"},
        Ending{"argument", [] { throw Fatal(ExitCode::BadInput, "usage: prog"); }, 2, "prog: usage: prog\n"},
        Ending{"invariant", [] { throw std::logic_error("unknown section"); }, 3,
               "prog: " + kOurs + "unknown section\n"},
        Ending{"unexpected", [] { throw std::runtime_error("boom"); }, 3, "prog: " + kOurs + "boom\n"},
        Ending{"no exception type", [] { throw 7; }, 3, "prog: " + kOurs + "an exception of unknown type\n"}),
    [](const auto& row) {
        // GoogleTest does not allow spaces in test names, so "no exception type" becomes
        // no_exception_type.
        std::string n = row.param.what;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

}  // namespace
}  // namespace tapsums
