#pragma once

#include <cairo.h>

#include <functional>
#include <string>

// Mock screens for the contact sheet: the options screen and a moment of a match, put together
// from the pictures at 1× where and in the colours the game draws them, to judge how they sit
// together (labels beside their widgets, corners meeting the edge lines, the HUD).

using PictureLookup = std::function<cairo_surface_t*(const std::string& name)>;

inline constexpr int sceneWidth = 1280;
inline constexpr int sceneHeight = 720;

int sceneCount();
std::string sceneTitle(int index);
/// Draws scene `index` with its top-left corner at (x, y).
void drawScene(int index, cairo_t* cr, double x, double y, const PictureLookup& picture);
