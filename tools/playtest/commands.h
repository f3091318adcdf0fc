#pragma once

namespace sirrel {

class Driver;

// The play-tester's commands. Each fails by reporting or throwing a fault.
void Shot(Driver& driver);
void Map(Driver& driver);
void Lint(Driver& driver);
void Monkey(Driver& driver);
void Play(Driver& driver);
void Resume(Driver& driver);

}  // namespace sirrel
