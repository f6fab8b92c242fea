/*
 * Defines the game's title string declared by the application header.
 */
#include "helper/Application.h"

const std::wstring applicationTitle = L"Rumblor!";
