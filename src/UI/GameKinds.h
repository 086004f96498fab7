#pragma once

// Registers the "Class"-named kinds of every subsystem and connects each layer to the announcements of the
// layers below it, once per program: the game's start-up calls it before the first scene, and so do the
// test and benchmark programs before their first case. It lives in the top layer because it names them all.
void RegisterGameKinds();
