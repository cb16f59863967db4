#pragma once

#include "Alphabet.hpp"
#include "DrawnFrame.hpp"

#include "flx/core/G.hpp"
#include "flx/core/Group.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace testsupport {

// A menu list of bold text rows once the rows have glided to their slots (x = 90 + 20 × targetY,
// y = 0.48 × screen height + 156 × targetY, targetY = index − chosen): each row's text and slot,
// the chosen row alone at full alpha, and on the drawn frame the chosen row's letters alone drawn
// at full alpha.
inline void expectSettledRows(const flx::Group<Alphabet>& rows, const std::vector<std::string>& texts,
                              std::size_t chosen, const DrawnFrame& frame) {
    ASSERT_EQ(rows.members.size(), texts.size());
    ASSERT_LT(chosen, texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        const Alphabet& row = *rows.members[i];
        const double slot = double(i) - double(chosen);
        EXPECT_EQ(row.text, texts[i]);
        EXPECT_TRUE(row.isBold);
        EXPECT_EQ(row.targetY, slot);
        EXPECT_NEAR(row.x, 90 + 20 * slot, 1e-6);
        EXPECT_NEAR(row.y, 0.48 * flx::G::height + 156 * slot, 1e-6);
        EXPECT_DOUBLE_EQ(row.alpha(), i == chosen ? 1 : 0.6);
    }
    Alphabet& selected = *rows.members[chosen];
    ASSERT_FALSE(selected.members().empty()) << "the chosen row has letters";
    int bright = 0;
    for (const flx::Quad& quad : frame.of(*selected.members()[0])) {
        const bool inChosenRow = middleY(quad) > selected.y && middleY(quad) < selected.y + 156;
        EXPECT_EQ(quad.color.alpha() == 255, inChosenRow) << "a letter at " << middleX(quad) << ", " << middleY(quad);
        bright += inChosenRow;
    }
    EXPECT_EQ(bright, int(selected.members().size())) << "every letter of the chosen row is drawn";
}

}  // namespace testsupport
