#include "src/game/modifiers/ModifierRegistry.h"

#include <iterator>

#include "helper/DebugLog.h"
#include "helper/Random.h"

void ModifierRegistry::registerCreator(const std::shared_ptr<ModifierCreator>& creator) {
    if (!creator) return;
    const std::wstring name = creator->getName();
    // A second entry under one name would leave a name without a creator of its own in the lists.
    if (!creators.emplace(name, creator).second) {
        DEBUG_LOG(L"src/game/modifiers/ModifierRegistry.cpp", 12,
                  L"ModifierRegistry: Refused a second effect named " << name);
        return;
    }
    if (creator->getPrerequisite() == EffectId::None) {
        available.push_back(name);
    } else {
        locked.push_back(name);
    }
    graded.emplace(creator->getGrade(), name);
}

bool ModifierRegistry::hasPrerequisite(const std::wstring& name) const {
    const auto found = creators.find(name);
    return found != creators.end() && found->second->getPrerequisite() != EffectId::None;
}

bool ModifierRegistry::useUp(const std::wstring& name) {
    const auto found = creators.find(name);
    if (found == creators.end()) return true;
    ModifierCreator& creator = *found->second;
    creator.remaining -= 1;
    return creator.getRemaining() <= 0;
}

std::wstring ModifierRegistry::pickRandom(RandomStream& random) {
    if (available.empty()) return L"";
    const size_t index = static_cast<size_t>(random.below(static_cast<int>(available.size())));
    std::wstring name = available[index];
    const auto drawn = creators.find(name);
    const EffectId drawnId = drawn == creators.end() ? EffectId::None : drawn->second->getId();

    // Drawing an effect unlocks the effects that wait for it; they join the end of the list.
    for (size_t i = locked.size(); i-- > 0 && drawnId != EffectId::None;) {
        const auto found = creators.find(locked[i]);
        if (found == creators.end() || found->second->getPrerequisite() != drawnId) continue;
        available.push_back(locked[i]);
        locked.erase(locked.begin() + static_cast<long>(i));
    }
    // Unlocking only appends, so the drawn effect is still at its index.
    if (useUp(name)) {
        exhausted.push_back(name);
        available.erase(available.begin() + static_cast<long>(index));
    }
    return name;
}

std::wstring ModifierRegistry::pickGraded(int maxGrade, RandomStream& random) {
    // One entry per effect, holding its grade, so that every effect is equally likely.
    std::vector<int> grades;
    for (const auto& [grade, name] : graded) {
        if (grade >= 0 && grade <= maxGrade) grades.push_back(grade);
    }
    if (grades.empty()) return L"";
    const int grade = grades[static_cast<size_t>(random.below(static_cast<int>(grades.size())))];

    const auto range = graded.equal_range(grade);
    const int count = static_cast<int>(std::distance(range.first, range.second));
    auto chosen = std::next(range.first, random.below(count));
    std::wstring name = chosen->second;
    if (useUp(name)) {
        gradedExhausted.emplace(grade, name);
        graded.erase(chosen);
    }
    return name;
}

std::wstring ModifierRegistry::applyByName(MatchWorld& world, const std::wstring& name) {
    const auto found = creators.find(name);
    if (found == creators.end()) return L"";
    // Uses are counted by the draws, not here: the console may apply an effect any number of times.
    found->second->apply(world);
    return found->second->getName();
}

void ModifierRegistry::reset() {
    for (size_t i = available.size(); i-- > 0;) {
        if (!hasPrerequisite(available[i])) continue;
        locked.push_back(available[i]);
        available.erase(available.begin() + static_cast<long>(i));
    }
    for (size_t i = exhausted.size(); i-- > 0;) {
        if (hasPrerequisite(exhausted[i])) {
            locked.push_back(exhausted[i]);
        } else {
            available.push_back(exhausted[i]);
        }
    }
    exhausted.clear();
    graded.insert(gradedExhausted.begin(), gradedExhausted.end());
    gradedExhausted.clear();
    for (auto& [name, creator] : creators) {
        creator->reset();
        creator->remaining = creator->uses;
    }
}
