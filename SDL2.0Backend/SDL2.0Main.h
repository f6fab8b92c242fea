#pragma once

struct GameHooks;

/// The whole life of a program on SDL: registers the SDL back ends, installs the program's hooks, builds
/// the application, hands it the command line and runs it until it quits. A program's main calls it.
int runSDL2_0Application(int argc, char* argv[], GameHooks hooks);
