#pragma once

#include <string>

// Kinds of arena entity are recognised by these names, never by class.
namespace EntityName {
inline const std::wstring Tank = L"Tank";
inline const std::wstring Bullet = L"Bullet";
inline const std::wstring Mine = L"Mine";
inline const std::wstring Pickup = L"Pickup";
inline const std::wstring Puddle = L"Puddle";
inline const std::wstring Wall = L"Wall";
inline const std::wstring Shockwave = L"Shockwave";
inline const std::wstring MADButton = L"MADButton";
inline const std::wstring Bee = L"Bee";
inline const std::wstring Zombie = L"Zombie";
inline const std::wstring Turret = L"Turret";
inline const std::wstring ZombieSpawner = L"ZombieSpawner";
} // namespace EntityName
