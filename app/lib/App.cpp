#include "app/lib/App.h"

#include <cstdio>

namespace dressup {

int RunApp(int, char**) {
    std::puts("dressup");
    return 0;
}

}  // namespace dressup
