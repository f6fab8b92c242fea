#pragma once

#include <cstdint>
#include <ostream>
#include <string>

/// The kind of an arena entity: a tag standing for the kind's name ("Tank", "Bullet", ...). Kinds are recognised
/// by these tags, never by class; each name is interned once, so a contact compares one byte instead of a wide
/// string and the name is still there to print.
class EntityKind {
public:
    static const EntityKind Tank;
    static const EntityKind Bullet;
    static const EntityKind Mine;
    static const EntityKind Pickup;
    static const EntityKind Puddle;
    static const EntityKind Wall;
    static const EntityKind Shockwave;
    static const EntityKind MADButton;
    static const EntityKind Bee;
    static const EntityKind Zombie;
    static const EntityKind Turret;
    static const EntityKind ZombieSpawner;

    /// The tag of that name, made on first use: the arena's kinds above, or one of a test's own.
    static EntityKind intern(const std::wstring& name);
    /// The name the tag stands for.
    const std::wstring& name() const;

    constexpr bool operator==(const EntityKind&) const = default;
    /// A small number per kind, for tables indexed by kind.
    constexpr std::uint8_t index() const { return id; }

private:
    constexpr explicit EntityKind(std::uint8_t tag) : id(tag) {}
    std::uint8_t id;
};

inline constexpr EntityKind EntityKind::Tank{0};
inline constexpr EntityKind EntityKind::Bullet{1};
inline constexpr EntityKind EntityKind::Mine{2};
inline constexpr EntityKind EntityKind::Pickup{3};
inline constexpr EntityKind EntityKind::Puddle{4};
inline constexpr EntityKind EntityKind::Wall{5};
inline constexpr EntityKind EntityKind::Shockwave{6};
inline constexpr EntityKind EntityKind::MADButton{7};
inline constexpr EntityKind EntityKind::Bee{8};
inline constexpr EntityKind EntityKind::Zombie{9};
inline constexpr EntityKind EntityKind::Turret{10};
inline constexpr EntityKind EntityKind::ZombieSpawner{11};

/// Prints the kind's name (ASCII, like every kind's), so test messages show "Bee", not a number.
std::ostream& operator<<(std::ostream& out, EntityKind kind);
