/*
 * Turns whatever a program body throws into one stderr line and an exit code: run_reporting
 * catches it and, still inside the handler, calls current_fault, which sorts it by type.
 */
#include "platform/fatal.h"

#include <cstdio>
#include <exception>
#include <new>

#include "art/art_error.h"

namespace tapsums {

namespace {

const std::string kProgramFault = "a fault in the program itself, not in this machine or the input (please report it): ";

std::string one_line(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

}  // namespace

Fatal current_fault() {
    try {
        // Rethrows the exception being handled so that the clauses below can sort it. The first
        // match wins: Fatal is a std::runtime_error, so behind std::exception it would lose its
        // own code.
        throw;
    } catch (const Fatal& f) {
        return Fatal(f.code(), one_line(f.what()));
    } catch (const ArtError& e) {
        return Fatal(ExitCode::BadInput, one_line(e.what()));
    } catch (const std::bad_alloc&) {
        return Fatal(ExitCode::MachineLacks, "out of memory");
    } catch (const std::exception& e) {
        return Fatal(ExitCode::ProgramFault, kProgramFault + one_line(e.what()));
    } catch (...) {
        return Fatal(ExitCode::ProgramFault, kProgramFault + "an exception of unknown type");
    }
}

int run_reporting(const char* program, const std::function<ExitCode()>& body) {
    try {
        return int(body());
    } catch (...) {
        const Fatal f = current_fault();
        std::fprintf(stderr, "%s: %s\n", program, f.what());
        std::fflush(stderr);
        return int(f.code());
    }
}

}  // namespace tapsums
