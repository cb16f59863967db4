/*
 * Checks the text of trace lines by catching them in a sink, and the filter that strips control
 * characters but keeps UTF-8 bytes.
 */
#include "flx/platform/Trace.hpp"

#include <gtest/gtest.h>

#include <vector>

TEST(Trace, LinesNameTheModuleWithoutFolderOrExtension) {
    std::vector<std::string> lines;
    flx::Trace::setSink([&](const std::string& line) { lines.push_back(line); });
    flx::Trace::write("/home/x/source/PlayState.cpp", 42, "hello");
    flx::Trace::write("Conductor.hpp", 7, "bpm 1.5");
    // The sink refers to the local vector, so it is taken out before an ASSERT can leave the test
    // early.
    flx::Trace::setSink({});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "source/PlayState:42: hello");
    EXPECT_EQ(lines[1], "source/Conductor:7: bpm 1.5");
}

TEST(Trace, PrintableDropsControlCharacters) {
    EXPECT_EQ(flx::Trace::printable("1.4 beta\r\nsource/Fake:1: forged\x1b[2J\x7f"), "1.4 betasource/Fake:1: forged[2J");
    EXPECT_EQ(flx::Trace::printable("caf\xc3\xa9 ok"), "caf\xc3\xa9 ok");
}
