#pragma once

#include <string>

class GamePlayState;

/// What the modifier table says about one effect: its pickup text, grade, uses per match and
/// the effect that must have been drawn before it (empty for none).
struct ModifierInfo {
    std::wstring name;
    int grade = 0;
    int uses = 1;
    std::wstring prerequisite;
};

/// One pickup effect, built once with the game data and living until exit. Its only state
/// between matches is `remaining`, which the registry manages; `apply` switches the effect on
/// in the running match and keeps no pointer to it.
///
/// An effect is a short class that overrides `apply` only; its name, grade, uses and
/// prerequisite come from its line in the modifier table (ModifierTable.cpp). The effect and the
/// hook it installs (bullet behaviour, mine trigger, field, tank reaction) share one file pair
/// named after the effect, under bullets/, mines/ or tanks/.
class ModifierCreator {
public:
    explicit ModifierCreator(ModifierInfo info)
        : uses(info.uses), remaining(info.uses), name(std::move(info.name)), grade(info.grade),
          prerequisite(std::move(info.prerequisite)) {}
    virtual ~ModifierCreator() = default;

    /// Switches the effect on in the running match; applying it again repeats the effect.
    virtual void apply(GamePlayState& state) = 0;
    /// Called by the registry at the start of every match.
    virtual void reset() {}
    /// The pickup text, also the effect's key in the registry.
    virtual std::wstring getName() { return name; }
    /// Draws left in the current match.
    virtual int getRemaining() { return remaining; }
    /// The effect that must have been drawn (ungraded) before this one can be; empty for none.
    virtual std::wstring getPrerequisite() { return prerequisite; }
    /// 0..3, for the graded draw.
    virtual int getGrade() { return grade; }

    int uses;      ///< draws per match
    int remaining; ///< draws left in this match

private:
    std::wstring name;
    int grade;
    std::wstring prerequisite;
};
