#pragma once

#include "hosts/headless/drive/driver.h"
#include "hosts/targets/target.h"

// Each waits for what it expects, and throws Failure when that does not come.
namespace Brinehold::Drive {

void Expect(Driver& driver, const Target& target);
void ExpectNo(Driver& driver, const Target& target);
// A label on or inside the target says exactly this.
void ExpectText(Driver& driver, const Target& target, const std::string& text);
void ExpectScene(Driver& driver, int index);

// Remembers the text of the target, also across a restart, for a script that cannot know it beforehand.
void Note(Driver& driver, const Target& target);

enum class Change { Same, More, Less };
// Compares with the last Note of the same target: the whole text for Same, else the first number in it.
void ExpectChange(Driver& driver, const Target& target, Change change);

}  // namespace Brinehold::Drive
