#include <cstdio>
#include <map>

#include "engine/core/log.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

int main(int count, char** words) {
  using namespace sirrel;
  const std::map<std::string, void (*)(Driver&)> commands{
      {"shot", Shot}, {"map", Map}, {"lint", Lint}, {"monkey", Monkey}};

  Options options;
  try {
    options = Options::Parse({words + 1, words + count});
    if (!commands.contains(options.command)) throw Fault("name a command");
  } catch (const Fault& fault) {
    std::fprintf(stderr, "%s\nsirrel-playtest: %s\n", Options::Usage(), fault.what());
    return 2;
  }

  SetLogEnabled(false);
  Driver driver(options);
  try {
    commands.at(options.command)(driver);
  } catch (const Fault& fault) {
    ReportFault(fault.what());
  }
  return driver.Finish() ? 0 : 1;
}
