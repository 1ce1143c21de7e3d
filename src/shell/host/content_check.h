#pragma once

#include <string>
#include <vector>

namespace dravok {

// What the tables must hold for the game to run: each table can be read, and each row that the code or another table
// names is there, in the shape that its reader needs. The game checks it when it starts, so that no look-up of a row
// needs a guard of its own.

// One line for each fault, naming the table and the row; empty when everything is there.
std::vector<std::string> DanglingContent();

// Throws an error that gives the first fault in one line.
void CheckContent();

}  // namespace dravok
