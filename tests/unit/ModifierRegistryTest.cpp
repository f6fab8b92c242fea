/*
 * Checks ModifierRegistry, which holds one creator per effect name plus the lists draws take from.
 * Ungraded draws pick from available, moving effects held in locked there once their prerequisite
 * (Exploding shots) is drawn; graded draws pick from their own list by grade and ignore
 * prerequisites. Each creator counts its remaining uses; an effect moves to an exhausted list once
 * spent, and reset refills every list and every count. Copies of the registry share creators, and
 * so share use counts, but keep their own lists. applyByName applies an effect by its exact name
 * without spending a use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "src/RumblorGlobalData.h"
#include "src/game/Tank.h"
#include "src/game/modifiers/ModifierRegistry.h"
#include "helper/Random.h"
#include "tests/support/MatchFixture.h"

namespace {
const std::wstring kExploding = L"Exploding shots!";
const std::set<std::wstring> kNeedExploding = {L"Recursive shot properties!", L"Bullets heal!"};

/// Draws until the registry runs dry; the names in draw order.
template <typename Draw>
std::vector<std::wstring> drawAll(Draw draw) {
    std::vector<std::wstring> names;
    for (int guard = 0; guard < 1000; ++guard) {
        std::wstring name = draw();
        if (name.empty()) break;
        names.push_back(name);
    }
    return names;
}

std::map<std::wstring, int> countOf(const std::vector<std::wstring>& names) {
    std::map<std::wstring, int> counts;
    for (const auto& name : names) counts[name] += 1;
    return counts;
}

// Counts how often apply is called, so tests can see whether applyByName reached the effect.
class CountingEffect : public ModifierCreator {
public:
    using ModifierCreator::ModifierCreator;
    void apply(MatchWorld&) override { applied += 1; }
    int applied = 0;
};
} // namespace

TEST(ModifierRegistry, TheGameKnowsThirtyNineEffectsOfWhichTwoWaitForExplodingShots) {
    RumblorGlobalData data;
    const ModifierRegistry& registry = data.modifierRegistry;
    // 39 effects, 37 free to draw and 2 locked; the graded list holds all 39, split 7, 8, 12 and
    // 12 over grades 0 to 3.
    EXPECT_EQ(registry.creators.size(), 39u);
    EXPECT_EQ(registry.available.size(), 37u);
    EXPECT_EQ(std::set<std::wstring>(registry.locked.begin(), registry.locked.end()), kNeedExploding);
    EXPECT_EQ(registry.graded.size(), 39u);
    const size_t perGrade[4] = {7, 8, 12, 12};
    for (int grade = 0; grade < 4; ++grade) EXPECT_EQ(registry.graded.count(grade), perGrade[grade]) << grade;
    for (const auto& [name, creator] : registry.creators) {
        const bool fourUses =
            name == L"Increase speed!" || name == L"Increase primary rate!" || name == L"Increase secondary rate!";
        // Three effects can be used 4 times and all others once, so a full run of draws is 36 + 3
        // × 4 = 48.
        EXPECT_EQ(creator->uses, fourUses ? 4 : 1) << name;
        EXPECT_EQ(creator->getPrerequisite(), kNeedExploding.count(name) ? EffectId::ExplodingShots : EffectId::None)
            << name;
    }
}

TEST(ModifierRegistry, UngradedDrawsRespectPrerequisitesAndUsesUntilEverythingIsSpentThenResetRestores) {
    RumblorGlobalData data;
    ModifierRegistry& registry = data.modifierRegistry;
    for (int32_t seed : {1, 2, 99}) {
        RandomStream random{seed};
        const auto names = drawAll([&] { return registry.pickRandom(random); });
        // 39 effects, three of which can be drawn four times.
        ASSERT_EQ(names.size(), 48u) << seed;
        const auto counts = countOf(names);
        EXPECT_EQ(counts.size(), 39u);
        EXPECT_EQ(counts.at(L"Increase speed!"), 4);
        EXPECT_EQ(counts.at(L"Giant tanks!"), 1);
        // Nothing that needs Exploding shots may be drawn at or before the draw of Exploding shots
        // itself.
        const size_t explodingAt = std::find(names.begin(), names.end(), kExploding) - names.begin();
        for (size_t i = 0; i <= explodingAt; ++i) EXPECT_EQ(kNeedExploding.count(names[i]), 0u) << seed;
        EXPECT_TRUE(registry.available.empty());
        EXPECT_TRUE(registry.locked.empty());
        EXPECT_EQ(registry.exhausted.size(), 39u);

        // reset puts the two locked effects back in locked and restores each count, e.g. "Increase
        // speed!" back to 4.
        registry.reset();
        EXPECT_EQ(registry.available.size(), 37u);
        EXPECT_EQ(registry.locked.size(), 2u);
        EXPECT_TRUE(registry.exhausted.empty());
        EXPECT_EQ(registry.creators.at(L"Increase speed!")->getRemaining(), 4);
    }
}

TEST(ModifierRegistry, GradedDrawsStayWithinTheGradeAndIgnorePrerequisites) {
    RumblorGlobalData data;
    ModifierRegistry& registry = data.modifierRegistry;
    RandomStream random{5};
    // Grade 0 draws only the 7 grade-0 effects, still using up each one's count (4 for "Increase
    // speed!").
    const auto easy = countOf(drawAll([&] { return registry.pickGraded(0, random); }));
    EXPECT_EQ(easy.size(), 7u);
    for (const auto& [name, count] : easy) EXPECT_EQ(registry.creators.at(name)->getGrade(), 0) << name;
    EXPECT_EQ(easy.at(L"Increase speed!"), 4);
    // The graded draw leaves the ungraded lists alone.
    EXPECT_EQ(registry.available.size(), 37u);

    registry.reset();
    // After reset, grade 3 draws all 39, including "Bullets heal!" even though its prerequisite
    // may not have come up.
    const auto all = countOf(drawAll([&] { return registry.pickGraded(3, random); }));
    EXPECT_EQ(all.size(), 39u);
    EXPECT_EQ(all.count(L"Bullets heal!"), 1u);
    EXPECT_TRUE(registry.graded.empty());
    EXPECT_EQ(registry.gradedExhausted.size(), 39u);
    EXPECT_EQ(registry.pickGraded(3, random), L"");
}

TEST(ModifierRegistry, CopiesKeepTheirOwnListsButShareUses) {
    RumblorGlobalData data;
    // Drawing the copy dry leaves the original's list at 37 but spends the uses on the shared
    // creators; reset on the original gives them back.
    ModifierRegistry copy = data.modifierRegistry;
    RandomStream random{3};
    drawAll([&] { return copy.pickRandom(random); });
    EXPECT_EQ(data.modifierRegistry.available.size(), 37u);
    EXPECT_EQ(data.modifierRegistry.creators.at(L"Giant tanks!")->getRemaining(), 0);
    data.modifierRegistry.reset();
    EXPECT_EQ(data.modifierRegistry.creators.at(L"Giant tanks!")->getRemaining(), 1);
}

TEST(ModifierRegistry, ApplyByNameAppliesKnownEffectsOnlyAndCountsNoUse) {
    MatchFixture match(2);
    ModifierRegistry registry;
    auto effect = std::make_shared<CountingEffect>(ModifierInfo{EffectId::None, L"Counting!", 1, 2});
    // The second creator has a GiantTanks prerequisite; locked staying empty shows it was never
    // added.
    registry.registerCreator(effect);
    // A second effect under the same name is refused, so every listed name has one creator.
    registry.registerCreator(
        std::make_shared<CountingEffect>(ModifierInfo{EffectId::None, L"Counting!", 3, 1, EffectId::GiantTanks}));
    EXPECT_EQ(registry.available.size(), 1u);
    EXPECT_TRUE(registry.locked.empty());
    EXPECT_EQ(registry.graded.size(), 1u);

    // Names must match exactly: empty, wrong case, a trailing space or a name never registered
    // here all give the empty string.
    for (const wchar_t* unknown : {L"", L"counting!", L"Counting! ", L"Giant tanks!"}) {
        EXPECT_EQ(registry.applyByName(match.state->world(), unknown), L"") << unknown;
    }
    EXPECT_EQ(effect->applied, 0);
    EXPECT_EQ(registry.applyByName(match.state->world(), L"Counting!"), L"Counting!");
    EXPECT_EQ(registry.applyByName(match.state->world(), L"Counting!"), L"Counting!");
    EXPECT_EQ(effect->applied, 2);
    // Two applies leave the count at 2, so applying by name spends no use.
    EXPECT_EQ(effect->getRemaining(), 2);

    // The play state applies through the game's own registry, as the console does.
    EXPECT_EQ(match.state->applyModifierByName(L"Giant tanks!"), L"Giant tanks!");
    EXPECT_FLOAT_EQ(match.tank(0).radius, 32.0f);
    // Without the "!" the name is unknown and nothing is applied.
    EXPECT_EQ(match.state->applyModifierByName(L"Giant tanks"), L"");
    // The world knows which effects are on by what they are, not by their text (the computer players ask it).
    EXPECT_TRUE(match.state->world().isEffectOn(EffectId::GiantTanks));
    EXPECT_FALSE(match.state->world().isEffectOn(EffectId::NoRecoil));
    EXPECT_FALSE(match.state->world().isEffectOn(EffectId::None));
}
