/*
 * Looks up the command named in the options, runs it on a Driver and turns the outcome into an
 * exit code.
 */
#include <cstdio>
#include <map>

#include "engine/core/log.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

int main(int count, char** words) {
  using namespace sirrel;
  const std::map<std::string, void (*)(Driver&)> commands{{"shot", Shot},     {"map", Map},   {"lint", Lint},
                                                          {"monkey", Monkey}, {"play", Play}, {"resume", Resume}};

  SetLogEnabled(false);
  try {
    const Options options = Options::Parse({words + 1, words + count});
    if (!commands.contains(options.command)) throw Fault("name a command");
    Driver driver(options);
    driver.Guarded([&] { commands.at(options.command)(driver); });
    // Finish decides between 0 and 1, while 2 is for a std::runtime_error that reaches the handler
    // below.
    return driver.Finish() ? 0 : 1;
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "%s\nsirrel-playtest: %s\n", Options::Usage(), error.what());
    return 2;
  }
}
