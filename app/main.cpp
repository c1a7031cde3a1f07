#include <cstdio>

int main() {
    std::fprintf(stderr, "tapsums: the window is not built yet\n");
    return 1;
}
