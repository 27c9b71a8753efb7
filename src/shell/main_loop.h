// The main loop: event loops until the user quits (or asks for another screen format),
// with the preferences written and the quit confirmed after each.
#pragma once

void runMainLoop();
// The quit confirmation: true to quit, false to stay in the program.
bool confirmQuit();
