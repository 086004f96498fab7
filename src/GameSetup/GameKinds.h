#pragma once

// Registers the "Class"-named kinds of every subsystem, once per program: the game's start-up calls it
// before the first scene, and so do the test and benchmark programs before their first case.
void RegisterGameKinds();
