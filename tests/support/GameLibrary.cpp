// The shared library the game's test programs load holds the game's and the engine's objects, linked
// whole from their static libraries; this file only gives the library a source of its own.
