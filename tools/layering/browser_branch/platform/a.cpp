/*
 * Compiles its function only outside Emscripten, a condition layering.cpp reports even in
 * platform/.
 */
#ifndef __EMSCRIPTEN__
int Native() { return 1; }
#endif
