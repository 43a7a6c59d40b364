/*
 * Passes the command line to RunApp and returns its result as the exit code.
 */
#include "app/lib/App.h"

int main(int argc, char** argv) {
    return dressup::RunApp(argc, argv);
}
