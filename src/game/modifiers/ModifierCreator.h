#pragma once

#include <string>

#include "src/game/modifiers/EffectId.h"

class MatchWorld;

/// What the modifier table says about one effect: its id, pickup text, grade, uses per match and
/// the effect that must have been drawn before it (`EffectId::None` for none).
struct ModifierInfo {
    EffectId id = EffectId::None;
    std::wstring name;
    int grade = 0;
    int uses = 1;
    EffectId prerequisite = EffectId::None;
};

/// One pickup effect, built once with the game data and living until exit. Its only state
/// between matches is `remaining`, which the registry manages; `apply` switches the effect on
/// in the running match and keeps no pointer to it.
///
/// An effect is a short class that overrides `apply` only; its id, name, grade, uses and
/// prerequisite come from its line in the modifier table (ModifierTable.cpp). The effect and the
/// hook it installs (bullet behaviour, mine trigger, field, tank reaction) share one file pair
/// named after the effect, under bullets/, mines/ or tanks/.
class ModifierCreator {
public:
    explicit ModifierCreator(ModifierInfo info)
        : uses(info.uses), remaining(info.uses), id(info.id), name(std::move(info.name)), grade(info.grade),
          prerequisite(info.prerequisite) {}
    virtual ~ModifierCreator() = default;

    /// Switches the effect on in the running match; applying it again repeats the effect.
    virtual void apply(MatchWorld& world) = 0;
    /// Called by the registry at the start of every match.
    virtual void reset() {}
    /// What the effect is, whatever its pickup text says.
    EffectId getId() const { return id; }
    /// The pickup text, also the effect's key in the registry.
    virtual std::wstring getName() { return name; }
    /// Draws left in the current match.
    virtual int getRemaining() { return remaining; }
    /// The effect that must have been drawn (ungraded) before this one can be; `EffectId::None` for none.
    virtual EffectId getPrerequisite() { return prerequisite; }
    /// 0..3, for the graded draw.
    virtual int getGrade() { return grade; }

    int uses;      ///< draws per match
    int remaining; ///< draws left in this match

private:
    EffectId id;
    std::wstring name;
    int grade;
    EffectId prerequisite;
};
