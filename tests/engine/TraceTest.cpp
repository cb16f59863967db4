#include "flx/platform/Trace.hpp"

#include <gtest/gtest.h>

#include <vector>

TEST(Trace, LinesNameTheModuleWithoutFolderOrExtension) {
    std::vector<std::string> lines;
    flx::Trace::setSink([&](const std::string& line) { lines.push_back(line); });
    flx::Trace::write("/home/x/source/PlayState.cpp", 42, "hello");
    flx::Trace::write("Conductor.hpp", 7, "bpm 1.5");
    flx::Trace::setSink({});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "source/PlayState:42: hello");
    EXPECT_EQ(lines[1], "source/Conductor:7: bpm 1.5");
}
