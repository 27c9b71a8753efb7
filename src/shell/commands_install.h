// Fills the command table of menus and keys from the rooms that own each command.
#pragma once

void installCommands();
