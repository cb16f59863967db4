#pragma once

#include <optional>
#include <string>
#include <vector>

namespace flx {

// Runs desktop programs directly, with their arguments as given: never through a shell.
class Process {
public:
    struct Result {
        int exitCode = -1;  // -1 when the program could not run or was killed
        std::string output;
    };

    // The program's file in a folder of PATH; none when it is not installed.
    static std::optional<std::string> findProgram(const std::string& name);
    // Runs the program to its end, collecting its standard output. Blocks.
    static Result run(const std::vector<std::string>& arguments);
    // Starts the program and leaves it running; it is reaped when it ends.
    static bool launch(const std::vector<std::string>& arguments);
    // The cores this process may run on (its CPU affinity), at least one.
    static unsigned cores();
};

}  // namespace flx
