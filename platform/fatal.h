// How the app and the driver end on a fault: one line on stderr naming the program and
// the fault, and an exit code that says whose it is.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace tapsums {

enum class ExitCode : int {
    Ok = 0,
    MachineLacks = 1,  // no display, no font, no memory: something to install or free
    BadInput = 2,      // broken art, a bad command or argument
    ProgramFault = 3,  // a fault in the program itself: a broken invariant, an unexpected exception
};

// A fault that ends the program; what() is its line without the program's name.
class Fatal : public std::runtime_error {
public:
    Fatal(ExitCode code, const std::string& line) : std::runtime_error(line), code_(code) {}
    ExitCode code() const { return code_; }

private:
    ExitCode code_;
};

// The exception being handled (call only inside a catch block) as a Fatal: a Fatal keeps
// its code; broken art (ArtError) is BadInput; running out of memory is MachineLacks;
// anything else is ProgramFault, its line saying so. Multi-line messages become one line.
Fatal current_fault();

// Runs `body` and returns its exit code; if it throws, writes "program: line" to stderr
// and returns the fault's code. Nothing escapes.
int run_reporting(const char* program, const std::function<ExitCode()>& body);

}  // namespace tapsums
