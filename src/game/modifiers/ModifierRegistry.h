#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/game/modifiers/ModifierCreator.h"

class MatchWorld;
struct RandomStream;

/// Every pickup effect of the game and the two ways of drawing one: ungraded (respecting
/// prerequisites) and graded (by grade, ignoring them). Copies share the creators, and so their
/// `remaining` counts, but keep their own name lists; a pickup generator draws from its own copy.
class ModifierRegistry {
public:
    /// Adds an effect; a second effect with a name already known is refused.
    void registerCreator(const std::shared_ptr<ModifierCreator>& creator);
    /// An effect drawn among those available now; empty when none is left.
    std::wstring pickRandom(RandomStream& random);
    /// An effect of grade 0..maxGrade with uses left, each equally likely; empty when none is left.
    std::wstring pickGraded(int maxGrade, RandomStream& random);
    /// Switches the named effect on and returns its name; empty, changing nothing, for an unknown name.
    std::wstring applyByName(MatchWorld& world, const std::wstring& name);
    /// Makes every effect drawable again for a new match.
    void reset();

    std::vector<std::wstring> available;              ///< drawable by pickRandom now
    std::vector<std::wstring> locked;                 ///< waiting for their prerequisite to be drawn
    std::vector<std::wstring> exhausted;              ///< uses ran out in this match
    std::multimap<int, std::wstring> graded;          ///< grade → effect with uses left
    std::multimap<int, std::wstring> gradedExhausted; ///< grade → effect whose uses ran out
    std::map<std::wstring, std::shared_ptr<ModifierCreator>> creators;

private:
    bool hasPrerequisite(const std::wstring& name) const;
    /// Counts one draw of the effect; true when its uses are now spent.
    bool useUp(const std::wstring& name);
};
